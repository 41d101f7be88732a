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
    m_leftStale = true;
    updateStats();
}

void WeaponComparison::loadWeapon2(const STWWeapon* w)
{
    m_w2 = w ? std::optional<STWWeapon>(*w) : std::nullopt;
    m_rightStale = true;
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
    // A head shows only its weapon: it is redrawn when that weapon changes, not for an offense
    // edit or a pick on the other side.
    if (m_leftStale) {
        m_left->show(*m_w1, m_ranged, m_pictures, m_palette);
        m_leftStale = false;
    }
    if (m_rightStale) {
        m_right->show(*m_w2, m_ranged, m_pictures, m_palette);
        m_rightStale = false;
    }
    const double f = m_offense.factor();
    const auto inputs = m_ranged ? WeaponStats::rangedRows(*m_w1, *m_w2, f) : WeaponStats::meleeRows(*m_w1, *m_w2, f);
    std::vector<WeaponStatRow> rows;
    rows.reserve(inputs.size());
    for (const StatInput& in : inputs) {
        rows.push_back(WeaponStatRow::make(in, WeaponStats::isPercentRow(in.label, m_ranged), m_numbers));
    }
    m_rows->setRows(std::move(rows));
    if (!m_ready) {
        m_ready = true;
        Q_EMIT readyChanged();
    }
}

} // namespace lantern
