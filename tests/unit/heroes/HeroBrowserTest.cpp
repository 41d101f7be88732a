/*
 * Follows taps through the hero browser and checks which panel opens, with which title, cards and
 * height. Many paths end in the same match step, where several heroes open the hero list, one
 * opens its detail and none opens nothing. Cards made on their own check the size and icon rules,
 * and cards inside a list also show how their origin decides whether a tap leads to one class, to
 * every class or nowhere. The status strip is checked last, against ticks that change while it is
 * shown.
 */
#include "pve/heroes/HeroInfoPanelScript.h"
#include "pve/heroes/HeroSubClassInfoScript.h"
#include "pve/heroes/TacticalBonusInfoScript.h"
#include "unit/heroes/HeroBrowserFixture.h"

using namespace lantern;
using namespace lantern::test;

namespace {

HeroInfoPanelScript* classCard(HeroBrowser& browser, int i)
{
    return browser.classList()->cards().cardAt<HeroInfoPanelScript>(i);
}

// Reads the hero names from the rows in their order, so one comparison covers both the filter and
// the order.
QStringList heroRows(const SubClassListScript& list)
{
    QStringList out;
    for (const auto* row : list.cards().cardsOf<HeroSubClassInfoScript>()) {
        out << row->hero()->name;
    }
    return out;
}

} // namespace

TEST_F(HeroBrowserTest, TheMatchStepOpensOneHeroItsDetailSeveralTheListAndNoneNothing)
{
    struct Case {
        QStringList heroes;
        QStringList open;
        const char* title;
    };
    const Case cases[] = {
        { {}, {}, "" },
        { qsl({ "Greta" }), qsl({ "HeroDetail" }), "Greta" },
        { qsl({ "Brann", "Oskar" }), qsl({ "HeroList" }), "Match Heroes" },
    };
    for (const Case& c : cases) {
        // Panels stay open between cases, so without this a panel from the case before would be
        // counted as opened by this one.
        closeAll();
        HeroList heroes;
        for (const QString& name : c.heroes) {
            heroes.push_back(heroNamed(name.toUtf8().constData()));
        }
        // The second argument is only the start of the list's title, which becomes "Match Heroes".
        // With one hero it goes unused, as the detail panel is titled with the hero's name.
        browser.openMatches(heroes, QStringLiteral("Match"));
        EXPECT_EQ(openPanels(), c.open) << c.heroes.join(QLatin1Char(',')).toStdString();
        if (c.heroes.size() == 1) {
            EXPECT_EQ(browser.heroDetail()->title(), QString::fromUtf8(c.title));
        } else if (c.heroes.size() > 1) {
            EXPECT_EQ(browser.heroList()->title(), QString::fromUtf8(c.title));
            EXPECT_EQ(heroRows(*browser.heroList()), c.heroes);
        }
    }
}

TEST_F(HeroBrowserTest, TheClassListIsBuiltOnceWithOneCardPerClassInDataOrder)
{
    browser.classList()->initAndShow();
    EXPECT_TRUE(browser.classList()->initDone());
    EXPECT_TRUE(browser.classList()->isOpen());
    ASSERT_EQ(browser.classList()->cards().count(), 2);
    EXPECT_EQ(classCard(browser, 0)->name(), QStringLiteral("Soldier"));
    EXPECT_EQ(classCard(browser, 1)->name(), QStringLiteral("Constructor"));
    // The portrait is picked at random among the heroes of the class, so any of the three Soldiers
    // will do.
    EXPECT_TRUE(
        qsl({ "hero:hero-Halvard", "hero:hero-Brann", "hero:hero-Ylva" }).contains(classCard(browser, 0)->portrait()));
    EXPECT_DOUBLE_EQ(browser.classList()->contentHeight(),
        SizeHelper::CalculateHeight(HeroListScript::kCardHeight, 2, HeroListScript::kLayout, 0));

    HeroInfoPanelScript* first = classCard(browser, 0);
    HeroesData next = smallHeroSet();
    // The reloaded set has one class less. If the list were rebuilt, the count would drop to 1,
    // and the card pointer compared below would not have to be the same.
    next.classes.pop_back();
    repo.setData(next);
    browser.classList()->panel()->close();
    browser.classList()->initAndShow();
    EXPECT_EQ(browser.classList()->cards().count(), 2) << "a reload does not rebuild the class list";
    EXPECT_EQ(classCard(browser, 0), first);
    EXPECT_TRUE(browser.classList()->isOpen());
}

TEST_F(HeroBrowserTest, AClassListOpenedBeforeTheDataIsBuiltWhenTheDataIsThere)
{
    repo.setData({});
    // Opening without data must leave initDone false. Were it set here, the build-once rule would
    // keep the list empty for good, even after the data arrives.
    browser.classList()->initAndShow();
    EXPECT_FALSE(browser.classList()->initDone());
    EXPECT_EQ(browser.classList()->cards().count(), 0);
    repo.setData(smallHeroSet());
    browser.classList()->initAndShow();
    EXPECT_TRUE(browser.classList()->initDone());
    EXPECT_EQ(browser.classList()->cards().count(), 2);
}

TEST_F(HeroBrowserTest, AClassCardShowsItsOnlyHeroAndItsInfoHeroesAndClassPerks)
{
    HeroesData d = smallHeroSet();
    d.heroes.erase(d.heroes.begin() + 3); // Greta: Oskar is the one Constructor left
    repo.setData(d);
    browser.classList()->initAndShow();
    // With a single hero in the class the random portrait has just one possible result. Showing
    // the heroes still opens the list with its one row, so this button does not go through the
    // match step, which would open the detail.
    HeroInfoPanelScript* constructor = classCard(browser, 1);
    EXPECT_EQ(constructor->portrait(), QStringLiteral("hero:hero-Oskar"));

    constructor->showHeroes();
    EXPECT_EQ(browser.heroList()->title(), QStringLiteral("Constructor Heroes"));
    EXPECT_EQ(heroRows(*browser.heroList()), qsl({ "Oskar" }));

    constructor->showInfo();
    EXPECT_EQ(shell.infoDialog().title(), QStringLiteral("Constructor Info"));
    EXPECT_EQ(shell.infoDialog().text(), QStringLiteral("Constructor description"));

    constructor->showClassPerks();
    EXPECT_TRUE(browser.classPerkList()->isOpen());
    EXPECT_EQ(browser.classPerkList()->title(), QStringLiteral("Constructor Class Perks"));
}

TEST_F(HeroBrowserTest, AClassCardsPerkListLeadsToThatClassesHeroesWithThePerk)
{
    browser.classList()->initAndShow();
    HeroInfoPanelScript* soldier = classCard(browser, 0);
    soldier->showPerks();
    AbilitiesListScript& list = *browser.perkList();
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(list.title(), QStringLiteral("Soldier Hero Perks"));
    // Close Quarters comes first here, although Grenadier is the first entry of repo.perks(), so
    // the order of a class's perks is not that of the data.
    EXPECT_EQ(cardTitles<AbilityInfoScript>(list), qsl({ "Close Quarters", "Grenadier" }));
    // The parent is what ties a perk card to its class. The taps below use it to leave out Greta,
    // who has Grenadier but is a Constructor.
    for (const auto* card : list.cards().cardsOf<AbilityInfoScript>()) {
        EXPECT_EQ(card->parentScript(), soldier);
    }
    // 60 for the list plus 400 and a gap of 25 for each card: 60 + 425 * 2 = 910.
    EXPECT_DOUBLE_EQ(list.contentHeight(), 60 + (400 + 25) * 2);

    list.cards().cardAt<AbilityInfoScript>(1)->clicked(); // Grenadier: two Soldiers (Greta is a Constructor)
    EXPECT_EQ(browser.heroList()->title(), QStringLiteral("Grenadier Heroes"));
    EXPECT_EQ(heroRows(*browser.heroList()), qsl({ "Halvard", "Ylva" }));

    list.cards().cardAt<AbilityInfoScript>(0)->clicked(); // Close Quarters: Brann alone
    EXPECT_TRUE(browser.heroDetail()->isOpen());
    EXPECT_EQ(browser.heroDetail()->hero()->name, QStringLiteral("Brann"));
}

TEST_F(HeroBrowserTest, APerkCardWithoutAClassCardListsHeroesOfEveryClass)
{
    // A null parent means no class filter, so Grenadier now brings Greta as well.
    browser.openPerkList(repo.perks(), QStringLiteral("All"), nullptr);
    browser.perkList()->cards().cardAt<AbilityInfoScript>(0)->clicked(); // Grenadier
    EXPECT_EQ(heroRows(*browser.heroList()), qsl({ "Halvard", "Ylva", "Greta" }));
    closeAll();
    // The perk list was closed by the line before, yet its cards still respond. No hero has
    // Bootquake, so the match step opens nothing and no panel is left open.
    browser.perkList()->cards().cardAt<AbilityInfoScript>(1)->clicked(); // Bootquake: nobody
    EXPECT_TRUE(openPanels().isEmpty());
}

TEST_F(HeroBrowserTest, HeroPerkCardsHighlightTheCommanderTextAndSizeByBothTexts)
{
    struct Case {
        int standard;
        int commander;
        double height;
    };
    // Each text measures 200 below 50 visible characters, 300 below 150, 400 below 200, else 500.
    const Case cases[] = { { 49, 49, 400 }, { 50, 149, 600 }, { 150, 199, 800 }, { 199, 200, 900 }, { 10, 600, 700 } };
    // The card is as high as both measures together: 49 and 49 characters give 200 + 200 = 400,
    // while 199 and 200 fall into different steps and give 400 + 500 = 900. The two text boxes
    // share 100 less than that.
    for (const Case& c : cases) {
        HeroPerkV2 p = heroPerk(QStringLiteral("Sized"));
        p.standardDesc = QString(c.standard, QLatin1Char('s'));
        // Tags must not count as visible characters. With 49 letters the string is 56 long, yet it
        // still measures 200; counted with its tags it would reach the 300 step.
        p.commanderDesc = QStringLiteral("<b>") + QString(c.commander, QLatin1Char('c')) + QStringLiteral("</b>");
        AbilityInfoScript card(ctx);
        EXPECT_DOUBLE_EQ(card.init(std::make_shared<const HeroPerkV2>(p), nullptr), c.height);
        EXPECT_DOUBLE_EQ(card.height(), c.height);
        EXPECT_DOUBLE_EQ(card.standardHeight() + card.commanderHeight(), c.height - 100);
        EXPECT_DOUBLE_EQ(card.width(), 1050);
        EXPECT_EQ(
            card.commanderText(), QStringLiteral("<color=#fae469>") + p.commanderDesc + QStringLiteral("</color>"));
        EXPECT_EQ(card.standardText(), p.standardDesc);
    }
}

TEST_F(HeroBrowserTest, TheLinkedAbilityIconIsHiddenAndLoggedWhenTheAbilityHasNone)
{
    struct Case {
        const char* linked;
        const char* icon; // empty: hidden
        bool logged;
    };
    const Case cases[] = {
        { "Frag", "perk:ability-Frag", false },
        { "Lanternbearers", "perk:team-Lanternbearers", false }, // any name the icon lookup knows
        { "", "", false },
        { "Veil", "", true }, // an ability whose icon is empty
        { "Nowhere", "", true },
    };
    // An empty link is normal and hides the icon quietly, while a link that leads to no icon hides
    // it and is logged. Both card types go through the same cases, so a logged name must appear
    // twice, once from each card.
    for (const Case& c : cases) {
        // Clears the lines of the case before, so that the count further down covers these two
        // cards only.
        log.clear();
        AbilityInfoScript perkCard(ctx);
        perkCard.init(
            std::make_shared<const HeroPerkV2>(heroPerk(QStringLiteral("P"), QString::fromUtf8(c.linked))), nullptr);
        TeamPerkInfoScript teamCard(ctx);
        teamCard.initTeamPerk(
            std::make_shared<const TeamPerk>(teamPerk(QStringLiteral("T"), {}, {}, QString::fromUtf8(c.linked))),
            nullptr, false);
        for (const auto& [visible, icon] : { std::pair { perkCard.linkedIconVisible(), perkCard.linkedIcon() },
                 std::pair { teamCard.linkedIconVisible(), teamCard.linkedIcon() } }) {
            EXPECT_EQ(visible, *c.icon != 0) << c.linked;
            EXPECT_EQ(icon, QString::fromUtf8(c.icon)) << c.linked;
        }
        EXPECT_EQ(log.countOf(QStringLiteral("Unable to find Ability Icon: ") + QString::fromUtf8(c.linked)),
            c.logged ? 2 : 0)
            << c.linked;
        EXPECT_EQ(perkCard.icon(), QStringLiteral("perk:perk-P")) << "the card itself is shown";
    }
}

TEST_F(HeroBrowserTest, TeamPerkCardsSizeByTheTextsTheyShow)
{
    struct Case {
        int desc;
        int source;
        bool showSource;
        double height;
    };
    const Case cases[] = {
        { 49, 0, false, 250 },
        { 49, 1, true, 350 },
        { 149, 1, true, 450 }, // the source counts where it is shown
        { 149, 1, false, 350 },
        { 150, 30, false, 450 },
        { 199, 0, true, 450 },
        { 199, 1, true, 550 },
        { 400, 0, false, 550 },
    };
    // Height is the text measure plus 50, taken from the characters of the description and the
    // shown source without the "Source: " label. So 199 + 0 measures 400 and gives 450, although
    // the label would bring the text past 200, and 199 + 1 reaches the next step and gives 550.
    for (const Case& c : cases) {
        const TeamPerk perk
            = teamPerk(QStringLiteral("T"), QString(c.desc, QLatin1Char('d')), QString(c.source, QLatin1Char('s')));
        TeamPerkInfoScript card(ctx);
        EXPECT_DOUBLE_EQ(card.initTeamPerk(std::make_shared<const TeamPerk>(perk), nullptr, c.showSource), c.height)
            << c.desc << "+" << c.source;
        EXPECT_EQ(card.text(), c.showSource ? perk.desc + QStringLiteral("<br>Source: ") + perk.source : perk.desc);
    }
}

TEST_F(HeroBrowserTest, TheTeamPerkListShowsSourcesAndLeadsToTheHeroesOfEveryClass)
{
    AbilitiesListScript& list = *browser.perkList();
    list.initTeamPerkList();
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(list.title(), QStringLiteral("Team Perks"));
    EXPECT_EQ(cardTitles<TeamPerkInfoScript>(list), qsl({ "Lanternbearers", "Night Watch" }));
    EXPECT_EQ(list.cards().cardAt<TeamPerkInfoScript>(0)->text(), QStringLiteral("Team effect.<br>Source: Quest"));
    // Both cards are short, 200 + 50 each, so the list is 60 + 275 * 2 = 610 high.
    EXPECT_DOUBLE_EQ(list.contentHeight(), 60 + (250 + 25) * 2);

    list.cards().cardAt<TeamPerkInfoScript>(0)->clicked();
    EXPECT_TRUE(log.has(QStringLiteral("Team Perk Heroes: 2")));
    EXPECT_EQ(browser.heroList()->title(), QStringLiteral("Lanternbearers Heroes"));
    EXPECT_EQ(heroRows(*browser.heroList()), qsl({ "Brann", "Greta" }));

    // Night Watch belongs to Ylva alone, so the match step goes straight to her detail. That also
    // fills the team perk card used further down.
    list.cards().cardAt<TeamPerkInfoScript>(1)->clicked();
    EXPECT_EQ(browser.heroDetail()->hero()->name, QStringLiteral("Ylva"));

    closeAll();
    // The panel is closed but its card is still there. Unlike the same perk in the list it must
    // not open anything, so the set of open panels stays empty.
    browser.heroDetail()->teamPerkCard()->clicked(); // outside the list a team perk leads nowhere
    EXPECT_TRUE(openPanels().isEmpty());
}

TEST_F(HeroBrowserTest, TheClassPerkListShowsPerksThenAbilitiesWithTheirRequirementLines)
{
    browser.openClassPerks(cls("Soldier"));
    ClassPerkListScript& list = *browser.classPerkList();
    EXPECT_EQ(list.title(), QStringLiteral("Soldier Class Perks"));
    const auto cards = list.cards().cardsOf<TacticalBonusInfoScript>();
    // The class perk comes first and the abilities follow. The tests below pick cards by these
    // positions: Frag is 1 and Flare is 3.
    EXPECT_EQ(cardTitles<TacticalBonusInfoScript>(list), qsl({ "Steady Hands", "Frag", "Stomp", "Flare", "Cry" }));
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(cards[0]->requirement(), QStringLiteral("All heroes of the class have this perk."));
    EXPECT_EQ(cards[1]->requirement(), QStringLiteral("<b>Energy cost: 30   Cooldown: 12 s</b>"));
    QList<bool> related;
    for (const auto* card : cards) {
        // This flag marks cards made by the class perk list; their taps lead on to heroes, while
        // those of the detail panel do not.
        EXPECT_TRUE(card->classListInvoker());
        EXPECT_DOUBLE_EQ(card->height(), SizeHelper::MeasureText(card->text()) + 100);
        EXPECT_DOUBLE_EQ(card->width(), 1010);
        related << card->relatedVisible();
    }
    EXPECT_EQ(related, (QList<bool> { false, true, true, true, false }));
    // 200 for the list plus 300 for each of the five cards, 1700 in all. A short text measures
    // 200, and the card adds 100.
    EXPECT_DOUBLE_EQ(list.contentHeight(), 200 + 300 * 5);
}

TEST_F(HeroBrowserTest, AClassPerkListCardLeadsToThatClassesHeroesWithTheAbility)
{
    struct Case {
        const char* cls;
        int card;
        QStringList open;
        QStringList heroes;
    };
    // Flare is known to both classes but sits at a different position in each. The same ability
    // must give Brann and Ylva for the Soldier and Greta and Oskar for the Constructor, so the
    // class of the opened list has to act as a filter.
    const Case cases[] = {
        { "Soldier", 3, qsl({ "HeroClassPerkList", "HeroList" }), qsl({ "Brann", "Ylva" }) }, // Flare
        { "Constructor", 1, qsl({ "HeroClassPerkList", "HeroList" }), qsl({ "Greta", "Oskar" }) }, // Flare
        { "Soldier", 0, qsl({ "HeroClassPerkList" }), {} }, // a class perk no hero names
    };
    for (const Case& c : cases) {
        closeAll();
        browser.openClassPerks(cls(c.cls));
        browser.classPerkList()->cards().cardAt<TacticalBonusInfoScript>(c.card)->clicked();
        EXPECT_EQ(openPanels(), c.open) << c.cls << c.card;
        // The hero list is read only where the case opens it; for the class perk no hero names, it
        // stays closed and has no result of its own.
        if (!c.heroes.isEmpty()) {
            EXPECT_EQ(heroRows(*browser.heroList()), c.heroes);
            EXPECT_EQ(browser.heroList()->title(), QStringLiteral("Flare Heroes"));
        }
    }
}

TEST_F(HeroBrowserTest, RelatedPerksOpenThePerkListForEveryClass)
{
    browser.openClassPerks(cls("Soldier"));
    browser.classPerkList()->cards().cardAt<TacticalBonusInfoScript>(1)->ShowRelatedPerks(); // Frag
    // The perk list is named first only because openPanels() has a fixed order. The class perk
    // list it was opened from stays open, unlike the detail panel in the same situation.
    EXPECT_EQ(openPanels(), qsl({ "HeroPerkList", "HeroClassPerkList" }));
    EXPECT_EQ(browser.perkList()->title(), QStringLiteral("Frag Perks"));
    EXPECT_EQ(cardTitles<AbilityInfoScript>(*browser.perkList()), qsl({ "Grenadier" }));
    // Without a parent card, a tap on Grenadier here would list heroes of every class, not only
    // Soldiers.
    EXPECT_EQ(browser.perkList()->cards().cardAt<AbilityInfoScript>(0)->parentScript(), nullptr);
}

TEST_F(HeroBrowserTest, TheDetailPanelShowsTheClassPerksTheHerosAbilitiesAndItsPerks)
{
    browser.openHeroDetail(heroNamed("Brann"));
    SubClassInfoPanelScript& detail = *browser.heroDetail();
    EXPECT_TRUE(detail.isOpen());
    EXPECT_EQ(detail.title(), QStringLiteral("Brann"));
    EXPECT_EQ(detail.portrait(), QStringLiteral("hero:hero-Brann"));
    EXPECT_EQ(detail.description(), QStringLiteral("Class: Soldier<br>Source: Weekly Store"));
    // The class perk leads, then the hero's abilities in the hero's own order, so Flare comes
    // before Frag here but after it in the class list.
    EXPECT_EQ(cardTitles<TacticalBonusInfoScript>(detail), qsl({ "Steady Hands", "Flare", "Frag", "Cry" }));
    // 180 for the section plus 300 for each of the four cards gives 1380, the figure that returns
    // in the total height below.
    EXPECT_DOUBLE_EQ(detail.perkSectionHeight(), 180 + 300 * 4);
    EXPECT_EQ(detail.heroPerkCard()->title(), QStringLiteral("Close Quarters"));
    EXPECT_EQ(detail.heroPerkCard()->parentScript(), nullptr);
    EXPECT_TRUE(detail.teamPerkVisible());
    EXPECT_EQ(detail.teamPerkCard()->text(), QStringLiteral("Team effect.")) << "no source in the detail panel";
    EXPECT_EQ(detail.statusBar()->count(), 2);
    // Margins 30 + 60, four children with 25 between, all visible.
    EXPECT_DOUBLE_EQ(detail.contentHeight(), 30 + 60 + 25 * 4 + 520 + 1380 + 400 + 250);

    detail.cards().cardAt<TacticalBonusInfoScript>(1)->clicked(); // no hero list from the detail panel
    EXPECT_EQ(openPanels(), qsl({ "HeroDetail" }));
    // The tap ends in the match step, which finds Brann alone and opens the detail panel that
    // holds the tapped card. The card must survive being filled again while its own click is still
    // running.
    detail.heroPerkCard()->clicked(); // Close Quarters is Brann's alone: the panel refills its own card
    EXPECT_EQ(detail.hero()->name, QStringLiteral("Brann"));
    EXPECT_EQ(detail.heroPerkCard()->title(), QStringLiteral("Close Quarters"));

    // The same panel is reused for the next hero, so Brann's team perk card has to be hidden, not
    // just left unfilled. Its 250 leaves the height, but all four gaps of 25 stay: 2740 becomes
    // 2490.
    browser.openHeroDetail(heroNamed("Halvard"));
    EXPECT_FALSE(detail.teamPerkVisible());
    EXPECT_EQ(cardTitles<TacticalBonusInfoScript>(detail), qsl({ "Steady Hands", "Frag", "Stomp", "Cry" }));
    EXPECT_DOUBLE_EQ(detail.contentHeight(), 30 + 60 + 25 * 4 + 520 + 1380 + 400) << "the hidden team perk is left out";
}

TEST_F(HeroBrowserTest, RelatedPerksFromTheDetailPanelCloseItSoTheListShows)
{
    browser.openHeroDetail(heroNamed("Brann"));
    // Position 1 is Flare for Brann, and Lantern Chain is the perk that links to it. The detail
    // panel must be gone from the open panels afterwards, or it would cover the perk list.
    browser.heroDetail()->cards().cardAt<TacticalBonusInfoScript>(1)->ShowRelatedPerks(); // Flare
    EXPECT_EQ(openPanels(), qsl({ "HeroPerkList" }));
    EXPECT_EQ(browser.perkList()->title(), QStringLiteral("Flare Perks"));
    EXPECT_EQ(cardTitles<AbilityInfoScript>(*browser.perkList()), qsl({ "Lantern Chain" }));
}

TEST_F(HeroBrowserTest, ADetailPanelLeavesOutRecordsADownloadedSetDoesNotHold)
{
    HeroesData d = smallHeroSet();
    // Class, perk, team perk and the second ability all name records that the set does not have.
    // Each missing one is dropped by itself, so the panel still opens and shows Frag, the one
    // record that exists.
    d.heroes.push_back(hero(QStringLiteral("Stray"), QStringLiteral("Ninja"), QStringLiteral("Gone"),
        QStringLiteral("Lost Team"), { QStringLiteral("Frag"), QStringLiteral("Nothing") }));
    repo.setData(d);
    browser.openHeroDetail(heroNamed("Stray"));
    SubClassInfoPanelScript& detail = *browser.heroDetail();
    EXPECT_TRUE(detail.isOpen());
    EXPECT_EQ(cardTitles<TacticalBonusInfoScript>(detail), qsl({ "Frag" }));
    EXPECT_FALSE(detail.heroPerkVisible());
    EXPECT_FALSE(detail.teamPerkVisible());
    EXPECT_TRUE(log.contains(QStringLiteral("No hero class named Ninja")));
    EXPECT_TRUE(log.contains(QStringLiteral("No ability named Nothing")));
}

TEST_F(HeroBrowserTest, HeroRowsShowPerkAbilitiesAndTeamPerkOrWidenThePerkWithoutOne)
{
    HeroesData d = smallHeroSet();
    // Brann is changed before setData, because the rows are built from what the repository holds.
    // He keeps three icons below in spite of his fourth ability.
    d.heroes[1].abilities.push_back(QStringLiteral("Stomp")); // a fourth ability is not shown
    repo.setData(d);
    browser.openHeroList(repo.heroes(), QStringLiteral("All"));
    const auto rows = browser.heroList()->cards().cardsOf<HeroSubClassInfoScript>();
    ASSERT_EQ(rows.size(), 5u);
    const HeroSubClassInfoScript& halvard = *rows[0];
    EXPECT_EQ(halvard.title(), QStringLiteral("Halvard"));
    EXPECT_EQ(halvard.icon(), QStringLiteral("hero:hero-Halvard"));
    EXPECT_EQ(halvard.perkName(), QStringLiteral("Grenadier"));
    EXPECT_EQ(halvard.perkIcon(), QStringLiteral("perk:perk-Grenadier"));
    EXPECT_EQ(halvard.abilityIcons(), qsl({ "perk:ability-Frag", "perk:ability-Stomp", "perk:ability-Cry" }));
    EXPECT_FALSE(halvard.teamPerkVisible());
    // Without a team perk the perk box takes the whole width of 450. Brann has one, so his perk
    // box shrinks to 300 to leave room beside it.
    EXPECT_DOUBLE_EQ(halvard.perkBoxWidth(), 450);
    EXPECT_DOUBLE_EQ(halvard.perkBoxHeight(), 64);

    const HeroSubClassInfoScript& brann = *rows[1];
    EXPECT_EQ(brann.abilityIcons().size(), 3);
    EXPECT_TRUE(brann.teamPerkVisible());
    EXPECT_EQ(brann.teamPerkName(), QStringLiteral("Lanternbearers"));
    EXPECT_EQ(brann.teamPerkIcon(), QStringLiteral("perk:team-Lanternbearers"));
    EXPECT_DOUBLE_EQ(brann.perkBoxWidth(), 300);

    // An ability without an icon keeps its place in the row and shows the fallback picture, so the
    // icons still line up with the abilities.
    EXPECT_EQ(rows[4]->abilityIcons().last(), QStringLiteral("perk:NA")) << "Oskar's Veil has no icon";
    // Besides the rows the height holds 30 + 30 + 20 * 5 + 100 = 260.
    EXPECT_DOUBLE_EQ(
        browser.heroList()->contentHeight(), HeroSubClassInfoScript::kRowHeight * 5 + 30 + 30 + 20 * 5 + 100);

    rows[2]->clicked();
    EXPECT_EQ(browser.heroDetail()->hero()->name, QStringLiteral("Ylva"));
}

TEST_F(HeroBrowserTest, StatusStripsShowTheTicksPerRarityAndFollowChanges)
{
    const auto halvard = heroNamed("Halvard");
    // Set before the strip exists, so this tick is read by loadValues; the booking made further
    // down has to reach a strip that is already loaded.
    ticks.setOwned(*halvard, 3, true);
    CBStatusBarScript strip(ticks, visuals);
    strip.loadValues(halvard);
    ASSERT_EQ(strip.count(), 2);
    EXPECT_EQ(strip.chips()[0].rarity, 3);
    EXPECT_EQ(strip.chips()[0].color, visuals.rarityColor(3));
    EXPECT_TRUE(strip.chips()[0].owned);
    EXPECT_FALSE(strip.chips()[0].booked);
    EXPECT_EQ(strip.chips()[0].label, QStringLiteral("R3: owned, not booked"));
    EXPECT_FALSE(strip.chips()[1].owned);

    // Written straight to the preferences, past the tick store, as only that way can a value other
    // than 0 or 1 get in. The second chip must read the 2 as not booked.
    prefs->setInt(halvard->getBookedKey(4), 2); // only exactly 1 counts
    ticks.setBooked(*halvard, 3, true);
    EXPECT_TRUE(strip.chips()[0].booked) << "a tick made elsewhere shows at once";
    EXPECT_FALSE(strip.chips()[1].booked);
}
