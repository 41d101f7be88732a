/*
 * Maps rarity names and numbers to colours, and converts between the two forms. SetColorData
 * parses the entries' colours and fills two tables under the same keys, one for colours and one
 * for whole entries; the getters then only look up, with a fallback where nothing is found. Until
 * it is called, lookups by name give the fallbacks.
 */
#include "app/widgets/ColorResolveScript.h"

#include "platform/Log.h"
#include "platform/QmlInstances.h"

#include <QHash>
#include <array>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("widgets");

    // The lower-case keys of rarities 0..5 and their display names.
    constexpr std::array<const char*, 6> kRarityKeys = { "common", "uncommon", "rare", "epic", "legendary", "mythic" };
    // Both tables are indexed by the rarity number, so their order must stay the same.
    constexpr std::array<const char*, 6> kRarityNames = { "Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic" };

    int hexByte(const QString& text, int at, bool* ok)
    {
        return text.mid(at, 2).toInt(ok, 16);
    }

} // namespace

std::optional<QColor> ColorResolveScript::parseHtmlColor(const QString& text)
{
    if (text.startsWith(QLatin1Char('#'))) {
        if (text.size() != 7 && text.size() != 9) {
            return std::nullopt;
        }
        // Only hexadecimal digits: the number reader would also take a sign or blanks ("#-1-1-1").
        for (const QChar c : QStringView(text).mid(1)) {
            const char16_t u = c.unicode();
            if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) {
                return std::nullopt;
            }
        }
        bool ok = true;
        // Alpha comes last and defaults to opaque: "#FF800040" gives 255, 128, 0, 64. QColor's own
        // reading of nine characters puts alpha first, so the text can't simply be handed to it.
        int channels[4] = { 0, 0, 0, 255 };
        for (int i = 0; i < (text.size() - 1) / 2 && ok; ++i) {
            channels[i] = hexByte(text, 1 + 2 * i, &ok);
        }
        if (!ok) {
            return std::nullopt;
        }
        return QColor(channels[0], channels[1], channels[2], channels[3]);
    }
    if (!text.isEmpty() && QColor::isValidColor(text)) {
        return QColor(text);
    }
    return std::nullopt;
}

void ColorResolveScript::SetColorData(const std::vector<ColorEntry>& list)
{
    // The first entry of the first non-empty list stays the fallback, even after later lists
    // replace the tables.
    if (!m_fallbackDataSet && !list.empty()) {
        m_fallbackData = list.front();
        m_fallbackDataSet = true;
    }
    QHash<QString, QColor> colors;
    QHash<QString, ColorEntry> data;
    for (const ColorEntry& entry : list) {
        // Keys go in as given while lookups lower-case the name, so they must be lower case to be
        // found. A repeated key keeps its last entry, and an unreadable colour is stored as
        // transparent black, so its key still counts as found.
        colors.insert(entry.rarity, parseHtmlColor(entry.color).value_or(QColor(0, 0, 0, 0)));
        data.insert(entry.rarity, entry);
    }
    m_rarityColors = std::move(colors);
    m_rarityColorData = std::move(data);
}

QColor ColorResolveScript::getColorForRarity(const QString& name) const
{
    const auto it = m_rarityColors.constFind(name.toLower());
    if (it == m_rarityColors.cend()) {
        Log::debug(kCategory, QStringLiteral("Failed to Resolve Color: ") + name);
        return m_fallback;
    }
    return *it;
}

QColor ColorResolveScript::getColorForRarity(int n) const
{
    if (n < 0 || n >= int(kRarityKeys.size())) {
        return m_fallback;
    }
    return getColorForRarity(QString::fromLatin1(kRarityKeys[size_t(n)]));
}

QColor ColorResolveScript::getGalleryColorForRarity(const QString& name) const
{
    return getColorForRarity(name);
}

ColorEntry ColorResolveScript::getColorDataForRarity(const QString& name) const
{
    const auto it = m_rarityColorData.constFind(name.toLower());
    if (it == m_rarityColorData.cend()) {
        Log::debug(kCategory, QStringLiteral("Failed to Resolve Color: ") + name);
        return m_fallbackData;
    }
    return *it;
}

// Matches the display names with case: "Epic" gives 3, but "epic" gives -1.
int ColorResolveScript::getIntForRarity(const QString& name)
{
    for (size_t i = 0; i < kRarityNames.size(); ++i) {
        if (name == QLatin1String(kRarityNames[i])) {
            return int(i);
        }
    }
    Log::debug(kCategory, QStringLiteral("Failed to Resolve Rarity String to Int: ") + name);
    return -1;
}

QString ColorResolveScript::getRarityForRarityInt(int n)
{
    // Out of range reads "Common", so the -1 of getIntForRarity turns into rarity 0 here.
    if (n < 0 || n >= int(kRarityNames.size())) {
        Log::debug(kCategory, QStringLiteral("Failed to Resolve Rarity String from Int: ") + QString::number(n));
        return QString::fromLatin1(kRarityNames[0]);
    }
    return QString::fromLatin1(kRarityNames[size_t(n)]);
}

ColorResolveScript* ColorResolveScript::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<ColorResolveScript>(engine);
}

} // namespace lantern
