/*
 * Checks the trackables side of the challenge panel: the drop-down, single and several-value rows,
 * the selection sheet, hiding of done rows and video links. Trackables are handed to the script
 * before the panel opens, then OnDDChange picks one and builds its rows. Single rows store a tick
 * directly. A several-value row opens the selection sheet, whose lines store their own ticks, and
 * counts them when the sheet closes. The stored hide-completed toggle decides whether done rows
 * leave or stay.
 */
#include "pvp/challenges/BRMultiSelectionPrefab.h"
#include "pvp/challenges/BRTrackableMultiScript.h"
#include "pvp/challenges/BRTrackableSingleScript.h"
#include "unit/challenges/ChallengesFixture.h"

using namespace lantern;
using lantern::test::rowsOf;

namespace {

// The number of values decides the row kind: none or one makes a single row, two or more a
// several-value row. An empty video string stands for no video.
BRTrackableEntry entry(
    const char* id, const char* title, const char* description, const char* video, std::vector<QString> values = {})
{
    return { QString::fromUtf8(id), QString::fromUtf8(title), QString::fromUtf8(description), QString::fromUtf8(video),
        std::move(values) };
}

/// Two trackables of season 7: the lanterns (with a note, two single entries and two several-value
/// entries) and the runes (a one-character note and one entry).
std::vector<BRTrackable> trackables()
{
    // The four entries differ on purpose: one value, none, three and two; a full video address, a
    // short name and no video; and a one-character description that makes the sheet fall back to
    // the title.
    BRTrackable lanterns;
    lanterns.season = 7;
    lanterns.title = QStringLiteral("Hidden Lanterns");
    lanterns.id = QStringLiteral("lanterns");
    lanterns.message = QStringLiteral("Find all hidden lanterns.");
    lanterns.entries = {
        entry("l1", "Lantern #1", "Hidden in Gullwing Harbor.", "https://video.test/l1", { QStringLiteral("Harbor") }),
        entry("l2", "Lantern #2", "Hidden in Saltmarsh Mills.", "s7/lantern 02"),
        entry("coast", "Coastal Runes", "Three rune stones along the coast.", "",
            { QStringLiteral("Crane"), QStringLiteral("Pier"), QStringLiteral("Cliff") }),
        entry("forest", "Forest Runes", "-", "", { QStringLiteral("Hollow tree"), QStringLiteral("Hut") }),
    };
    BRTrackable runes;
    runes.season = 7;
    runes.title = QStringLiteral("Rune Stones");
    runes.id = QStringLiteral("runes");
    runes.message = QStringLiteral("-");
    runes.entries = { entry("r1", "Rune #1", "By the mill.", "") };
    return { lanterns, runes };
}

// Adds lookups that read the script's current rows on each call. Switching the drop-down replaces
// the rows, so a pointer taken before a switch must not be used after it.
class TrackablesTest : public lantern::test::ChallengesTest {
protected:
    /// Opens the panel and switches to trackable `n` (1-based, as the drop-down counts).
    void openTrackable(int n)
    {
        // Must come before the first opening, because that is when the drop-down takes in its
        // entries.
        script->setTrackables(trackables());
        open(season());
        script->OnDDChange(n);
    }
    [[nodiscard]] QList<BRTrackableSingleScript*> singles() const
    {
        return rowsOf<BRTrackableSingleScript>(script->rows());
    }
    [[nodiscard]] QList<BRTrackableMultiScript*> multis() const
    {
        return rowsOf<BRTrackableMultiScript>(script->rows());
    }
    // Holds the lines of the sheet as last filled, so a several-value row has to be tapped first.
    [[nodiscard]] QList<BRMultiSelectionPrefab*> lines() const
    {
        return rowsOf<BRMultiSelectionPrefab>(script->selection().lines());
    }
};

} // namespace

TEST_F(TrackablesTest, TheDropDownGainsTheTrackablesOnceOnTheFirstOpening)
{
    script->setTrackables(trackables());
    script->init(season());
    // Before the first opening there is only the battle-pass entry.
    EXPECT_EQ(script->ddOptions().size(), 1);
    script->initAndShow();
    const QStringList expected { QStringLiteral("Battle Pass Challenges"), QStringLiteral("Hidden Lanterns"),
        QStringLiteral("Rune Stones") };
    EXPECT_EQ(script->ddOptions(), expected);

    // A reload rebuilds the content but never adds the entries again, nor renames them.
    panels.panel->close();
    // Renames a trackable to show that the names taken at the first opening stay, even though the
    // content below them is rebuilt.
    auto renamed = trackables();
    renamed[0].title = QStringLiteral("Lanterns, renamed");
    script->setTrackables(renamed);
    script->init(season());
    script->initAndShow();
    EXPECT_EQ(script->ddOptions(), expected);
}

TEST_F(TrackablesTest, EntriesBecomeSingleOrSeveralValueRowsUnderTheirNote)
{
    openTrackable(1);
    EXPECT_EQ(script->ddIndex(), 1);
    // The two bars trade places: the tracking bar with its room at the bottom replaces the summary
    // with its room at the top.
    EXPECT_TRUE(script->trackingBarVisible());
    EXPECT_FALSE(script->summaryVisible());
    EXPECT_EQ(script->topRoom(), 0);
    EXPECT_GT(script->bottomRoom(), 0);
    EXPECT_TRUE(script->messageVisible());
    EXPECT_EQ(script->message(), QStringLiteral("Find all hidden lanterns."));
    ASSERT_EQ(singles().size(), 2) << "none or one value is a single entry";
    ASSERT_EQ(multis().size(), 2);
    // This list holds both kinds together, 2 + 2.
    EXPECT_EQ(script->trList().size(), 4);
    // Four rows of 200 with margins, spacing and end margin, plus the note's 100.
    EXPECT_DOUBLE_EQ(script->contentHeight(), 4 * 200 + 40 + 4 * 10 + 100 + 100);
    EXPECT_EQ(multis()[0]->countText(), QStringLiteral("0/3"));

    const int generation = script->scrollGeneration();
    // The second trackable has one entry and a note of "-".
    script->OnDDChange(2);
    EXPECT_GT(script->scrollGeneration(), generation) << "a new list starts at the top";
    EXPECT_FALSE(script->messageVisible()) << "a one-character note is not shown";
    // One row comes to 350. The 100 for a note is left out because none is shown.
    EXPECT_DOUBLE_EQ(script->contentHeight(), 200 + 40 + 10 + 100);

    // Going back to the battle pass empties the trackable rows and brings back the section rows.
    script->OnDDChange(0);
    EXPECT_TRUE(script->trList().isEmpty());
    EXPECT_EQ(sectionRows().size(), 2);
}

TEST_F(TrackablesTest, AnEntryThatNewerDataDroppedShowsTheBattlePass)
{
    openTrackable(2);
    // The drop-down still offers three entries, since they are added only once, but the data now
    // has one trackable. Index 2 therefore points past the end and must lead back to entry 0.
    script->setTrackables({ trackables()[0] });
    script->OnDDChange(2);
    EXPECT_EQ(script->ddIndex(), 0);
    EXPECT_EQ(sectionRows().size(), 2);
}

TEST_F(TrackablesTest, ASingleEntryIsStoredWithoutAnIndexAndLeavesAfterThreeSeconds)
{
    openTrackable(1);
    EXPECT_TRUE(script->hideCompleted()) << "hide completed starts on";
    BRTrackableSingleScript* harbor = singles()[0];
    harbor->Tapped();
    // The entry has one value, yet its key carries no index. Writing "_0" as well would leave two
    // records of the same tick.
    EXPECT_EQ(prefs->getInt(QStringLiteral("BR_G_7_lanterns_l1"), -1), 1);
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("BR_G_7_lanterns_l1_0")));
    EXPECT_EQ(harbor->text(), QStringLiteral("<color=green><s>Hidden in Gullwing Harbor.</s></color>"));
    EXPECT_TRUE(harbor->leaving());
    // The limit is tested on both sides: visible at 2999 ms, hidden at 3000 ms.
    time.advance(2999);
    EXPECT_TRUE(harbor->shown());
    time.advance(1);
    EXPECT_FALSE(harbor->shown());

    // Unticked within the wait: stays.
    BRTrackableSingleScript* mills = singles()[1];
    mills->Tapped();
    // The second tap comes at 2 s, inside the wait, and has to cancel it. The entry then stores 0,
    // which the default of -1 tells from no key at all.
    time.advance(2000);
    mills->Tapped();
    time.advance(5000);
    EXPECT_TRUE(mills->shown());
    EXPECT_EQ(prefs->getInt(QStringLiteral("BR_G_7_lanterns_l2"), -1), 0);
}

TEST_F(TrackablesTest, WithHideCompletedOffTickedRowsStay)
{
    // Set before the panel opens, so opening has to take the toggle from the store and not fall
    // back to its default of on.
    script->HideCompletedChange(false);
    openTrackable(1);
    EXPECT_FALSE(script->hideCompleted()) << "read back from the stored toggle";
    singles()[0]->Tapped();
    time.advance(10000);
    EXPECT_TRUE(singles()[0]->shown());
}

TEST_F(TrackablesTest, TheSelectionSheetTicksValuesOneByOne)
{
    openTrackable(1);
    BRTrackableMultiScript* coast = multis()[0];
    // Ticks "Pier" behind the row's back. The trackable is a fresh copy, which works because keys
    // are built from season and ids and not from the object.
    script->checks().SetDone(trackables()[0], trackables()[0].entries[2], 1, true);
    coast->Tapped();
    EXPECT_TRUE(panels.selection->isOpen());
    EXPECT_EQ(script->selection().title(), QStringLiteral("Three rune stones along the coast."));
    auto shown = lines();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_FALSE(shown[0]->isDone());
    EXPECT_TRUE(shown[1]->isDone());
    EXPECT_EQ(shown[1]->text(), QStringLiteral("<color=green><s>Pier</s></color>"));
    // Three lines of 120 with margins, spacing and end margin, plus the sheet's own 100.
    EXPECT_DOUBLE_EQ(script->selection().sheetHeight(), 3 * 120 + 20 + 3 * 10 + 100 + 100);

    // Two values are now stored as done, Pier and this one, but the row still reads "0/3" because
    // it counts only on closing.
    shown[0]->Tapped();
    EXPECT_EQ(prefs->getInt(QStringLiteral("BR_G_7_lanterns_coast_0"), -1), 1) << "stored at once";
    EXPECT_EQ(coast->countText(), QStringLiteral("0/3")) << "the row counts when the sheet closes";
    script->selection().CloseSelection();
    EXPECT_FALSE(panels.selection->isOpen());
    // Closing reads the stored values again and finds both ticks. Two of three do not make the row
    // done, so it does not start to leave.
    EXPECT_EQ(coast->countText(), QStringLiteral("2/3"));
    EXPECT_FALSE(coast->isDone());

    // A description of one character gives the sheet the entry's title.
    multis()[1]->Tapped();
    EXPECT_EQ(script->selection().title(), QStringLiteral("Forest Runes"));
}

TEST_F(TrackablesTest, MarkAllClosesTheSheetAndTheRowLeavesFiveSecondsLater)
{
    openTrackable(1);
    BRTrackableMultiScript* coast = multis()[0];
    coast->Tapped();
    // Ticks every value and closes the sheet in one step, so the row recounts without a call to
    // CloseSelection.
    script->selection().MarkAll();
    EXPECT_FALSE(panels.selection->isOpen());
    // Each value has its own key, with indexes 0 to 2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prefs->getInt(QStringLiteral("BR_G_7_lanterns_coast_%1").arg(i)), 1);
    }
    EXPECT_TRUE(coast->isDone());
    EXPECT_EQ(coast->countText(), QStringLiteral("<color=green>3/3</color>"));
    EXPECT_EQ(coast->text(), QStringLiteral("<color=green><s>Three rune stones along the coast.</s></color>"));
    // A several-value row waits five seconds, not the three of a single one: visible at 4999 ms,
    // hidden at 5000 ms.
    time.advance(4999);
    EXPECT_TRUE(coast->shown());
    time.advance(1);
    EXPECT_FALSE(coast->shown());
}

TEST_F(TrackablesTest, ClosingTheSheetWithBackStillCountsTheRow)
{
    openTrackable(1);
    BRTrackableMultiScript* forest = multis()[1];
    forest->Tapped();
    lines()[0]->Tapped();
    lines()[1]->Tapped();
    // Closes the sheet through the panel stack instead of CloseSelection. The recount must hang on
    // the closing itself, or the row would stay at its old count.
    app->shell().panels().backPressed();
    EXPECT_FALSE(panels.selection->isOpen());
    EXPECT_TRUE(forest->isDone());
    EXPECT_TRUE(forest->leaving());
    // A line tapped after the sheet closed changes nothing.
    lines()[0]->Tapped();
    // Had the late tap been accepted, it would have unticked the line and stored 0.
    EXPECT_EQ(prefs->getInt(QStringLiteral("BR_G_7_lanterns_forest_0")), 1);
}

TEST_F(TrackablesTest, TheHideCompletedToggleShowsAndHidesDoneRows)
{
    const auto all = trackables();
    // A single entry takes no index, while the several-value entry below needs every one of its
    // values ticked to count as done.
    script->checks().SetDone(all[0], all[0].entries[0], true);
    for (int i = 0; i < 2; ++i) {
        script->checks().SetDone(all[0], all[0].entries[3], i, true);
    }
    openTrackable(1);
    BRTrackableSingleScript* harbor = singles()[0];
    BRTrackableMultiScript* forest = multis()[1];
    // These rows were done before the view was built, so they skip the wait that follows a tap.
    EXPECT_FALSE(harbor->shown()) << "done rows are hidden at once with hide completed on";
    EXPECT_FALSE(forest->shown());
    EXPECT_TRUE(singles()[1]->shown());

    // Stores the toggle and brings the hidden rows back at once, still struck through.
    script->HideCompletedChange(false);
    EXPECT_EQ(prefs->getInt(QStringLiteral("BPTRACK_HIDE_COMPLETE"), -1), 0);
    EXPECT_TRUE(harbor->shown());
    EXPECT_TRUE(forest->shown());
    EXPECT_EQ(harbor->text(), QStringLiteral("<color=green><s>Hidden in Gullwing Harbor.</s></color>"));
    EXPECT_TRUE(singles()[1]->shown());

    script->HideCompletedChange(true);
    EXPECT_EQ(prefs->getInt(QStringLiteral("BPTRACK_HIDE_COMPLETE"), -1), 1);
    // Turning the toggle on hides done rows straight away, without advancing the clock.
    EXPECT_FALSE(harbor->shown());
    EXPECT_TRUE(singles()[1]->shown()) << "rows not done are unchanged";
}

TEST_F(TrackablesTest, TurningHideCompletedOffDuringTheWaitKeepsTheRow)
{
    openTrackable(1);
    BRTrackableSingleScript* mills = singles()[1];
    mills->Tapped();
    time.advance(1000);
    // The tap's wait would end at 3 s. The toggle goes off at 1 s, and at 6 s the row must still
    // be there.
    script->HideCompletedChange(false);
    time.advance(5000);
    EXPECT_TRUE(mills->shown());
}

TEST_F(TrackablesTest, VideosOpenFullAddressesOrShortLinks)
{
    openTrackable(1);
    singles()[0]->OpenVideo();
    // "s7/lantern 02" is not a full address, so it is percent-encoded and put after the prefix:
    // the slash becomes %2F and the space %20.
    singles()[1]->OpenVideo();
    multis()[0]->OpenVideo(); // no video: nothing
    const QStringList expected { QStringLiteral("https://video.test/l1"),
        QStringLiteral("https://videos.test/v/s7%2Flantern%2002") };
    EXPECT_EQ(device.openedUrls, expected);

    // The remote setting, once the descriptor wrote it, wins over the built-in prefix.
    prefs->setString(QStringLiteral("YT_LINK_BASE_URL"), QStringLiteral("https://short.test/"));
    // The same row is used without a rebuild, so the prefix has to be looked up on each click.
    singles()[1]->OpenVideo();
    EXPECT_EQ(device.openedUrls.last(), QStringLiteral("https://short.test/s7%2Flantern%2002"));

    // An http: address is treated like a short name: its colon and slashes are encoded as %3A and
    // %2F and the prefix goes in front.
    EXPECT_EQ(BRTrackableRowScript::videoAddress(QStringLiteral("http://plain.test/x"), QStringLiteral("p/")),
        QStringLiteral("p/http%3A%2F%2Fplain.test%2Fx"))
        << "only https: addresses open as they are";
}

TEST_F(TrackablesTest, TrackableTicksSurviveARestart)
{
    openTrackable(1);
    singles()[1]->Tapped();
    multis()[0]->Tapped();
    // Ticks "Cliff", the last of the three values, so the count after the restart rests on one
    // indexed key.
    lines()[2]->Tapped();
    script->selection().CloseSelection();
    restart();
    // Keeps the done row visible in the view built next; with the toggle on it would be hidden
    // from the start.
    script->HideCompletedChange(false);
    // The restarted script has no trackables yet, so they are handed over again before the rows
    // are read.
    openTrackable(1);
    EXPECT_TRUE(singles()[1]->isDone());
    EXPECT_EQ(multis()[0]->countText(), QStringLiteral("1/3"));
}
