#pragma once

#include <QRegularExpression>
#include <QString>
#include <QVariant>
#include <vector>

namespace lantern {

/// How an imported value meets the one already stored.
enum class MergeKind {
    Tick, // a tick set on either side stays set
    List, // the names of both sides, mine first, without duplicates
    Value, // mine stays unless the player takes the imported value
};

/// What a family's values must look like before one is stored.
enum class ValueType {
    Flag, // an integer 0 or 1
    Count, // a whole number from 0 to `KeyFamilyTable::kMaxCount`
    Favourites, // the favourites text: {"favorites": [names]}
};

/// One family of the player's own preference keys: the name shown to the player, the patterns of
/// the keys it owns, how it merges and what its values are.
struct KeyFamily {
    QString id;
    QString title;
    MergeKind merge = MergeKind::Tick;
    ValueType type = ValueType::Flag;
    /// The stored value that means "set" for a tick (a taken map marker is stored as 0).
    int setValue = 1;
    std::vector<QRegularExpression> patterns;
};

/// The table of every family of keys that the player made: owned and booked ticks, squads,
/// battle-pass and trackable ticks, the map, favourites, the research alarm, the offense bonus,
/// mission filters, push topics and settings. Data sets, caches, remote settings and the ad
/// scheduler's keys belong to no family, so they are never exported nor written by an import.
class KeyFamilyTable {
public:
    static constexpr qsizetype kMaxKeyLength = 200;
    static constexpr int kMaxCount = 10000000;
    static constexpr qsizetype kMaxFavourites = 200;
    static constexpr qsizetype kMaxFavouriteLength = 64;

    /// The app's table.
    [[nodiscard]] static const KeyFamilyTable& standard();

    [[nodiscard]] const std::vector<KeyFamily>& families() const { return m_families; }
    [[nodiscard]] const KeyFamily* family(const QString& id) const;
    /// The family that owns `key`, the first whose pattern matches; none for a key of no family
    /// or one that fails `isSafeKey`.
    [[nodiscard]] const KeyFamily* familyOf(const QString& key) const;
    /// Whether `value` (an int or a QString) may be stored under a key of `family`.
    [[nodiscard]] static bool accepts(const KeyFamily& family, const QVariant& value);
    /// A key that may be written at all: not empty, not too long, no control characters, no
    /// path or quoting characters.
    [[nodiscard]] static bool isSafeKey(const QString& key);
    /// The names of a favourites text, or none when the text is not one.
    [[nodiscard]] static std::optional<QStringList> favourites(const QString& text);
    /// The favourites text of `names`.
    [[nodiscard]] static QString favouritesText(const QStringList& names);

private:
    KeyFamilyTable();
    std::vector<KeyFamily> m_families;
    /// Every pattern as one alternative (one capture group each) and each group's family.
    QRegularExpression m_any;
    std::vector<size_t> m_groupFamily;
};

} // namespace lantern
