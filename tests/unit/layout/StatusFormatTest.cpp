// The status component's wording: errors shortened to what a player can act on, the full text
// kept for a tap; counts that say "loading" instead of a misleading zero.
#include "app/StatusFormat.h"

#include "app/ConfirmDialogScript.h"
#include "app/Panel.h"
#include "app/PanelStackHandler.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace lantern;

TEST(StatusFormat, ShortensErrorsToWhatMatters)
{
    // The leading "ERROR: " and whatever follows the bar are dropped. A transfer error keeps the
    // part after " - " and gets a capital letter, so the long address disappears. When nothing but
    // an address or an empty text is left, the general sentence takes its place.
    const struct {
        const char* full;
        const char* shortText;
    } cases[] = {
        { "ERROR: Connection refused | ", "Connection refused" },
        { "ERROR: Connection refused | <html>Bad gateway</html>", "Connection refused" },
        { "Error transferring https://feed.example/llama.json?tick=638712345678901234 - server replied: Not Found",
            "Server replied: Not Found" },
        { "Error: Host api.skarveld.example not found", "Host api.skarveld.example not found" },
        { "Unable to load Master Descriptor", "Unable to load Master Descriptor" },
        { "ERROR: https://feed.example/x?t=1 | body", "Something went wrong" },
        { "", "Something went wrong" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        EXPECT_EQ(StatusFormat::shortErrorText(QString::fromUtf8(c.full)).toStdString(), c.shortText);
    }
    // Without its prefix the text is 200 characters long, well over the limit, so it has to be
    // cut.
    const QString longText = QStringLiteral("ERROR: ") + QStringLiteral("word ").repeated(40);
    const QString shortened = StatusFormat::shortErrorText(longText);
    // The one extra character is the ellipsis put after the cut.
    EXPECT_LE(shortened.size(), StatusFormat::kShortErrorLength + 1);
    // The cut falls at the end of a whole word, and the space behind that word is dropped before
    // the ellipsis.
    EXPECT_TRUE(shortened.endsWith(QStringLiteral("word…"))) << shortened.toStdString();
}

// The flag tells an unknown count from a real zero: the same 0 reads "(loading)" while data is on
// its way and "(0)" once it is there.
TEST(StatusFormat, CountsSayLoadingInsteadOfZero)
{
    EXPECT_EQ(StatusFormat::countLabelText(QStringLiteral("Alerts"), 0, true), QStringLiteral("Alerts (loading)"));
    EXPECT_EQ(StatusFormat::countLabelText(QStringLiteral("Alerts"), 0, false), QStringLiteral("Alerts (0)"));
    EXPECT_EQ(StatusFormat::countLabelText(QStringLiteral("Group"), 12, false), QStringLiteral("Group (12)"));
}

// An empty subclass gives these tests a suite name of their own on the shared fixture.
class ConfirmDialogTest : public lantern::test::LanternTest { };

// The dialog holds one action at a time, and each way of closing it must let go of that action, or
// a later confirm would run an old one.
TEST_F(ConfirmDialogTest, RunsTheActionOnlyWhenConfirmed)
{
    PanelStackHandler stack(&device);
    Panel panel(QStringLiteral("ConfirmDialog-IsDialog"), &stack);
    ConfirmDialogScript dialog(&panel);
    int ran = 0;

    dialog.ask(QStringLiteral("Delete"), QStringLiteral("Sure?"), QStringLiteral("Delete"), [&ran] { ++ran; });
    EXPECT_TRUE(panel.isOpen());
    dialog.cancel();
    EXPECT_FALSE(panel.forward());
    // The panel is already closed here, so this shows that cancel dropped the action itself and
    // did not merely hide the question.
    dialog.confirm();
    EXPECT_EQ(ran, 0) << "a cancelled question has no action left";

    // Closed by the back key: nothing runs either.
    dialog.ask(QStringLiteral("Delete"), QStringLiteral("Sure?"), QStringLiteral("Delete"), [&ran] { ++ran; });
    // The back key closes the panel through the stack and not through cancel, so the action has to
    // be dropped on this path too.
    stack.backPressed();
    dialog.confirm();
    EXPECT_EQ(ran, 0);

    dialog.ask(QStringLiteral("Delete"), QStringLiteral("Sure?"), QStringLiteral("Delete"), [&ran] { ++ran; });
    dialog.confirm();
    // A second confirm, as from a double tap, finds no action left and must not delete twice.
    dialog.confirm();
    EXPECT_EQ(ran, 1) << "a confirmed action runs once";
    EXPECT_FALSE(panel.forward());
}
