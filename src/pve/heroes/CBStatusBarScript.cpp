/*
 * Presents a hero's rarities as a flat list model of status chips. Loading a hero and a tick
 * change for that hero both end in reload, which rebuilds the chips from the current ticks.
 */
#include "pve/heroes/CBStatusBarScript.h"

#include "pve/heroes/HeroTicks.h"

namespace lantern {

CBStatusBarScript::CBStatusBarScript(const HeroTicks& ticks, const HeroVisuals& visuals, QObject* parent)
    : QAbstractListModel(parent)
    , m_ticks(ticks)
    , m_visuals(visuals)
{
    // Heroes are matched by name, so ticks of other heroes cause no reset. The strip is the
    // connection's context object, which ends the connection when the strip is destroyed.
    connect(&ticks, &HeroTicks::ticksChanged, this, [this](const QString& heroName) {
        if (m_hero && m_hero->name == heroName) {
            reload();
        }
    });
}

void CBStatusBarScript::loadValues(RecordPtr<HeroV2> hero)
{
    m_hero = std::move(hero);
    reload();
}

// Chips are changed only between the begin and end reset calls, as views require. A null hero
// leaves the strip empty. countChanged follows only if the size differs, since a tick change
// usually alters chip contents alone.
void CBStatusBarScript::reload()
{
    const int before = count();
    beginResetModel();
    m_chips.clear();
    if (m_hero) {
        for (const qint32 rarity : m_hero->rarities) {
            CBStatusItemScript chip;
            chip.init(*m_hero, rarity, m_ticks, m_visuals);
            m_chips.push_back(std::move(chip));
        }
    }
    endResetModel();
    if (before != count()) {
        Q_EMIT countChanged();
    }
}

int CBStatusBarScript::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a view is asking for children of a chip, and a flat list has none.
    return parent.isValid() ? 0 : count();
}

QVariant CBStatusBarScript::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const CBStatusItemScript& chip = m_chips[size_t(index.row())];
    switch (role) {
    case RarityRole:
        return chip.rarity;
    case ColorRole:
        return chip.color;
    case OwnedRole:
        return chip.owned;
    case BookedRole:
        return chip.booked;
    case LabelRole:
        return chip.label;
    case InitialRole:
        return chip.initial;
    default:
        return {};
    }
}

QHash<int, QByteArray> CBStatusBarScript::roleNames() const
{
    // Delegates bind to these names, so changing one breaks them; note that ColorRole is exposed
    // as "tint".
    return { { RarityRole, "rarity" }, { ColorRole, "tint" }, { OwnedRole, "owned" }, { BookedRole, "booked" },
        { LabelRole, "label" }, { InitialRole, "initial" } };
}

} // namespace lantern
