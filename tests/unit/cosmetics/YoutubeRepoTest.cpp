/*
 * Checks how a cosmetic finds its videos and what a click on them opens. SetData() fills the
 * store, with one list per type key for most items and a separate table for emotes, and the
 * lookups compare a cleaned form of the item's name with the stored names. Clicked() takes such
 * entries and either opens a link at once or fills the picker panel with one button per video. The
 * tests that need an empty store or a picker build their own repository instead of using the
 * filled one.
 */
#include "app/Panel.h"
#include "pvp/cosmetics/YoutubeLinkButtonScript.h"
#include "unit/cosmetics/CosmeticsFixture.h"

using namespace lantern;
using namespace lantern::test;

namespace {

/// The video store filled with one list per type key and a few emotes.
class YoutubeRepoTest : public CosmeticsTest {
protected:
    YoutubeRepoTest()
    {
        // Turns pairs of name and video id into entries. The names are written as the lookup needs
        // them: lower case and without punctuation.
        const auto list = [](std::initializer_list<std::pair<const char*, const char*>> entries) {
            std::vector<SimpleYTEntry> out;
            for (const auto& [name, vid] : entries) {
                out.push_back({ QString::fromUtf8(name), QString::fromUtf8(vid) });
            }
            return out;
        };
        // The same name appears twice to show that the first entry of a type list wins.
        videos->SetData(list({ { "ogull the wanderer", "out1" }, { "ogull the wanderer", "out-later" } }),
            QStringLiteral("outfit"));
        videos->SetData(list({ { "storm wing", "gl1" } }), QStringLiteral("glider"));
        videos->SetData(list({ { "pup", "bb1" } }), QStringLiteral("backpack"));
        // "pup" is also in the backpack list, so a lookup that went to "other" too early would
        // return the wrong video.
        videos->SetData(list({ { "odd thing", "oth1" }, { "pup", "oth-pup" } }), QStringLiteral("other"));
        videos->SetData(list({ { "ogull the wanderer", "show1" }, { "jarl", "show2" } }), QStringLiteral("showcase"));
        videos->SetData(list({ { "wavecrest huntress", "leak1" } }), QStringLiteral("leaks"));
        // An emote holds several videos, each with a label that becomes its button's title in the
        // picker.
        videos->SetData(std::vector<EmoteEntry> { { QStringLiteral("dont stop rowing"),
                                                      { { QStringLiteral("Showcase"), QStringLiteral("e1") },
                                                          { QStringLiteral("In game"), QStringLiteral("e2") } } },
            { QStringLiteral("thunder clap"), { { QStringLiteral("Showcase"), QStringLiteral("e3") } } } });
    }
};

TEST_F(YoutubeRepoTest, LooksUpByTypeWithGliderAndBackpackAliasesThenOther)
{
    struct Case {
        const char* name;
        const char* type;
        const char* vid; // "" for none
    };
    // Umbrellas are looked up in the glider list and pets in the backpack list. "other" is asked
    // only after the item's own list gave nothing, or when its type has no list, so "Pup" gives
    // bb1 and not oth-pup.
    const Case cases[] = {
        { "O'Gull the Wanderer ", "outfit", "out1" }, // clean name, first entry of the name
        { "Storm Wing", "umbrella", "gl1" },
        { "Storm Wing", "glider", "gl1" },
        { "Pup", "pet", "bb1" },
        { "Pup", "backpack", "bb1" },
        { "Odd Thing", "outfit", "oth1" }, // not in its list: "other"
        { "Odd Thing", "toy", "oth1" }, // no list for the type: "other"
        { "Nobody", "outfit", "" },
    };
    for (const Case& c : cases) {
        const CosmeticsResponse item = cosmetic(
            QStringLiteral("x"), QString::fromUtf8(c.type), QStringLiteral("epic"), QString::fromUtf8(c.name));
        const auto entry = videos->GetCosmeticEntry(item);
        // A missing entry is turned into an empty string, which compares equal to the "" in the
        // table.
        EXPECT_EQ(entry ? entry->vid : QString(), QString::fromUtf8(c.vid)) << c.name << " / " << c.type;
    }
    // "jarl" is in the showcase list but not among the outfits, so the result can only come from
    // the showcase lookup.
    EXPECT_EQ(videos
                  ->GetShowcaseEntry(cosmetic(
                      QStringLiteral("x"), QStringLiteral("outfit"), QStringLiteral("epic"), QStringLiteral("Jarl")))
                  ->vid,
        QStringLiteral("show2"));
    // An upcoming item is looked up in the leaks list although its type is outfit; the outfit list
    // has no such name.
    EXPECT_EQ(videos
                  ->GetCosmeticEntry(
                      upcoming(QStringLiteral("u"), QStringLiteral("outfit"), QStringLiteral("Wavecrest Huntress")))
                  ->vid,
        QStringLiteral("leak1"));
}

TEST_F(YoutubeRepoTest, EmotesHaveVideosByTheirOwnTableAndALaterNameReplacesAnEarlierOne)
{
    const CosmeticsResponse emote = cosmetic(
        QStringLiteral("e"), QStringLiteral("emote"), QStringLiteral("rare"), QStringLiteral("Don't Stop Rowing"));
    // The apostrophe and capitals of the item's name are dropped before the lookup, which finds
    // "dont stop rowing".
    EXPECT_TRUE(videos->hasVideo(emote));
    EXPECT_EQ(videos->GetEmoteEntry(emote)->vids.size(), 2u);
    // The name does exist in the outfit list, so a fall back to the type lists would wrongly find
    // a video here.
    EXPECT_FALSE(videos->hasVideo(cosmetic(
        QStringLiteral("o"), QStringLiteral("emote"), QStringLiteral("rare"), QStringLiteral("Ogull the Wanderer"))))
        << "an emote is not looked up in the type lists";

    // The first of the two equal names has no videos, so reading its first video below works only
    // if the later entry won. The type lists do the reverse and keep the first.
    videos->SetData(std::vector<EmoteEntry> { { QStringLiteral("thunder clap"), {} },
        { QStringLiteral("thunder clap"), { { QStringLiteral("New"), QStringLiteral("e9") } } } });
    EXPECT_FALSE(videos->GetEmoteEntry(QStringLiteral("dont stop rowing"))) << "a new set replaces the old";
    EXPECT_EQ(videos->GetEmoteEntry(QStringLiteral("thunder clap"))->vids.at(0).ytid, QStringLiteral("e9"));
}

TEST_F(YoutubeRepoTest, UpcomingItemsHaveNoVideosWithoutALeaksList)
{
    // A new store with no data set. The lookup must give an empty result rather than rely on a
    // leaks list being there.
    YoutubeRepoScript fresh(device, *prefs, settings);
    EXPECT_FALSE(fresh.GetCosmeticEntry(
        upcoming(QStringLiteral("u"), QStringLiteral("outfit"), QStringLiteral("Wavecrest Huntress"))));
}

TEST_F(YoutubeRepoTest, OneVideoOpensAtOnceAndSeveralFillThePicker)
{
    Panel picker(QStringLiteral("VideoPicker-IsDialog"), nullptr);
    YoutubeRepoScript repo(device, *prefs, settings, &picker);

    repo.Clicked(SimpleYTEntry { QStringLiteral("n"), QStringLiteral("abc") }, std::nullopt);
    EXPECT_EQ(device.openedUrls, QStringList { QStringLiteral("https://v.test/abc") });
    EXPECT_FALSE(picker.isOpen());

    // A showcase video alone does not count: without the item's own entry, neither a link nor the
    // picker opens.
    repo.Clicked(std::nullopt, SimpleYTEntry { QStringLiteral("n"), QStringLiteral("show") });
    EXPECT_EQ(device.openedUrls.size(), 1) << "no entry: nothing happens";

    repo.Clicked(SimpleYTEntry { QStringLiteral("n"), QStringLiteral("own") },
        SimpleYTEntry { QStringLiteral("n"), QStringLiteral("show") });
    EXPECT_TRUE(picker.isOpen());
    EXPECT_EQ(repo.pickerTitles(),
        (QStringList { QStringLiteral("Outfit Only"), QStringLiteral("Outfit Showcasing Emotes") }));
    EXPECT_DOUBLE_EQ(repo.pickerWidth(), 880);
    // Each button adds 120 and 10 to the height: two give 240 + 20 + 20 + 20 + 160 = 460, and the
    // three further down give 590.
    EXPECT_DOUBLE_EQ(repo.pickerHeight(), 2 * 120 + 20 + 20 + 2 * 10 + 160);

    // The picker's links start with the prefix from the descriptor's setting.
    prefs->setString(QStringLiteral("YT_LINK_BASE_URL"), QStringLiteral("https://other.test/w?v="));
    repo.SetData(std::vector<EmoteEntry> {});
    // The buttons were made before the setting changed, yet after the SetData() call the second
    // one opens its video with the new prefix.
    static_cast<YoutubeLinkButtonScript*>(repo.pickerButtons().at(1))->Clicked();
    EXPECT_EQ(device.openedUrls.last(), QStringLiteral("https://other.test/w?v=show"));

    const EmoteEntry three { QStringLiteral("e"),
        { { QStringLiteral("A"), QStringLiteral("1") }, { QStringLiteral("B"), QStringLiteral("2") },
            { QStringLiteral("C"), QStringLiteral("3") } } };
    // The picker was already filled with two buttons; the new titles must replace them, not follow
    // them.
    repo.Clicked(three);
    EXPECT_EQ(repo.pickerTitles(), (QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }));
    EXPECT_DOUBLE_EQ(repo.pickerHeight(), 3 * 120 + 40 + 3 * 10 + 160);

    repo.Clicked(EmoteEntry { QStringLiteral("e"), { { QStringLiteral("Only"), QStringLiteral("solo") } } });
    // A single video opens directly even from an emote, and with the original prefix: the setting
    // changed above does not affect this path.
    EXPECT_EQ(device.openedUrls.last(), QStringLiteral("https://v.test/solo"));
}

TEST_F(YoutubeRepoTest, VideoIdsCannotReachIntoTheLinksPathOrQuery)
{
    videos->Clicked(SimpleYTEntry { QStringLiteral("n"), QStringLiteral("../x?y=1#z") }, std::nullopt);
    // The slash, question mark, equals sign and hash are percent-encoded, so the whole id stays
    // one path segment. Left as they are, "?" would begin a query and "#" a fragment. Dots need no
    // encoding and stay.
    EXPECT_EQ(device.openedUrls.last(), QStringLiteral("https://v.test/..%2Fx%3Fy%3D1%23z"));
}

} // namespace
