/*
 * Keeps one choice, the total or one of four mode buttons, and serves the buttons as a flat list
 * of four rows. Clicks arrive through totalFilterClicked, squadSelected or an edit of
 * SelectedRole, go through select, which stores the choice and signals it, and then run the
 * callback given to init. reset also goes through select but does not run that callback. Colours
 * are worked out from the stored choice and availability on every read.
 */
#include "pvp/stats/PvPProfileFilterScript.h"

#include "app/widgets/ColorResolveScript.h"

namespace lantern {
namespace {

    // A text that cannot be parsed gives an invalid QColor instead of an error.
    QColor colorOf(const char* text)
    {
        return ColorResolveScript::parseHtmlColor(QLatin1String(text)).value_or(QColor());
    }

    const std::array<const char*, 4> kLabels { "Solo", "Duos", "Squads", "LTM" };

} // namespace

PvPProfileFilterScript::PvPProfileFilterScript(QObject* parent)
    : QAbstractListModel(parent)
{
}

void PvPProfileFilterScript::init(std::function<void()> applyFiltering)
{
    m_apply = std::move(applyFiltering);
}

void PvPProfileFilterScript::reset(bool hasSolo, bool hasDuo, bool hasSquads, bool hasLTM)
{
    // Stored before select, whose dataChanged then also announces the new availability.
    m_available = { hasSolo, hasDuo, hasSquads, hasLTM };
    select(true, -1);
}

void PvPProfileFilterScript::totalFilterClicked()
{
    // The last button index is kept; with "total" chosen it selects nothing.
    select(true, m_squadValue);
    if (m_apply) {
        m_apply();
    }
}

void PvPProfileFilterScript::squadSelected(int i)
{
    // Also turns away positions outside 0 to 3, because isAvailable checks the range before it
    // reads the array.
    if (!isAvailable(i)) {
        return;
    }
    select(false, i);
    if (m_apply) {
        m_apply();
    }
}

void PvPProfileFilterScript::select(bool total, int squad)
{
    m_totalSelected = total;
    m_squadValue = squad;
    // Both members are set by now, so handlers read the new choice. All four rows are announced,
    // since the old and the new button both change.
    Q_EMIT dataChanged(index(0), index(3));
    Q_EMIT selectionChanged();
}

QColor PvPProfileFilterScript::background(int i) const
{
    if (!m_totalSelected && m_squadValue == i) {
        return colorOf(selectedBGColor);
    }
    return colorOf(isAvailable(i) ? enabledBGColor : disabledBGColor);
}

QColor PvPProfileFilterScript::textColor(int i) const
{
    // An available but unchosen button gets the same text colour as an unavailable one; only the
    // background tells them apart.
    return colorOf(!m_totalSelected && m_squadValue == i ? enabledTextColor : disabledTextColor);
}

QColor PvPProfileFilterScript::totalTextColor() const
{
    return colorOf(m_totalSelected ? enabledTextColor : disabledTextColor);
}

int PvPProfileFilterScript::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant PvPProfileFilterScript::data(const QModelIndex& index, int role) const
{
    const int i = index.row();
    if (!index.isValid() || i < 0 || i >= 4) {
        return {};
    }
    switch (role) {
    case LabelRole:
        return QString::fromLatin1(kLabels[size_t(i)]);
    case AvailableRole:
        return isAvailable(i);
    case SelectedRole:
        return !m_totalSelected && m_squadValue == i;
    case BackgroundRole:
        return background(i);
    case TextColorRole:
        return textColor(i);
    default:
        return {};
    }
}

QHash<int, QByteArray> PvPProfileFilterScript::roleNames() const
{
    return { { LabelRole, "label" }, { AvailableRole, "available" }, { SelectedRole, "selected" },
        { BackgroundRole, "backgroundColor" }, { TextColorRole, "textColor" } };
}

bool PvPProfileFilterScript::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Setting "selected" to false is refused: a mode is left only by choosing another one or the
    // total.
    if (!index.isValid() || role != SelectedRole || !value.toBool()) {
        return false;
    }
    squadSelected(index.row());
    return isAvailable(index.row());
}

Qt::ItemFlags PvPProfileFilterScript::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | (isAvailable(index.row()) ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

} // namespace lantern
