// The collection-book summary: what each kind of row counts, the cell texts and the complete
// rule, and which items a cell's drill-down opens.
#include "app/DialogPanelScript.h"
#include "app/Shell.h"
#include "app/widgets/ColorResolveScript.h"
#include "platform/PrefStore.h"
#include "pve/collection/CBSummaryScript.h"
#include "pve/collection/MyMythicLeadsListScript.h"
#include "root/App.h"
#include "support/TestEnv.h"

using namespace lantern;

namespace {

// The second field is true for heroes and traps and false for weapons. It goes with the stored
// keys: a hero's booked flag carries the rarity, as in Only_R-3_BOOKED, while a weapon's has just
// the id, as in p1_BOOKED. An item can therefore be booked at one rarity and missing at another.
BookItem hero(const char* name, std::vector<int> rarities, bool unique = false)
{
    return { QString::fromLatin1(name), true, std::move(rarities), unique, {} };
}
BookItem trap(const char* title, const char* type, std::vector<int> rarities)
{
    return { QString::fromLatin1(title), true, std::move(rarities), false, QString::fromLatin1(type) };
}
BookItem weapon(const char* id, int rarity, bool unique = false)
{
    return { QString::fromLatin1(id), false, { rarity }, unique, {} };
}

// What one drill-down asked for. The filter starts at -2, a value no opener passes in these tests,
// because a sum cell already uses -1 and a weapon drill-down has no filter at all.
struct Opened {
    QString kind;
    QStringList ids;
    QString title;
    int filter = -2;
};

} // namespace

class CBSummaryTest : public lantern::test::LanternTest {
protected:
    // The order of these members matters: squads is built from colors and summary from squads, and
    // members are destroyed in reverse, so each goes before the object it was built from.
    ColorResolveScript colors;
    std::vector<MythicLeadGroup> leads;
    std::vector<DefenderGroup> defenders;
    std::unique_ptr<MyMythicLeadsListScript> squads;
    std::unique_ptr<CBSummaryScript> summary;
    std::map<QString, std::vector<BookItem>> heroClasses;
    std::vector<BookItem> traps;
    std::map<QString, std::vector<BookItem>> weapons;
    std::vector<Opened> opened;

    void SetUp() override
    {
        // Has to come first, since the summary below takes its info dialog from the app's shell.
        makeApp();
        squads = std::make_unique<MyMythicLeadsListScript>(SquadPanelContext { *prefs, colors }, nullptr);
        // The lambda hands out pointers to the fixture's own vectors, so a test can fill leads and
        // defenders after SetUp and the next Summarize still sees them.
        summary = std::make_unique<CBSummaryScript>(
            *prefs, app->shell().infoDialog(), *squads, [this] { return std::make_pair(&leads, &defenders); }, nullptr);
        // Heroes and weapons are looked up by class or category, and an absent key gives nullopt,
        // not an empty list. That difference decides whether a row is counted as 0/0 or stays
        // uncounted. Traps come as one list, which the summary divides by type itself.
        summary->setSources({ [this](const QString& c) -> std::optional<std::vector<BookItem>> {
                                 const auto it = heroClasses.find(c);
                                 return it == heroClasses.end() ? std::nullopt : std::optional(it->second);
                             },
                                [this] { return traps; },
                                [this](const QString& c) -> std::optional<std::vector<BookItem>> {
                                    const auto it = weapons.find(c);
                                    return it == weapons.end() ? std::nullopt : std::optional(it->second);
                                } },
            { [this](const QStringList& ids, const QString& title, int f) {
                 // The openers record the call in place of opening a list, so the order of entries
                 // in opened is the order of the taps.
                 opened.push_back({ "heroes", ids, title, f });
             },
                [this](const QStringList& ids, const QString& title, int f) {
                    opened.push_back({ "traps", ids, title, f });
                },
                [this](const QStringList& ids, const QString& title) {
                    // Weapons are opened without a rarity filter, so the record keeps its -2.
                    opened.push_back({ "weapons", ids, title });
                } });
    }
    // The title must be that of an existing row, because the result is dereferenced straight away.
    [[nodiscard]] CBSumRowScript& row(const char* title) const { return *summary->row(QString::fromLatin1(title)); }
    [[nodiscard]] static QString texts(const CBSumRowScript& r) { return r.cellTexts().join(QLatin1Char(' ')); }
};

TEST_F(CBSummaryTest, EveryRowCountsBookedOverTotalPerRarity)
{
    // Rarities 1 and 3 give this hero one place in Uncommon and one in Epic. With only R-3 booked
    // the row reads 0/1 and 1/1, and the sum 1/2: a hero counts once for each rarity it has.
    heroClasses[QStringLiteral("Soldier")] = { hero("Only", { 1, 3 }) };
    // A unique hero is left out of the totals, so this row is counted but has nothing in it, even
    // in the Mythic column that rarity 5 would fall into.
    heroClasses[QStringLiteral("Ninja")] = { hero("Special", { 2, 5 }, true) };
    prefs->setInt(QStringLiteral("Only_R-3_BOOKED"), 1);
    // Just p1 is left to count: p2 has rarity 5, for which weapons have no column, and p3 is
    // unique. That gives 1/1 in Rare and 1/1 in the sum.
    weapons[QStringLiteral("Pistols")] = { weapon("p1", 2), weapon("p2", 5), weapon("p3", 2, true) };
    prefs->setInt(QStringLiteral("p1_BOOKED"), 1);
    // One group with two mythic leads: four lead steps of 0/1 and a Mythic cell of 0/2 add up to
    // the 0/6 in the sum.
    leads = { { {}, QStringLiteral("Doctors"), { { QStringLiteral("A"), {} }, { QStringLiteral("B"), {} } } } };
    // Defender columns begin at Common, so rarities 2 and 3 land in the third and fourth cells.
    // Booking R3 completes the Epic one.
    defenders = { { {}, QStringLiteral("Pistol"), { 2, 3 } } };
    prefs->setInt(QStringLiteral("DEFENDER_Pistol_R3_BOOKED"), 1);

    summary->Summarize();

    struct Expect {
        const char* row;
        const char* texts;
        // Five cells and then the sum. A cell is complete when nothing is missing from it, so 0/0
        // and "-" are complete as well as 1/1.
        QList<bool> complete;
    };
    const Expect table[] = {
        // Uncommon Rare Epic Legendary Mythic Sum
        { "Soldiers", "0/1 0/0 1/1 0/0 0/0 1/2", { false, true, true, true, true, false } },
        { "Ninjas", "0/0 0/0 0/0 0/0 0/0 0/0", { true, true, true, true, true, true } },
        // Common Uncommon Rare Epic Legendary Sum: a Mythic and a unique weapon count nowhere.
        { "Pistols", "- - 1/1 0/0 0/0 1/1", { true, true, true, true, true, true } },
        { "Survivors", "0/8 0/8 0/8 0/8 0/8 0/40", { false, false, false, false, false, false } },
        { "Defenders", "0/0 0/0 0/1 1/1 0/0 1/2", { true, true, false, true, true, false } },
        // Uncommon to Legendary are lead steps; the Mythic column counts the group's mythic leads.
        { "Lead Survivors", "0/1 0/1 0/1 0/1 0/2 0/6", { false, false, false, false, false, false } },
    };
    for (const Expect& e : table) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(texts(row(e.row)), QString::fromLatin1(e.texts));
        EXPECT_EQ(row(e.row).cellsComplete(), e.complete);
    }
}

TEST_F(CBSummaryTest, AMissingClassOrCategoryLeavesItsRowAndTheOthersAreStillCounted)
{
    // No hero class or weapon category has been filled in, so each of those lookups returns
    // nullopt. The survivor row needs no source list and is counted all the same.
    summary->Summarize();
    EXPECT_FALSE(row("Soldiers").calculated());
    EXPECT_TRUE(log.has(QStringLiteral("Incorrect weapon type name: Assault Rifles")));
    EXPECT_FALSE(row("Assault Rifles").calculated());
    EXPECT_TRUE(row("Survivors").calculated());

    row("Soldiers").viewCell(0);
    row("Assault Rifles").viewSum();
    EXPECT_TRUE(opened.empty()) << "a row never counted opens nothing";
}

TEST_F(CBSummaryTest, CellsOpenExactlyTheirMissingItemsWithTheirTitles)
{
    // Kit can be booked at two rarities and Bolt at one. With Kit booked at Uncommon below, both
    // are still missing at Rare, and Rare is the one column with anything to open.
    heroClasses[QStringLiteral("Constructor")] = { hero("Kit", { 1, 2 }), hero("Bolt", { 2 }) };
    prefs->setInt(QStringLiteral("Kit_R-1_BOOKED"), 1);
    // Spikes has two rarities, so it is missing from two columns of the same row. Launcher and Tar
    // belong to the wall and ceiling rows and must not show up among the floor traps.
    traps = { trap("Spikes", "Floor", { 0, 1 }), trap("Launcher", "Wall", { 2 }), trap("Tar", "Ceiling", { 1 }),
        trap("Odd", "Gadget", { 1 }) };
    weapons[QStringLiteral("Swords")] = { weapon("s1", 0), weapon("s2", 4) };
    summary->Summarize();

    // Hero columns start at Uncommon, so cell 1 is rarity 2, and the filter passed on is that
    // rarity and not the column number.
    row("Constructors").viewCell(1); // Rare
    row("Constructors").viewSum();
    row("Floor Traps").viewSum();
    row("Floor Traps").viewCell(0); // Common
    row("Swords").viewCell(4); // Legendary
    // Stops the test here if a tap opened nothing, since the checks below index the list.
    ASSERT_EQ(opened.size(), 5U);
    EXPECT_EQ(opened[0].ids, (QStringList { "Kit", "Bolt" }));
    EXPECT_EQ(opened[0].title, QStringLiteral("Missing Rare Constructors"));
    EXPECT_EQ(opened[0].filter, 2);
    EXPECT_EQ(opened[1].ids, (QStringList { "Kit", "Bolt" })) << "each hero once, in column order";
    EXPECT_EQ(opened[1].title, QStringLiteral("Missing Constructors"));
    EXPECT_EQ(opened[1].filter, -1);
    // Floor traps are every type but wall and ceiling; their sum lists Uncommon first, Common last.
    EXPECT_EQ(opened[2].ids, (QStringList { "Spikes", "Odd" }));
    EXPECT_EQ(opened[2].title, QStringLiteral("Missing Floor Traps"));
    EXPECT_EQ(opened[3].ids, (QStringList { "Spikes" }));
    EXPECT_EQ(opened[3].title, QStringLiteral("Missing Common Floor Traps"));
    EXPECT_EQ(opened[4].ids, (QStringList { "s2" }));
    EXPECT_EQ(opened[4].title, QStringLiteral("Missing Legendary Swords"));
}

TEST_F(CBSummaryTest, SquadCellsOpenTheirPageButOnlyOnceCounted)
{
    // The row has not been counted yet, so the tap must not even build the squad pages.
    row("Defenders").viewSum();
    EXPECT_FALSE(squads->loaded()) << "before any summary a tap does nothing";
    summary->Summarize();
    row("Defenders").viewSum();
    EXPECT_EQ(squads->currentTab(), MyMythicLeadsListScript::Defenders);
    // Cell 4 is the Mythic column, which has a page of its own; the lead step in cell 1 goes to
    // the Leads page. From here on each tap expects another page than the one before, so a tap
    // without effect would fail.
    row("Lead Survivors").viewCell(4);
    EXPECT_EQ(squads->currentTab(), MyMythicLeadsListScript::MythicLeads);
    row("Lead Survivors").viewCell(1);
    EXPECT_EQ(squads->currentTab(), MyMythicLeadsListScript::Leads);
    row("Survivors").viewCell(0);
    EXPECT_EQ(squads->currentTab(), MyMythicLeadsListScript::Survivors);
}

TEST_F(CBSummaryTest, ATickOnASquadPageShowsAtTheNextCount)
{
    summary->Summarize();
    EXPECT_EQ(row("Survivors").cellTexts().at(2), QStringLiteral("0/8"));
    // Builds the squad pages, without which there would be no panel to take from the page below.
    squads->showSurvivorPage();
    // Panel 2 holds the Rare survivors and slot 4 is one of its eight personalities, so the tick
    // should move the Rare cell, also at index 2, from 0/8 to 1/8. The row is told nothing
    // directly: the count is taken afresh by the second Summarize.
    static_cast<SquadPanelScript*>(squads->page(MyMythicLeadsListScript::Survivors).at(2))->bookChanged(4, true);
    summary->Summarize();
    EXPECT_EQ(row("Survivors").cellTexts().at(2), QStringLiteral("1/8"));
}
