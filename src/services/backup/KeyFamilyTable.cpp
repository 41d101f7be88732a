/*
 * Decides which stored keys are the player's own and which values they may hold. The constructor
 * joins the patterns of the families into one regular expression with a capture group per pattern;
 * familyOf() refuses unsafe keys, matches once and turns the group that took part into a family.
 * accepts() then judges a value by that family's type. Callers compare families by address, so
 * they must all take them from the one table that standard() returns.
 */
#include "services/backup/KeyFamilyTable.h"

#include "platform/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lantern {
namespace {

    // The favourites of the stats views, as they are stored.
    struct FavouritesHolder {
        std::vector<QString> favorites;
    };
    LANTERN_JSON(FavouritesHolder, favorites)

    KeyFamily make(QString id, QString title, MergeKind merge, ValueType type,
        std::initializer_list<const char*> patterns, int setValue = 1)
    {
        KeyFamily family { std::move(id), std::move(title), merge, type, setValue, {} };
        for (const char* pattern : patterns) {
            // The anchors make a pattern cover the whole key, and the inner group applies them to
            // each alternative: without it, RESEARCH_GEN|RESEARCH_LIMIT would be tied to the start
            // in one half and to the end in the other. Neither this group nor one inside a pattern
            // may capture, since familyOf() finds the family by group number.
            family.patterns.emplace_back(QStringLiteral("\\A(?:%1)\\z").arg(QLatin1String(pattern)));
        }
        return family;
    }

    // Covers more than control codes: format characters such as U+202E, which changes the
    // direction of the text after it, and the line and paragraph separators could also disturb a
    // name on screen.
    bool hasControlCharacter(const QString& text)
    {
        for (const QChar c : text) {
            const auto category = c.category();
            if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line
                || category == QChar::Separator_Paragraph) {
                return true;
            }
        }
        return false;
    }

} // namespace

KeyFamilyTable::KeyFamilyTable()
{
    // The first family whose pattern matches owns a key, so the specific families of ticks come
    // before the weapons, whose keys are any stable weapon identifier + "_OWNED"/"_BOOKED".
    m_families = {
        make(QStringLiteral("squads"), QStringLiteral("Survivors, leads and defenders"), MergeKind::Tick,
            ValueType::Flag,
            { R"(SURVIVOR_PERSONALITY_\d{1,2}_RARITY_\d{1,2}_(?:OWNED|BOOKED))",
                R"(DEFENDER_.+_R\d{1,2}_(?:OWNED|BOOKED))", R"(MYTHIC_LEAD_.+_(?:OWNED|BOOKED))",
                R"(LEAD_.+_\d{1,2}_(?:OWNED|BOOKED))" }),
        make(QStringLiteral("heroesTraps"), QStringLiteral("Heroes and traps"), MergeKind::Tick, ValueType::Flag,
            { R"(.+_R-\d{1,2}_(?:OWNED|BOOKED))" }),
        make(QStringLiteral("weapons"), QStringLiteral("Weapons"), MergeKind::Tick, ValueType::Flag,
            { R"(.+_(?:OWNED|BOOKED))" }),
        make(QStringLiteral("battlePass"), QStringLiteral("Battle-pass challenges"), MergeKind::Tick, ValueType::Flag,
            { R"(BP_S_\d{1,4}_SECT_.+_C_\d{1,5})" }),
        make(QStringLiteral("trackables"), QStringLiteral("Trackables"), MergeKind::Tick, ValueType::Flag,
            { R"(BR_G_\d{1,4}_.+)" }),
        make(QStringLiteral("mapLayers"), QStringLiteral("Map layers"), MergeKind::Value, ValueType::Flag,
            { R"(MAP_SHOW_.+)" }),
        // A marker's key is its layer's prefix and its coordinates; 0 means taken.
        make(QStringLiteral("mapMarkers"), QStringLiteral("Taken map markers"), MergeKind::Tick, ValueType::Flag,
            { R"(MAP_[A-Za-z0-9_]*_-?[0-9]+(?:\.[0-9]+)?(?:e[+-]?[0-9]+)?\.-?[0-9]+(?:\.[0-9]+)?(?:e[+-]?[0-9]+)?)" },
            0),
        make(QStringLiteral("favourites"), QStringLiteral("Favourite players"), MergeKind::List, ValueType::Favourites,
            { "PVP_FAV_JSON_DATA" }),
        make(QStringLiteral("researchAlarm"), QStringLiteral("Research alarm"), MergeKind::Value, ValueType::Count,
            { "RESEARCH_GEN|RESEARCH_LIMIT" }),
        make(QStringLiteral("offense"), QStringLiteral("Offense bonus"), MergeKind::Value, ValueType::Count,
            { "WEP_OFFENSE" }),
        make(QStringLiteral("missionFilters"), QStringLiteral("Mission filters"), MergeKind::Value, ValueType::Flag,
            { "FILTER_[A-Z0-9_]+|STORM_FILTER_[A-Z0-9_]+|GROUP_FILTER[A-Z0-9_]+" }),
        make(QStringLiteral("pushTopics"), QStringLiteral("Push topics"), MergeKind::Value, ValueType::Flag,
            { "SUB_[A-Za-z0-9_]+" }),
        make(QStringLiteral("settings"), QStringLiteral("Settings"), MergeKind::Value, ValueType::Flag,
            { "ORIENT_LOCKED|FULL_SCREEN|AUTO_NEWS|USE_CACHE_COSM|AUTO_LOAD_COSM|BPTRACK_HIDE_COMPLETE" }),
    };
    QStringList alternatives;
    for (size_t f = 0; f < m_families.size(); ++f) {
        for (const QRegularExpression& pattern : m_families[f].patterns) {
            // Groups are numbered from 1 in the order they are appended, and m_groupFamily gets
            // one entry for each: the four squads patterns give 0, 0, 0, 0, then heroesTraps gives
            // 1 and weapons 2.
            alternatives.append(QStringLiteral("(%1)").arg(pattern.pattern()));
            m_groupFamily.push_back(f);
        }
    }
    m_any = QRegularExpression(alternatives.join(QLatin1Char('|')));
}

const KeyFamilyTable& KeyFamilyTable::standard()
{
    // Built on the first call, which C++ makes thread-safe, and never changed afterwards, so
    // pointers to its families stay valid while the program runs.
    static const KeyFamilyTable table;
    return table;
}

const KeyFamily* KeyFamilyTable::family(const QString& id) const
{
    for (const KeyFamily& family : m_families) {
        if (family.id == id) {
            return &family;
        }
    }
    return nullptr;
}

const KeyFamily* KeyFamilyTable::familyOf(const QString& key) const
{
    if (!isSafeKey(key)) {
        return nullptr;
    }
    // One match of all patterns as alternatives, in table order: the first alternative that
    // matches is the first family's pattern that matches, as if each were tried in turn.
    const QRegularExpressionMatch match = m_any.match(key);
    if (!match.hasMatch()) {
        return nullptr;
    }
    // Groups that took no part have a start of -1, and group 0 is the whole match, hence the + 1.
    // LEAD_X_3_OWNED would fit both group 4 and the weapons' group 6; group 4 is tried first, so i
    // is 3 and the family is squads.
    for (size_t i = 0; i < m_groupFamily.size(); ++i) {
        if (match.capturedStart(int(i) + 1) >= 0) {
            return &m_families[m_groupFamily[i]];
        }
    }
    return nullptr;
}

bool KeyFamilyTable::isSafeKey(const QString& key)
{
    // Two dots in a row are refused anywhere in the key; a single dot must stay allowed, since
    // marker keys have one between their coordinates.
    if (key.isEmpty() || key.size() > kMaxKeyLength || hasControlCharacter(key) || key.contains(QLatin1String(".."))) {
        return false;
    }
    static const QString refused = QStringLiteral("/\\:*?\"<>|;%`$");
    for (const QChar c : key) {
        if (refused.contains(c)) {
            return false;
        }
    }
    return true;
}

// Nothing is converted: a text of 1 or a real 1.0 is refused for a flag. An absent value has no
// fitting type and is refused as well.
bool KeyFamilyTable::accepts(const KeyFamily& family, const QVariant& value)
{
    switch (family.type) {
    case ValueType::Flag:
        return value.typeId() == QMetaType::Int && (value.toInt() == 0 || value.toInt() == 1);
    case ValueType::Count:
        return value.typeId() == QMetaType::Int && value.toInt() >= 0 && value.toInt() <= kMaxCount;
    case ValueType::Favourites:
        return value.typeId() == QMetaType::QString && favourites(value.toString()).has_value();
    }
    return false;
}

// All or nothing: one bad name, or anything the decoder reports as dropped, refuses the whole
// text, so a list is not cut short unnoticed. The first bound is 200 * (64 + 8) + 32 = 14432
// characters and is checked before parsing. An empty list is a valid result and differs from none.
std::optional<QStringList> KeyFamilyTable::favourites(const QString& text)
{
    // The stored text is small; a longer one is not a favourites list.
    if (text.size() > kMaxFavourites * (kMaxFavouriteLength + 8) + 32) {
        return std::nullopt;
    }
    jsondecode::DecodeReport report;
    const auto holder = decodeJson<FavouritesHolder>(text.toUtf8(), nullptr, QString(), &report);
    if (!holder || report.dropped > 0 || qsizetype(holder->favorites.size()) > kMaxFavourites) {
        return std::nullopt;
    }
    QStringList names;
    for (const QString& name : holder->favorites) {
        if (name.isEmpty() || name.size() > kMaxFavouriteLength || hasControlCharacter(name)) {
            return std::nullopt;
        }
        names.append(name);
    }
    return names;
}

// Writes the compact form that favourites() reads; no names give an object with an empty array.
QString KeyFamilyTable::favouritesText(const QStringList& names)
{
    const QJsonObject object { { QStringLiteral("favorites"), QJsonArray::fromStringList(names) } };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace lantern
