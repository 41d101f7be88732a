/*
 * Checks how rarity keys turn into colours, numbers and display names, and how names are made
 * safe. SetColorData fills the maps that the colour getters read. Two fallbacks exist side by
 * side: a colour that cannot be found becomes the fixed grey kFallback, while a missing entry is
 * answered with the first entry ever loaded. Failed lookups by name also leave a log line, which
 * the tests read through the log capture.
 */
#include "app/widgets/ColorEntryName.h"
#include "app/widgets/ColorResolveScript.h"
#include "app/widgets/NameUtil.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LogCapture;

namespace {

class RarityColors : public ::testing::Test {
protected:
    LogCapture log;
    ColorResolveScript colors;
};

const QColor kFallback(0x82, 0x7f, 0x7f);

} // namespace

TEST_F(RarityColors, NamesAreLowerCasedBeforeTheLookupButKeysAreStoredAsGiven)
{
    colors.SetColorData({ { QStringLiteral("legendary"), QStringLiteral("#f5a623") },
        { QStringLiteral("Mythic"), QStringLiteral("#f2d23d") } });
    EXPECT_EQ(colors.getColorForRarity(QStringLiteral("Legendary")), QColor(0xf5, 0xa6, 0x23));
    EXPECT_EQ(colors.getGalleryColorForRarity(QStringLiteral("LEGENDARY")), QColor(0xf5, 0xa6, 0x23));
    // Numbers follow the rarity order from Common at 0, so 4 reaches the same entry as
    // "legendary".
    EXPECT_EQ(colors.getColorForRarity(4), QColor(0xf5, 0xa6, 0x23));
    EXPECT_FALSE(log.has(QStringLiteral("Failed to Resolve Color: Legendary")));

    // An entry keyed "Mythic" can never be found: every lookup asks for "mythic".
    EXPECT_EQ(colors.getColorForRarity(QStringLiteral("Mythic")), kFallback);
    // The log carries the name as it was asked for, not its lower-cased form.
    EXPECT_TRUE(log.has(QStringLiteral("Failed to Resolve Color: Mythic")));
    EXPECT_EQ(colors.getColorDataForRarity(QStringLiteral("mythic")).color, QStringLiteral("#f5a623"))
        << "the fallback entry is the first entry loaded";
}

TEST_F(RarityColors, UnknownRaritiesFallBackWithTheirLogLines)
{
    EXPECT_EQ(colors.getColorForRarity(QStringLiteral("epic")), kFallback) << "before any data";
    // With nothing loaded there is no first entry to fall back on, so the answer has an empty
    // rarity.
    EXPECT_EQ(colors.getColorDataForRarity(QStringLiteral("epic")).rarity, QString());

    colors.SetColorData({ { QStringLiteral("common"), QStringLiteral("#b7bcc4") } });
    log.clear();
    EXPECT_EQ(colors.getColorForRarity(QStringLiteral("star_wars")), kFallback);
    EXPECT_TRUE(log.has(QStringLiteral("Failed to Resolve Color: star_wars")));
    EXPECT_EQ(colors.getColorDataForRarity(QStringLiteral("dc")).rarity, QStringLiteral("common"));
    EXPECT_EQ(log.countOf(QStringLiteral("Failed to Resolve Color: dc")), 1);

    log.clear();
    EXPECT_EQ(colors.getColorForRarity(6), kFallback);
    EXPECT_EQ(colors.getColorForRarity(-1), kFallback);
    EXPECT_TRUE(log.lines().isEmpty()) << "numbers outside the table fall back silently";
}

TEST_F(RarityColors, TheFallbackEntryIsTheFirstEntryEverLoaded)
{
    // An empty load leaves the fallback entry unset, so "rare" from the next load takes that
    // place. The third load replaces the maps but not the fallback, which is why "nope" still
    // yields "rare" although the colour of "rare" can no longer be found.
    colors.SetColorData({});
    colors.SetColorData({ { QStringLiteral("rare"), QStringLiteral("#3d9df2") } });
    colors.SetColorData({ { QStringLiteral("epic"), QStringLiteral("#b45af2") } });
    EXPECT_EQ(colors.getColorDataForRarity(QStringLiteral("nope")).rarity, QStringLiteral("rare"));
    EXPECT_EQ(colors.getColorForRarity(QStringLiteral("rare")), kFallback) << "the maps were replaced";
    EXPECT_EQ(colors.getColorForRarity(QStringLiteral("epic")), QColor(0xb4, 0x5a, 0xf2));
}

TEST_F(RarityColors, HtmlColoursParseAndBadOnesAreTransparentBlack)
{
    // Keys c to h are found, so they give transparent black and not the grey fallback. The last
    // two have a valid length, but a lenient number parser would accept pairs such as "-1" and "
    // 1", so the digits themselves have to be checked.
    colors.SetColorData({
        { QStringLiteral("a"), QStringLiteral("#11223344") },
        { QStringLiteral("b"), QStringLiteral("red") },
        { QStringLiteral("c"), QStringLiteral("#12345") },
        { QStringLiteral("d"), QStringLiteral("#zz2233") },
        { QStringLiteral("e"), QStringLiteral("notacolour") },
        { QStringLiteral("f"), QString() },
        { QStringLiteral("g"), QStringLiteral("#-1-1-1") },
        { QStringLiteral("h"), QStringLiteral("# 1 2 3") },
    });
    // QColor itself reads eight digits as AARRGGBB, so passing the string straight to it would
    // take 0x11 as the alpha instead of 0x44.
    EXPECT_EQ(colors.getColorForRarity(QStringLiteral("a")), QColor(0x11, 0x22, 0x33, 0x44))
        << "eight digits are RRGGBBAA";
    EXPECT_EQ(colors.getColorForRarity(QStringLiteral("b")), QColor(255, 0, 0));
    for (const char* key : { "c", "d", "e", "f", "g", "h" }) {
        EXPECT_EQ(colors.getColorForRarity(QString::fromLatin1(key)), QColor(0, 0, 0, 0)) << key;
    }
}

TEST_F(RarityColors, RarityNamesAndNumbersMapBothWays)
{
    // The index in this array is the rarity's number.
    const char* names[] = { "Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic" };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ColorResolveScript::getIntForRarity(QString::fromLatin1(names[i])), i);
        EXPECT_EQ(ColorResolveScript::getRarityForRarityInt(i), QString::fromLatin1(names[i]));
    }
    EXPECT_EQ(ColorResolveScript::getIntForRarity(QStringLiteral("legendary")), -1) << "case-sensitive";
    EXPECT_TRUE(log.has(QStringLiteral("Failed to Resolve Rarity String to Int: legendary")));
    // The two directions fail differently: an unknown name gives −1, but an unknown number gives a
    // real rarity, so only the log line tells it from 0.
    EXPECT_EQ(ColorResolveScript::getRarityForRarityInt(7), QStringLiteral("Common"));
    EXPECT_TRUE(log.has(QStringLiteral("Failed to Resolve Rarity String from Int: 7")));
}

TEST(RarityNames, NiceNames)
{
    // Keys are split at underscores and their words capitalised. "dc" is an exception, as that
    // rule would give "Dc". In "a__b" the empty part does not count as a word; otherwise it would
    // be the second one and "b" would be dropped.
    const struct {
        const char* key;
        const char* nice;
    } cases[] = {
        { "gaming_legends", "Gaming Legends" },
        { "dc", "DC" },
        { "star_wars", "Star Wars" },
        { "legendary", "Legendary" },
        { "icon_series_extra", "Icon Series" }, // words after the second are dropped
        { "shadow_", "Shadow" },
        { "a__b", "A B" },
        { "DC", "DC" },
        { "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetNiceName(QString::fromLatin1(c.key)), QString::fromLatin1(c.nice)) << c.key;
    }
    // The overload for an entry works from its rarity key and leaves the colour out.
    EXPECT_EQ(
        GetNiceName(ColorEntry { QStringLiteral("star_wars"), QStringLiteral("#fff") }), QStringLiteral("Star Wars"));
}

TEST(SafeNames, MakeSafeName)
{
    EXPECT_EQ(NameUtil::MakeSafeName(QStringLiteral("Jonesy's Pack")), QStringLiteral("jonesys_pack"));
    // Apostrophes vanish, while each space gives an underscore of its own, so the double space
    // becomes "__".
    EXPECT_EQ(NameUtil::MakeSafeName(QStringLiteral("Rock 'n' Roll  Axe")), QStringLiteral("rock_n_roll__axe"));
    EXPECT_EQ(NameUtil::MakeSafeName(QString()), QString());
}
