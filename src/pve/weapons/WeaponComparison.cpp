#include "pve/weapons/WeaponComparison.h"

#include "pve/weapons/OffenseBonus.h"
#include "pve/weapons/WeaponStats.h"

namespace lantern {

WeaponComparison::WeaponComparison(
    bool ranged, OffenseBonus& offense, const GearPictures& pictures, const RarityPalette& palette, QObject* parent)
    : QObject(parent)
    , m_ranged(ranged)
    , m_offense(offense)
    , m_pictures(pictures)
    , m_palette(palette)
    , m_left(new ComparedWeapon(this))
    , m_right(new ComparedWeapon(this))
    , m_rows(new StatComparisonModel(this))
{
    // One bonus serves both comparisons: an edit in either recomputes both.
    connect(&m_offense, &OffenseBonus::changed, this, &WeaponComparison::updateStats);
}

void WeaponComparison::loadWeapon1(const STWWeapon* w)
{
    m_w1 = w ? std::optional<STWWeapon>(*w) : std::nullopt;
    updateStats();
}

void WeaponComparison::loadWeapon2(const STWWeapon* w)
{
    m_w2 = w ? std::optional<STWWeapon>(*w) : std::nullopt;
    updateStats();
}

void WeaponComparison::offenseChanged(const QString& text)
{
    m_offense.offenseChanged(text);
}

void WeaponComparison::updateStats()
{
    if (!m_w1 || !m_w2) {
        return;
    }
    m_left->show(*m_w1, m_ranged, m_pictures, m_palette);
    m_right->show(*m_w2, m_ranged, m_pictures, m_palette);
    const double f = m_offense.factor();
    const auto inputs = m_ranged ? WeaponStats::rangedRows(*m_w1, *m_w2, f) : WeaponStats::meleeRows(*m_w1, *m_w2, f);
    std::vector<WeaponStatRow> rows;
    rows.reserve(inputs.size());
    for (const StatInput& in : inputs) {
        rows.push_back(WeaponStatRow::make(in, WeaponStats::isPercentRow(in.label, m_ranged), m_locale));
    }
    m_rows->setRows(std::move(rows));
    if (!m_ready) {
        m_ready = true;
        Q_EMIT readyChanged();
    }
}

} // namespace lantern
