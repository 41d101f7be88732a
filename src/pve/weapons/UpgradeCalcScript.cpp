/*
 * Turns two typed levels and a rarity into the calculator's text. Each accepted change of rarity
 * or levels runs through refreshInfo, which stores a new text and emits the one signal all
 * properties share. infoFor parses both levels, turns each into its total experience with
 * xpToLevel and reports the difference. Input it cannot use gives one fixed message instead of a
 * partial result.
 */
#include "pve/weapons/UpgradeCalcScript.h"

#include <cmath>
#include <limits>

namespace lantern {
namespace {

    bool fits(qint64 v)
    {
        return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    }

    // A whole number with an optional sign, nothing else; none otherwise.
    std::optional<qint32> level(const QString& text)
    {
        const QString t = text.trimmed();
        if (t.isEmpty()) {
            return std::nullopt;
        }
        bool ok = false;
        // Text such as "12a" or a number beyond the int range clears ok.
        const int value = t.toInt(&ok, 10);
        return ok ? std::optional<qint32>(value) : std::nullopt;
    }

} // namespace

UpgradeCalcScript::UpgradeCalcScript(const RarityPalette& palette, QObject* parent)
    : QObject(parent)
    , m_palette(palette)
{
    // Both level fields are still empty here, so the first text is the bad-input message.
    refreshInfo();
}

void UpgradeCalcScript::rarityClicked(int i)
{
    // Keeps the index valid for the multipliers lookup in refreshInfo; a bad index leaves the
    // selection as it was and emits nothing.
    if (i < 0 || i >= int(multipliers.size())) {
        return;
    }
    m_rarityIndex = i;
    refreshInfo();
}

void UpgradeCalcScript::setLevels(const QString& current, const QString& target)
{
    m_current = current;
    m_target = target;
    refreshInfo();
}

void UpgradeCalcScript::refreshInfo()
{
    m_info = infoFor(m_current, m_target, multipliers[size_t(m_rarityIndex)]);
    Q_EMIT changed();
}

QVariantList UpgradeCalcScript::rarityBoxes() const
{
    std::array<bool, RarityBoxes::kCount> all;
    all.fill(true);
    return RarityBoxes::build(m_palette, m_rarityIndex, all);
}

std::optional<qint32> UpgradeCalcScript::xpToLevel(qint32 level, qint32 m)
{
    // Multiplies before halving: factor 150 and level 3 give 450 / 2 = 225, then 2 × 225 = 450
    // experience. Level 1 gives 0.
    const qint64 half = qint64(m) * level / 2;
    const qint64 xp = (qint64(level) - 1) * half;
    if (!fits(qint64(m) * level) || !fits(half) || !fits(xp)) {
        return std::nullopt;
    }
    return qint32(xp);
}

QString UpgradeCalcScript::infoFor(const QString& current, const QString& target, int m)
{
    const auto a = level(current);
    const auto b = level(target);
    if (!a || !b) {
        return QString::fromLatin1(kBadInput);
    }
    // Levels so high that the experience leaves the 32-bit range are no levels of the game.
    const auto xpA = xpToLevel(*a, m);
    const auto xpB = xpToLevel(*b, m);
    // The subtractions below run in 32 bits, so their results are tested in 64 bits first.
    if (!xpA || !xpB || !fits(qint64(*xpB) - *xpA) || !fits(qint64(*b) - *a)) {
        return QString::fromLatin1(kBadInput);
    }
    QString text;
    if (*a >= 2) {
        // Nine tenths of the experience, fraction dropped: level 10 at factor 100 holds 9 × 500 =
        // 4500 and gives back 4050.
        const auto recycled = qint64(std::trunc(double(*xpA) * 0.9));
        text += QStringLiteral("XP Gained from Recycle/Retire: ") + QString::number(recycled)
            + QStringLiteral(" (Excluding base value).\n");
    }
    // The recycle line above stays in the text even when the target is not higher.
    if (*b - *a <= 0) {
        text += QStringLiteral("Enter a target level higher than your current to get upgrade info.");
    } else {
        text += QStringLiteral("\nXP Required to Reach Target: ") + QString::number(*xpB - *xpA)
            + QStringLiteral(" (Excluding Evolution(s)).");
    }
    return text;
}

} // namespace lantern
