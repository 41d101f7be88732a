/*
 * Checks how names from game data become pictures. The resolver looks for a shipped picture first,
 * then for a downloaded icon, and otherwise returns a placeholder while the cache fetches the icon
 * in the background. Most lookups come in two forms, a decoded image and a source address for QML,
 * and the tests hold both to the same choice. A caller gets the new icon by asking again after the
 * download; no frame of the test clock is needed.
 */
#include "images/SpriteResolver.h"

#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "images/Records.h"
#include "support/TestEnv.h"
#include "unit/images/ImageTestSupport.h"

#include <functional>

using namespace lantern;
using namespace lantern::test;

// The order of the matching rows decides when a text fits several. "Hero: Tinker Oskar, 50 vBucks"
// gives the vBucks picture although it starts like a hero, and "Lead Survivor: Doctor" gives
// Leader although it contains "Survivor". "Hero XP" and "Schematic XP" likewise have pictures of
// their own, apart from "Hero:" and "Schematic:".
TEST(RewardIcon, FirstMatchingRowWinsCaseSensitively)
{
    const struct {
        const char* rewards;
        const char* picture; // nullptr: no row matches
    } rows[] = {
        { "Hero: Lightkeeper Brann", "Images/Shared/Heroes" },
        { "Schematic XP x 2,400", "Images/Shared/SchematicXP" },
        { "Schematic: Ember Grate", "Images/Shared/Schematic" },
        { "Hero: Tinker Oskar, 50 vBucks", "Images/Shared/VBucks" },
        { "vBucks x 50", "Images/Shared/VBucks" },
        { "vbucks x 50", nullptr },
        { "Lead Survivor: Doctor", "Images/Shared/Leader" },
        { "Survivor (Epic)", "Images/Shared/Survivor" },
        { "Defender: Pistol", "Images/Shared/Defender" },
        { "Defender Pack", "Images/Shared/Defender" },
        { "Shadow Shard x 3", "Images/Shared/StormShard" },
        { "Storm Shard x 3", "Images/Shared/StormShard" },
        { "Hero XP x 1,000", "Images/Shared/HeroXP" },
        { "Survivor XP x 1,000", "Images/Shared/SurvivorXP" },
        { "PERK-UP! (Legendary) x 20", "Images/Shared/PerkUp-Legendary" },
        { "RE-PERK! x 10", "Images/Shared/PerkUp-Generic" },
        { "Rough Ore x 30", "Images/Resources/rough ore" },
        { "Nuts and Bolts", "Images/Resources/nuts n bolts" },
        { "FIRE-UP! x 5", "Images/Shared/PerkUp-Fire" },
        { "Transform Key: Trap", "Images/Shared/Transform" },
        { "Gold x 500", nullptr },
        { "", nullptr },
    };
    for (const auto& row : rows) {
        const auto picture = SpriteResolver::ResolveReward(QString::fromUtf8(row.rewards));
        if (row.picture) {
            // Compared as an optional, so a missing match is reported as a failure and an empty
            // value is not read.
            EXPECT_EQ(picture, std::optional<QString>(QString::fromUtf8(row.picture))) << row.rewards;
        } else {
            EXPECT_FALSE(picture) << row.rewards;
        }
    }
}

// The table of known names is consulted with the case as given, and lower-casing comes after. That
// is why "ingredient_ore_copper" becomes "copper", while "Ingredient_Ore_Copper" misses the table
// and is merely lower-cased. Names without an entry keep their words: "Nuts 'n' Bolts" loses its
// apostrophes and becomes "nuts n bolts".
TEST(ResourceSpriteName, MapsIdentifiersRemovesApostrophesAndLowerCases)
{
    const struct {
        const char* name;
        const char* sprite;
    } rows[] = {
        { "ingredient_ore_copper", "copper" },
        { "Rough Ore", "rough ore" },
        { "Stringy Twine", "twine" },
        { "(Quality) Ore", "copper" },
        { "ingredient_mechanical_parts_t01", "mechanical parts" },
        { "Duct Tape", "duct tape" },
        { "Nuts 'n' Bolts", "nuts n bolts" },
        { "Ingredient_Ore_Copper", "ingredient_ore_copper" },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SpriteResolver::GetResourceSpriteName(QString::fromUtf8(row.name)), QString::fromUtf8(row.sprite))
            << row.name;
    }
}

TEST(ShippedSource, IsTheQrcAddressOfThePicture)
{
    EXPECT_EQ(SpriteResolver::sourceFor(QStringLiteral("Images/Shared/VBucks")),
        QStringLiteral("qrc:/Images/Shared/VBucks.png"));
    // The space has to be percent-encoded for a URL, while the slashes between folders stay.
    EXPECT_EQ(SpriteResolver::sourceFor(QStringLiteral("Images/Resources/rough ore")),
        QStringLiteral("qrc:/Images/Resources/rough%20ore.png"));
}

class SpriteResolverTest : public LanternTest {
protected:
    // Builds the address from the configured base, so the scripted answers and request counts
    // match what the resolver asks for.
    [[nodiscard]] QString iconUrl(const QString& name) const
    {
        return settings.get(QStringLiteral("iconBaseUrl")) + name + QStringLiteral(".png");
    }
    // Loads the expected picture straight from the shipped resources. A wrong path is reported as
    // a failure and gives a null image, so the test carries on.
    [[nodiscard]] static QImage shipped(const char* path)
    {
        const auto picture = SpriteResolver::loadShipped(QString::fromLatin1(path));
        EXPECT_TRUE(picture) << path << " is not shipped";
        return picture.value_or(QImage());
    }

    ScriptedHttp& gate = http;
    // Declared before the resolver, which keeps a pointer to it; members are destroyed in reverse
    // order, so the cache outlives its user.
    ImageCache cache { gate, *files, time, *prefs, settings };
    SpriteResolver sprites { &cache };
};

TEST_F(SpriteResolverTest, ShippedIconNeverTouchesTheCache)
{
    const QImage trap = sprites.GetTrapIcon(QStringLiteral("trap-floor-caltrops"));
    EXPECT_EQ(trap, shipped("Images/Traps/trap-floor-caltrops"));
    EXPECT_EQ(sprites.GetTrapIconSource(QStringLiteral("trap-floor-caltrops")),
        QStringLiteral("qrc:/Images/Traps/trap-floor-caltrops.png"));
    EXPECT_TRUE(http.requests().isEmpty());
    // The icon folder is not even created when the picture is shipped.
    EXPECT_FALSE(files->exists(QStringLiteral("icons")));
}

TEST_F(SpriteResolverTest, UnshippedHeroShowsTheBigPlaceholderUntilItsIconArrives)
{
    const QString name = QStringLiteral("hero-gale-warden-freya");
    // The request goes out but stays unanswered, which keeps the resolver in its waiting state for
    // the next checks.
    gate.hang(iconUrl(name));
    EXPECT_EQ(sprites.GetHeroIcon(name), shipped("Images/Heroes/NA"));
    EXPECT_EQ(sprites.GetHeroIconSource(name), QStringLiteral("qrc:/Images/Heroes/NA.png"));
    // The image and the source were both asked for while the download was pending, and they share
    // one request.
    EXPECT_EQ(http.count(iconUrl(name)), 1);

    gate.release(iconUrl(name), HttpResponse { pngBytes(24, 24), {}, 200 });
    // The answer is stored during release, so the very next call finds the icon.
    EXPECT_EQ(sprites.GetHeroIcon(name).size(), QSize(24, 24));
    EXPECT_EQ(sprites.GetHeroIconSource(name), PictureRegistry::iconSource(name));
    EXPECT_EQ(http.count(iconUrl(name)), 1);
}

TEST_F(SpriteResolverTest, EachGetterHasItsPlaceholder)
{
    using Getter = QImage (SpriteResolver::*)(const QString&);
    using SourceGetter = QString (SpriteResolver::*)(const QString&) const;
    // Each row ties four things together: the image getter, its source getter, the short name used
    // by views and the placeholder that all of them must agree on. Heroes have their own
    // placeholder, and the others use either "NA" or "unknown".
    const struct {
        Getter get;
        SourceGetter source;
        const char* viewName;
        const char* placeholder;
    } rows[] = {
        { &SpriteResolver::GetTrapIcon, &SpriteResolver::GetTrapIconSource, "trap", "Images/Shared/NA" },
        { &SpriteResolver::GetMonsterIcon, &SpriteResolver::GetMonsterIconSource, "monster", "Images/Shared/NA" },
        { &SpriteResolver::GetSharedIcon, &SpriteResolver::GetSharedIconSource, "shared", "Images/Shared/NA" },
        { &SpriteResolver::GetPerkIcon, &SpriteResolver::GetPerkIconSource, "perk", "Images/Shared/NA" },
        { &SpriteResolver::GetHeroIcon, &SpriteResolver::GetHeroIconSource, "hero", "Images/Heroes/NA" },
        { &SpriteResolver::GetBRWeapon, &SpriteResolver::GetBRWeaponSource, "brWeapon", "Images/Shared/unknown" },
        { &SpriteResolver::GetBRItem, &SpriteResolver::GetBRItemSource, "brItem", "Images/Shared/unknown" },
        { &SpriteResolver::GetBPItem, &SpriteResolver::GetBPItemSource, "bpItem", "Images/Shared/unknown" },
        { &SpriteResolver::GetMissionIcon, &SpriteResolver::GetMissionIconSource, "mission", "Images/Shared/unknown" },
    };
    for (const auto& row : rows) {
        // All rows use the same name, so the nine rows with three lookups each make 27 lookups,
        // and the count after the loop can show that they share one download.
        const QString name = QStringLiteral("never-made");
        EXPECT_EQ((sprites.*row.get)(name), shipped(row.placeholder)) << row.placeholder;
        const QString source = SpriteResolver::sourceFor(QString::fromLatin1(row.placeholder));
        EXPECT_EQ((sprites.*row.source)(name), source) << row.viewName;
        // Views name the same kinds of icon by their short names.
        const auto kind = SpriteResolver::iconKindNamed(QString::fromLatin1(row.viewName));
        // Stops the test before the empty optional would be read on the next line.
        ASSERT_TRUE(kind.has_value()) << row.viewName;
        EXPECT_EQ(sprites.iconSource(*kind, name), source) << row.viewName;
    }
    // Short names are matched with their case, so "Trap" is not "trap", and an empty name is no
    // kind at all.
    EXPECT_FALSE(SpriteResolver::iconKindNamed(QStringLiteral("Trap")).has_value());
    EXPECT_FALSE(SpriteResolver::iconKindNamed(QString()).has_value());
    // One failed background download for the name, then only a file test per call.
    EXPECT_EQ(http.count(iconUrl(QStringLiteral("never-made"))), 1);
}

TEST_F(SpriteResolverTest, DownloadedSharedIconIsDecodedOnce)
{
    const QString name = QStringLiteral("shared-new-badge");
    gate.respond(iconUrl(name), pngBytes(16, 16));
    // The answer is ready at once, but this call still returns the placeholder, because it is the
    // one that starts the download.
    EXPECT_EQ(sprites.GetSharedIcon(name), shipped("Images/Shared/NA"));
    // Decodes the stored file and keeps the picture in memory for the calls below.
    EXPECT_EQ(sprites.GetSharedIcon(name).size(), QSize(16, 16));
    // Later calls use the kept picture even when the file is gone.
    files->removeRecursive(QStringLiteral("icons"));
    EXPECT_EQ(sprites.GetSharedIcon(name).size(), QSize(16, 16));
    // The source also stays on the downloaded icon after the folder is gone, so it agrees with the
    // kept image.
    EXPECT_EQ(sprites.GetSharedIconSource(name), PictureRegistry::iconSource(name));
}

TEST_F(SpriteResolverTest, RarityCardsAreKeptByLowerCaseRarity)
{
    const auto upper = sprites.GetRarityCard(QStringLiteral("Legendary"));
    const auto lower = sprites.GetRarityCard(QStringLiteral("legendary"));
    ASSERT_TRUE(upper && lower);
    // Copies of one QImage share a cache key, while two separate decodes get different ones. Equal
    // keys therefore prove that both spellings reach the same kept picture, which comparing pixels
    // could not show.
    EXPECT_EQ(upper->cacheKey(), lower->cacheKey()) << "not the same stored picture";
    EXPECT_EQ(*upper, shipped("Images/UI/rarity-legendary"));
    EXPECT_EQ(sprites.GetRarityCardSource(QStringLiteral("LEGENDARY")),
        QStringLiteral("qrc:/Images/UI/rarity-legendary.png"));
    EXPECT_EQ(SpriteResolver::localRarities().size(), 17);
    EXPECT_TRUE(http.requests().isEmpty());
}

TEST_F(SpriteResolverTest, UnshippedRarityShowsTheUncommonCardUntilDownloaded)
{
    // The icon name is "rarity-" followed by the rarity in lower case, so "Aurora" and "aurora"
    // lead to this one address.
    const QString url = iconUrl(QStringLiteral("rarity-aurora"));
    gate.hang(url);
    const QImage uncommon = shipped("Images/UI/rarity-uncommon");
    // Three rounds of two calls, in mixed case, must lead to a single request while the first is
    // unanswered.
    for (int i = 0; i < 3; ++i) {
        // The placeholder is returned as a value, so a caller has a card to draw during the
        // download.
        EXPECT_EQ(sprites.GetRarityCard(QStringLiteral("Aurora")), std::optional<QImage>(uncommon));
        EXPECT_EQ(sprites.GetRarityCardSource(QStringLiteral("aurora")),
            QStringLiteral("qrc:/Images/UI/rarity-uncommon.png"));
    }
    EXPECT_EQ(http.count(url), 1);

    gate.release(url, HttpResponse { pngBytes(10, 14), {}, 200 });
    const auto card = sprites.GetRarityCard(QStringLiteral("aurora"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->size(), QSize(10, 14));
    // The uncommon card used while waiting must not be kept for this rarity, or the downloaded one
    // would stay hidden.
    EXPECT_EQ(sprites.GetRarityCardSource(QStringLiteral("Aurora")),
        PictureRegistry::iconSource(QStringLiteral("rarity-aurora")));
}

TEST_F(SpriteResolverTest, MissionsResolveThroughTheIconTable)
{
    // Before a table is set, no mission is known, and resolving one gives the unknown picture.
    EXPECT_FALSE(sprites.hasMissionIcon(QStringLiteral("Hold the Beacon")));
    EXPECT_EQ(
        sprites.ResolveMission(QStringLiteral("Hold the Beacon")), QStringLiteral("qrc:/Images/Shared/unknown.png"));

    // Maps the mission name seen in the data to an icon name. The first icon is shipped and the
    // second is not, so the two entries take different paths below.
    sprites.SetMissionIcons({ { QStringLiteral("Hold the Beacon"), QStringLiteral("mission-hold-the-beacon") },
        { QStringLiteral("Chart the Fjord"), QStringLiteral("mission-chart-the-fjord") } });
    EXPECT_TRUE(sprites.hasMissionIcon(QStringLiteral("Hold the Beacon")));
    EXPECT_EQ(sprites.ResolveMission(QStringLiteral("Hold the Beacon")),
        QStringLiteral("qrc:/Images/Missions/mission-hold-the-beacon.png"));
    // ResolveMissionPicture follows the same table as ResolveMission but returns the image itself.
    EXPECT_EQ(sprites.ResolveMissionPicture(QStringLiteral("Hold the Beacon")),
        shipped("Images/Missions/mission-hold-the-beacon"));

    // An icon only the server has arrives in the background.
    gate.respond(iconUrl(QStringLiteral("mission-chart-the-fjord")), pngBytes(5, 5));
    // This call starts the download and returns the placeholder; the same call repeated below
    // finds the stored icon.
    EXPECT_EQ(
        sprites.ResolveMission(QStringLiteral("Chart the Fjord")), QStringLiteral("qrc:/Images/Shared/unknown.png"));
    EXPECT_EQ(sprites.ResolveMission(QStringLiteral("Chart the Fjord")),
        PictureRegistry::iconSource(QStringLiteral("mission-chart-the-fjord")));

    // A reload replaces the table whole.
    sprites.SetMissionIcons({ { QStringLiteral("Chart the Fjord"), QStringLiteral("mission-chart-the-fjord") } });
    // The new table leaves this mission out, and its old entry must not survive.
    EXPECT_FALSE(sprites.hasMissionIcon(QStringLiteral("Hold the Beacon")));
}

TEST_F(SpriteResolverTest, NamesFromDataCannotReachOtherPictures)
{
    // Joined to the trap folder, this name would point at the shipped vBucks picture. The
    // placeholder shows that ".." is not followed out of the folder.
    EXPECT_EQ(sprites.GetTrapIcon(QStringLiteral("../Shared/VBucks")), shipped("Images/Shared/NA"));
    EXPECT_EQ(sprites.GetSpriteOrUnknown(QStringLiteral("Images/../Data/traps")), shipped("Images/Shared/unknown"));
    // The path lies outside "Images", so it does not count as a shipped picture.
    EXPECT_FALSE(SpriteResolver::isShipped(QStringLiteral("Data/traps")));
    // An identifier goes through the same name mapping as above, here to "copper", before the
    // picture is loaded. A name that leads to no picture gives an empty result and no placeholder.
    EXPECT_TRUE(SpriteResolver::GetResourceSprite(QStringLiteral("ingredient_ore_copper")));
    EXPECT_FALSE(SpriteResolver::GetResourceSprite(QStringLiteral("not a resource")));
}

// A file being present is not enough for its source to be handed out: it must also decode, or the
// view would be given an address that shows nothing.
TEST_F(SpriteResolverTest, DownloadedIconThatDoesNotDecodeShowsThePlaceholderSource)
{
    using SourceGetter = std::function<QString(SpriteResolver&, const QString&)>;
    // std::function lets one column hold the different member functions, called with the resolver
    // as first argument. The rarity getter adds "rarity-" itself, so its row needs a file name
    // that differs from the name passed in.
    const struct {
        SourceGetter get;
        const char* name;
        const char* iconName; // the file in "icons/" that the getter looks for
        const char* placeholder;
    } rows[] = {
        { &SpriteResolver::GetHeroIconSource, "hero-broken", "hero-broken", "qrc:/Images/Heroes/NA.png" },
        { &SpriteResolver::GetTrapIconSource, "trap-broken", "trap-broken", "qrc:/Images/Shared/NA.png" },
        { &SpriteResolver::GetSharedIconSource, "shared-broken", "shared-broken", "qrc:/Images/Shared/NA.png" },
        { &SpriteResolver::GetMissionIconSource, "mission-broken", "mission-broken", "qrc:/Images/Shared/unknown.png" },
        { &SpriteResolver::GetRarityCardSource, "broken", "rarity-broken", "qrc:/Images/UI/rarity-uncommon.png" },
    };
    for (const auto& row : rows) {
        // A server that answered with an error page instead of a picture left this file behind.
        files->write(ImageCache::iconPath(QString::fromLatin1(row.iconName)), QByteArray("<html>not found</html>"));
        EXPECT_EQ(row.get(sprites, QString::fromLatin1(row.name)), QString::fromLatin1(row.placeholder)) << row.name;
    }
    // The unreadable file still counts as downloaded, so asking for its source does not fetch the
    // icon again.
    EXPECT_TRUE(http.requests().isEmpty());
}
