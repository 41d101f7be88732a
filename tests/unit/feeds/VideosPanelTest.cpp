// The video panel: its two buttons, their "new" badges and when a list is built.
#include "app/Panel.h"
#include "feeds/VideosPanelScript.h"
#include "support/TestEnv.h"

namespace lantern::test {
namespace {

    // Builds n videos whose title and id are both the prefix plus the index: "br" and 2 give br0
    // and br1. Entry 0 stands for the newest video, the one whose id the panel remembers.
    std::vector<NewsYoutube> videoList(const QString& prefix, int n)
    {
        std::vector<NewsYoutube> list;
        for (int i = 0; i < n; ++i) {
            list.push_back({ prefix + QString::number(i), {}, prefix + QString::number(i), {} });
        }
        return list;
    }

    // The panel is declared first because the script takes its address and must not outlive it.
    class VideosPanelTest : public LanternTest {
    protected:
        Panel panel { QStringLiteral("VideosPanel"), nullptr };
        VideosPanelScript videos { *prefs, {}, &panel };
    };

    TEST_F(VideosPanelTest, AButtonShowsOnlyForAListWithVideosThatTheRemoteCountAllows)
    {
        struct Case {
            int count;
            int videos;
            bool shown;
        };
        // The remote count works as a switch, not a limit: 1 and 5 both allow the button, 0 and -2
        // hide it. An allowed but empty list hides it too.
        const Case cases[] = { { 1, 3, true }, { 0, 3, false }, { -2, 3, false }, { 1, 0, false }, { 5, 1, true } };
        for (const Case& c : cases) {
            prefs->setInt(QStringLiteral("VIDEO_COUNT_BR"), c.count);
            prefs->setInt(QStringLiteral("VIDEO_COUNT_STW"), c.count);
            videos.SetBRData(videoList(QStringLiteral("br"), c.videos));
            videos.SetSTWData(videoList(QStringLiteral("stw"), c.videos));
            EXPECT_EQ(videos.brButtonVisible(), c.shown) << c.count << "/" << c.videos;
            EXPECT_EQ(videos.stwButtonVisible(), c.shown) << c.count << "/" << c.videos;
        }
        prefs->deleteKey(QStringLiteral("VIDEO_COUNT_BR"));
        videos.SetBRData(videoList(QStringLiteral("br"), 1));
        EXPECT_TRUE(videos.brButtonVisible()) << "an absent count reads 1";
    }

    TEST_F(VideosPanelTest, TheBadgeFollowsTheNewestVideoAndAnEmptyListLeavesItAlone)
    {
        videos.SetSTWData(videoList(QStringLiteral("stw"), 2));
        EXPECT_TRUE(videos.stwNew());
        // An empty list has no newest id to compare, so the badge keeps its last state while the
        // button goes away.
        videos.SetSTWData({});
        EXPECT_TRUE(videos.stwNew()) << "an empty list leaves the badge";
        EXPECT_FALSE(videos.stwButtonVisible());

        videos.SetBRData(videoList(QStringLiteral("br"), 2));
        // Showing the list stores br0 as the last seen id but leaves the badge on. Only the next
        // SetBRData compares again: br0 equals the stored id and clears the badge, newer0 differs
        // and sets it.
        videos.ShowBRVideos();
        EXPECT_EQ(prefs->getString(QStringLiteral("VIDEO_LAST_BR")), QStringLiteral("br0"));
        EXPECT_TRUE(videos.brNew()) << "opening does not touch the badge";
        videos.SetBRData(videoList(QStringLiteral("br"), 2));
        EXPECT_FALSE(videos.brNew());
        videos.SetBRData(videoList(QStringLiteral("newer"), 2));
        EXPECT_TRUE(videos.brNew());
    }

    TEST_F(VideosPanelTest, AListIsBuiltOnceUntilTheOtherIsOpened)
    {
        videos.SetBRData(videoList(QStringLiteral("br"), 5));
        videos.SetSTWData(videoList(QStringLiteral("stw"), 2));
        videos.ShowBRVideos();
        EXPECT_TRUE(panel.isOpen());
        EXPECT_EQ(videos.title(), QStringLiteral("Battle Royale Videos"));
        EXPECT_EQ(videos.currentInit(), 1);
        ASSERT_EQ(videos.videos()->count(), 3);
        YoutubeNewsPrefabScript* first = videos.videos()->cell(0);
        EXPECT_TRUE(first->thumbRequested()) << "thumbnails start loading at once";

        panel.close();
        // The new list is kept but not shown, since the BR list is already built. Comparing the
        // cell pointer below proves that the cells were not rebuilt, which a comparison of ids
        // alone could miss.
        videos.SetBRData(videoList(QStringLiteral("newer"), 1));
        videos.ShowBRVideos();
        EXPECT_TRUE(panel.isOpen());
        EXPECT_EQ(videos.videos()->cell(0), first) << "the built list stays as built";
        EXPECT_EQ(videos.videos()->cellCount(), 5);

        videos.ShowSTWVideos();
        EXPECT_EQ(videos.title(), QStringLiteral("Save the World Videos"));
        EXPECT_EQ(videos.videos()->cellCount(), 2);
        EXPECT_EQ(prefs->getString(QStringLiteral("VIDEO_LAST_STW")), QStringLiteral("stw0"));
        // Opening the other list in between made the grid switch, so BR is built anew, now from
        // the single newer video.
        videos.ShowBRVideos();
        EXPECT_EQ(videos.videos()->cellCount(), 1) << "switching back rebuilds from the newest list";
        EXPECT_EQ(videos.videos()->cell(0)->videoId(), QStringLiteral("newer0"));
    }

    TEST_F(VideosPanelTest, AListOpenedBeforeItsVideosCameIsFilledWhenTheyCome)
    {
        videos.ShowSTWVideos();
        EXPECT_EQ(videos.videos()->cellCount(), 0);
        // The open but empty list is filled at once, and because the user now sees the videos,
        // stw0 is stored as last seen, just as opening would do.
        videos.SetSTWData(videoList(QStringLiteral("stw"), 3));
        EXPECT_EQ(videos.videos()->cellCount(), 3) << "the open, empty list shows the videos that came";
        EXPECT_EQ(prefs->getString(QStringLiteral("VIDEO_LAST_STW")), QStringLiteral("stw0"));

        panel.close();
        // BR is opened while empty and closed before its videos come. They must wait for the next
        // opening, and the badge shows because no id has been stored as seen.
        videos.ShowBRVideos();
        panel.close();
        videos.SetBRData(videoList(QStringLiteral("br"), 2));
        EXPECT_EQ(videos.videos()->cellCount(), 0) << "a closed list waits for its next opening";
        EXPECT_TRUE(videos.brNew());
        videos.ShowBRVideos();
        EXPECT_EQ(videos.videos()->cellCount(), 2);
    }

} // namespace
} // namespace lantern::test
