/*
 * Checks how HeroRepo turns a HeroesData into lookups by name, lists per class, match queries and
 * text search. The fixture loads the small hero set before each repo test, and tests that need
 * other data change a set and call setData again, which replaces the earlier content. Results are
 * mostly compared as name lists, so order and duplicates count as well as membership. The last two
 * tests exercise SubstringIndex and the hero key strings directly, without a repo.
 */
#include "pve/heroes/HeroRepo.h"

#include "pve/heroes/SubstringIndex.h"
#include "support/TestEnv.h"
#include "unit/heroes/HeroFixtures.h"

using namespace lantern;
using namespace lantern::test;

namespace {

class HeroRepoTest : public LanternTest {
protected:
    // Loading here means a test body starts with a filled repo and with this load's messages
    // already logged. GoogleTest builds a new fixture for each test, so data replaced in one test
    // does not reach the next.
    HeroRepoTest() { repo.setData(smallHeroSet()); }

    // These helpers dereference the lookup result unchecked, so the name must exist in the set
    // loaded at that moment. The reference carries no ownership; call the helper again after
    // setData instead of keeping one.
    [[nodiscard]] const HeroClassV2& cls(const char* name) const { return *repo.GetHeroClass(QString::fromUtf8(name)); }
    [[nodiscard]] const HeroPerkV2& perk(const char* name) const { return *repo.GetHeroPerk(QString::fromUtf8(name)); }
    [[nodiscard]] const HeroClassPerk& ability(const char* name) const
    {
        // Finds passive class perks as well as abilities, which is why ability("Builder") works
        // further down.
        return *repo.GetClassPerk(QString::fromUtf8(name));
    }

    HeroRepo repo;
};

} // namespace

TEST_F(HeroRepoTest, ClassListsHoldTheirHeroesInDataOrderAndEachPerkOnceSortedByName)
{
    EXPECT_EQ(namesOf(repo.GetHeroes(cls("Soldier"))), qsl({ "Halvard", "Brann", "Ylva" }));
    // Halvard and Ylva both bring Grenadier, yet it appears once, and Close Quarters comes first
    // although its hero is second.
    EXPECT_EQ(namesOf(repo.GetPerks(cls("Soldier"))), qsl({ "Close Quarters", "Grenadier" }));
    EXPECT_EQ(namesOf(repo.GetPerks(cls("Constructor"))), qsl({ "Grenadier", "Lantern Chain" }));
    // Index 1 is Grenadier in the sorted list; comparing the pointers checks for the same record,
    // not merely an equal name.
    EXPECT_EQ(repo.GetPerks(cls("Soldier"))[1], repo.GetHeroPerk(QStringLiteral("Grenadier")))
        << "the class lists share the records of the set";
    EXPECT_TRUE(log.has(QStringLiteral("Perks Map Size: 5")));
}

TEST_F(HeroRepoTest, ClassPerkListsSortLinguisticallyNotByCodeUnits)
{
    HeroesData d;
    // A class's perk list is gathered from its heroes, so each perk needs a hero that brings it.
    // Sorting by code units would give Bold, Zeal, apex, bold, Éclair.
    for (const char* name : { "Zeal", "apex", "Éclair", "Bold", "bold" }) {
        d.perks.push_back(heroPerk(QString::fromUtf8(name)));
        d.heroes.push_back(
            hero(QString::fromUtf8(name) + QStringLiteral(" hero"), QStringLiteral("Ninja"), QString::fromUtf8(name)));
    }
    d.classes = { heroClass(QStringLiteral("Ninja"), {}, {}) };
    repo.setData(d);
    EXPECT_EQ(namesOf(repo.GetPerks(cls("Ninja"))), qsl({ "apex", "bold", "Bold", "Éclair", "Zeal" }));
}

TEST_F(HeroRepoTest, MatchQueriesAnswerInDataOrderWithinTheirScope)
{
    struct Case {
        const char* what;
        HeroList got;
        QStringList expected;
    };
    // Greta shares Grenadier but is a Constructor, so she appears only in the query without a
    // class. Builder is a class perk that no hero names as an ability, and "Lanternbearer" lacks
    // the final letter, so a prefix must not match.
    const Case cases[] = {
        { "perk in a class", repo.GetHeroesWithPerk(cls("Soldier"), perk("Grenadier")), qsl({ "Halvard", "Ylva" }) },
        { "perk in every class", repo.GetHeroesWithPerk(perk("Grenadier")), qsl({ "Halvard", "Ylva", "Greta" }) },
        { "perk nobody brings", repo.GetHeroesWithPerk(perk("Bootquake")), {} },
        { "perk of one hero", repo.GetHeroesWithPerk(cls("Constructor"), perk("Lantern Chain")), qsl({ "Oskar" }) },
        { "perk of the other class", repo.GetHeroesWithPerk(cls("Constructor"), perk("Close Quarters")), {} },
        { "shared ability, first class", repo.GetHeroesWithAbility(cls("Soldier"), ability("Flare")),
            qsl({ "Brann", "Ylva" }) },
        { "shared ability, second class", repo.GetHeroesWithAbility(cls("Constructor"), ability("Flare")),
            qsl({ "Greta", "Oskar" }) },
        { "ability nobody names", repo.GetHeroesWithAbility(cls("Constructor"), ability("Builder")), {} },
        { "team perk across classes", repo.GetHeroesWithTeamPerk(QStringLiteral("Lanternbearers")),
            qsl({ "Brann", "Greta" }) },
        { "team perk of one hero", repo.GetHeroesWithTeamPerk(QStringLiteral("Night Watch")), qsl({ "Ylva" }) },
        { "unknown team perk", repo.GetHeroesWithTeamPerk(QStringLiteral("Lanternbearer")), {} },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesOf(c.got), c.expected) << c.what;
    }
}

TEST_F(HeroRepoTest, AHeroNamingAnAbilityTwiceIsListedOnce)
{
    HeroesData d = smallHeroSet();
    // Halvard now names Frag twice. Brann has it second and Ylva third, so the position within a
    // hero's abilities does not matter either.
    d.heroes[0].abilities = { QStringLiteral("Frag"), QStringLiteral("Frag"), QStringLiteral("Cry") };
    repo.setData(d);
    EXPECT_EQ(namesOf(repo.GetHeroesWithAbility(cls("Soldier"), ability("Frag"))), qsl({ "Halvard", "Brann", "Ylva" }));
}

TEST_F(HeroRepoTest, LinkedPerksGatherPerAbilityAndUnlinkedOnesUnderTheEmptyName)
{
    // The result is an optional, so it has to be asserted before the next line dereferences it.
    ASSERT_TRUE(repo.GetLinkedPerks(ability("Frag")).has_value());
    EXPECT_EQ(namesOf(*repo.GetLinkedPerks(ability("Frag"))), qsl({ "Grenadier" }));
    EXPECT_FALSE(repo.GetLinkedPerks(ability("Cry")).has_value()) << "no perk links to it";
    // Built on the spot and not part of the data, so the lookup has to go by name, not by record
    // identity. Its empty name equals the empty link of Close Quarters.
    HeroClassPerk unnamed;
    ASSERT_TRUE(repo.GetLinkedPerks(unnamed).has_value());
    EXPECT_EQ(namesOf(*repo.GetLinkedPerks(unnamed)), qsl({ "Close Quarters" }));
}

TEST_F(HeroRepoTest, IconLookupsSearchHeroPerksThenClassPerksThenTeamPerks)
{
    HeroesData d = smallHeroSet();
    // These two names collide on purpose with a hero perk and an ability. If team perks were
    // searched first, the images would be "team-Grenadier" and "team-Frag".
    d.teamPerks.push_back(teamPerk(QStringLiteral("Grenadier")));
    d.teamPerks.push_back(teamPerk(QStringLiteral("Frag")));
    repo.setData(d);
    struct Case {
        const char* name;
        std::optional<QString> img;
        std::optional<QString> abilityIcon;
    };
    // Veil separates two outcomes: a record that exists without an icon gives an engaged optional
    // holding an empty string, while an unknown name gives nullopt. GetAbilityIcon answers for
    // class perks and abilities only, so Grenadier and Lanternbearers have an image but no ability
    // icon.
    const Case cases[] = {
        { "Grenadier", QStringLiteral("perk-Grenadier"), std::nullopt },
        { "Frag", QStringLiteral("ability-Frag"), QStringLiteral("ability-Frag") },
        { "Steady Hands", QStringLiteral("ability-Steady Hands"), QStringLiteral("ability-Steady Hands") },
        { "Lanternbearers", QStringLiteral("team-Lanternbearers"), std::nullopt },
        { "Veil", QString(), QString() },
        { "grenadier", std::nullopt, std::nullopt },
        { "", std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(repo.GetImgForPerk(QString::fromUtf8(c.name)), c.img) << c.name;
        EXPECT_EQ(repo.GetAbilityIcon(QString::fromUtf8(c.name)), c.abilityIcon) << c.name;
    }
}

TEST_F(HeroRepoTest, LookupsAreExactAndCaseSensitive)
{
    EXPECT_TRUE(repo.GetHeroClass(QStringLiteral("Soldier")));
    EXPECT_FALSE(repo.GetHeroClass(QStringLiteral("soldier")));
    // The trailing space is not trimmed away.
    EXPECT_FALSE(repo.GetHeroClass(QStringLiteral("Soldier ")));
    EXPECT_FALSE(repo.GetHeroPerk(QStringLiteral("close quarters")));
    EXPECT_FALSE(repo.GetClassPerk(QStringLiteral("frag")));
    EXPECT_FALSE(repo.GetTeamPerkPerk(QStringLiteral("Night watch")));
    EXPECT_TRUE(repo.GetHeroes(heroClass(QStringLiteral("Ninja"), {}, {})).empty()) << "a class no hero names";
}

TEST_F(HeroRepoTest, AHeroWithAnUnknownPerkIsLoggedAndTheOthersIndexNormally)
{
    HeroesData d = smallHeroSet();
    // Inserted between Halvard and Brann, so the expected list shows that the hero keeps its place
    // although its perk is missing. The class's perk list simply gains no entry for it.
    d.heroes.insert(
        d.heroes.begin() + 1, hero(QStringLiteral("Lost"), QStringLiteral("Soldier"), QStringLiteral("Gone")));
    // Drops the messages of the fixture's own load, so the check below sees only those of the
    // second one.
    log.clear();
    repo.setData(d);
    EXPECT_TRUE(log.has(QStringLiteral("Unable to Find Perk: Gone (Lost)")));
    EXPECT_EQ(namesOf(repo.GetHeroes(cls("Soldier"))), qsl({ "Halvard", "Lost", "Brann", "Ylva" }));
    EXPECT_EQ(namesOf(repo.GetPerks(cls("Soldier"))), qsl({ "Close Quarters", "Grenadier" }));
}

TEST_F(HeroRepoTest, RepeatedNamesKeepTheFirstRecordAndAreReported)
{
    HeroesData d = smallHeroSet();
    // Each repeated record differs from the first in one field, and that field shows below which
    // record was kept.
    d.perks.push_back(heroPerk(QStringLiteral("Grenadier"), {}, QStringLiteral("second")));
    d.teamPerks.push_back(teamPerk(QStringLiteral("Night Watch"), QStringLiteral("Other text.")));
    // Index 1 is Constructor while the first Steady Hands belongs to Soldier, so a repeat is
    // noticed across classes. Flare also stands in both classes, but with equal fields, and is not
    // reported.
    d.classes[1].perks.push_back(classPerk(QStringLiteral("Steady Hands"), QStringLiteral("other icon")));
    log.clear();
    repo.setData(d);
    EXPECT_EQ(repo.GetHeroPerk(QStringLiteral("Grenadier"))->img, QStringLiteral("perk-Grenadier"));
    EXPECT_EQ(repo.GetTeamPerkPerk(QStringLiteral("Night Watch"))->desc, QStringLiteral("Team effect."));
    EXPECT_EQ(repo.GetClassPerk(QStringLiteral("Steady Hands"))->img, QStringLiteral("ability-Steady Hands"));
    EXPECT_TRUE(log.contains(QStringLiteral("Repeated hero perk name, the first one is kept: Grenadier")));
    EXPECT_TRUE(log.contains(QStringLiteral("Repeated team perk name, the first one is kept: Night Watch")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("Repeated class perk or ability name, the first one is kept: Steady Hands")));
    EXPECT_FALSE(log.contains(QStringLiteral("kept: Flare"))) << "an ability two classes share is one record";
}

TEST_F(HeroRepoTest, ASecondSetReplacesEveryLookupWhileHeldRecordsStayValid)
{
    // Both must be taken before setData below, since they stand for callers still holding results
    // of the old set.
    const RecordPtr<HeroV2> held = repo.GetHeroes(cls("Soldier")).front();
    const HeroList grenadiers = repo.GetHeroesWithPerk(perk("Grenadier"));

    HeroesData next;
    next.perks = { heroPerk(QStringLiteral("Undertow"), QStringLiteral("Tide")) };
    next.classes = { heroClass(QStringLiteral("Ninja"), {}, { classPerk(QStringLiteral("Tide")) }) };
    // Sigrun names Night Watch, but this set has no team perk records. GetTeamPerkPerk therefore
    // finds nothing, while GetHeroesWithTeamPerk still finds her by the name she carries.
    next.heroes = { hero(QStringLiteral("Sigrun"), QStringLiteral("Ninja"), QStringLiteral("Undertow"),
        QStringLiteral("Night Watch"), { QStringLiteral("Tide") }) };
    repo.setData(next);

    EXPECT_FALSE(repo.GetHeroClass(QStringLiteral("Soldier")));
    // Uses a freshly built class because cls("Soldier") would dereference an empty result now.
    EXPECT_TRUE(repo.GetHeroes(heroClass(QStringLiteral("Soldier"), {}, {})).empty());
    EXPECT_TRUE(repo.GetPerks(heroClass(QStringLiteral("Soldier"), {}, {})).empty());
    EXPECT_FALSE(repo.GetHeroPerk(QStringLiteral("Grenadier")));
    EXPECT_FALSE(repo.GetClassPerk(QStringLiteral("Frag")));
    EXPECT_FALSE(repo.GetTeamPerkPerk(QStringLiteral("Night Watch")));
    EXPECT_FALSE(repo.GetLinkedPerks(classPerk(QStringLiteral("Frag"))).has_value());
    EXPECT_TRUE(repo.GetHeroesWithPerk(heroPerk(QStringLiteral("Grenadier"))).empty());
    EXPECT_TRUE(repo.GetHeroesWithTeamPerk(QStringLiteral("Lanternbearers")).empty());
    EXPECT_TRUE(repo.searchHeroes(QStringLiteral("halvard")).empty());
    EXPECT_EQ(namesOf(repo.GetHeroesWithTeamPerk(QStringLiteral("Night Watch"))), qsl({ "Sigrun" }));

    EXPECT_EQ(held->name, QStringLiteral("Halvard")) << "a record held from the first set is still whole";
    EXPECT_EQ(namesOf(grenadiers), qsl({ "Halvard", "Ylva", "Greta" }));
}

TEST_F(HeroRepoTest, SearchMatchesLowerCasedNamesAndPerksOfHeroesAndTheTextsOfPerks)
{
    struct Case {
        const char* query;
        QStringList heroes;
        QStringList perks;
    };
    // Queries are written in lower case to match the lower-cased texts. "ar" finds Brann through
    // his perk Close Quarters, and "commander" finds no hero because the hero search covers the
    // perk's name but not its descriptions. "quarters standard" matches because both words stand
    // in one description.
    const Case cases[] = {
        { "gr", qsl({ "Halvard", "Ylva", "Greta" }), qsl({ "Grenadier" }) }, // by perk and by name
        { "greta", qsl({ "Greta" }), {} },
        { "ar", qsl({ "Halvard", "Brann", "Oskar" }), // "standard" is in every perk's text
            qsl({ "Grenadier", "Bootquake", "Close Quarters", "Lantern Chain", "Quiet Hands" }) },
        { "commander", {}, qsl({ "Grenadier", "Bootquake", "Close Quarters", "Lantern Chain", "Quiet Hands" }) },
        { "n c", qsl({ "Oskar" }), qsl({ "Lantern Chain" }) },
        { "quarters standard", {}, qsl({ "Close Quarters" }) },
        { "dien", {}, {} }, // every pair of it is in "grenadier", the whole is not
        { "halvardgrenadier", {}, {} }, // never across two fields
        { "x", {}, {} },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesOf(repo.searchHeroes(QString::fromUtf8(c.query))), c.heroes) << c.query;
        EXPECT_EQ(namesOf(repo.searchPerks(QString::fromUtf8(c.query))), c.perks) << c.query;
    }
}

TEST(SubstringIndexTest, FindsSubstringsOfEveryFieldIncludingNonAsciiAndPunctuation)
{
    SubstringIndex index(2);
    // Entries are numbered from 0 in the order they are added, and find answers with those
    // numbers. Mixed case here against lower-case queries shows that the index folds case, also
    // for letters such as Æ and Ü.
    index.add({ QStringLiteral("Reaper's Due"), QStringLiteral("Ærø Ünïcode") });
    index.add({ QStringLiteral("Reapers Due"), QString() });
    index.add({ QStringLiteral("REAPER-DUE"), QStringLiteral("x") });
    struct Case {
        const char* query;
        std::vector<int> expected;
    };
    // The three similar names differ only around the "r", so "'s", "rs" and "r-d" each pick out
    // one entry and punctuation must be kept. An empty query matches all entries, and a query that
    // runs on past an entry's text matches none.
    const Case cases[] = {
        { "reaper", { 0, 1, 2 } },
        { "'s", { 0 } },
        { "rs", { 1 } },
        { "r-d", { 2 } },
        { "ærø", { 0 } },
        { "ünï", { 0 } },
        { "", { 0, 1, 2 } },
        { "x", { 2 } },
        { "reaper's due and more", {} },
    };
    // The same cases run before and after finish(), which must not change an answer. The false
    // pass has to come first, as the layout is made only once, on the second pass.
    for (const bool laidOut : { false, true }) {
        if (laidOut) {
            index.finish();
        }
        for (const Case& c : cases) {
            EXPECT_EQ(index.find(QString::fromUtf8(c.query)), c.expected) << c.query << (laidOut ? " laid out" : "");
        }
    }
    // Added after finish(), the entry gets the next number, 3, and is found without another
    // finish().
    index.add({ QStringLiteral("Late Reaper") });
    EXPECT_EQ(index.find(QStringLiteral("reaper")), (std::vector<int> { 0, 1, 2, 3 })) << "an entry after the layout";
}

TEST(HeroKeysTest, KeysJoinNameRarityInDecimalAndKind)
{
    // Only the name is ever set on this record: the rarity in the key comes from the argument, not
    // from the hero's own rarities. Rarity 12 gives "_R-12" and 0 gives "_R-0", without padding,
    // and the apostrophe and space in a name go into the key unchanged.
    HeroV2 h;
    struct Case {
        const char* name;
        int rarity;
        const char* owned;
        const char* booked;
    };
    const Case cases[] = {
        { "Ranger", 3, "Ranger_R-3_OWNED", "Ranger_R-3_BOOKED" },
        { "Ranger", 5, "Ranger_R-5_OWNED", "Ranger_R-5_BOOKED" },
        { "Ranger", 0, "Ranger_R-0_OWNED", "Ranger_R-0_BOOKED" },
        { "Reaper's Due", 12, "Reaper's Due_R-12_OWNED", "Reaper's Due_R-12_BOOKED" },
    };
    for (const Case& c : cases) {
        h.name = QString::fromUtf8(c.name);
        EXPECT_EQ(h.getOwnedKey(c.rarity), QString::fromUtf8(c.owned));
        EXPECT_EQ(h.getBookedKey(c.rarity), QString::fromUtf8(c.booked));
    }
}
