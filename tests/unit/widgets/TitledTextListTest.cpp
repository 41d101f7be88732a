/*
 * Drives a list of titled entries through its panel and checks the rows it builds and what a click
 * on them opens. Data goes in with setData(), the rows appear with initAndShow(), and a click
 * passes control to the detail page for a text row or to the information dialog for a picture row.
 * The detail page is also tested alone, through load() and its steps to the neighbouring entries.
 * Both panels come from the app's shell, and their open state tells whether an opening took place.
 */
#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "app/widgets/ColorResolveScript.h"
#include "app/widgets/ImgTitledButtonScript.h"
#include "app/widgets/TitledButtonScript.h"
#include "app/widgets/TitledTextListScript.h"
#include "app/widgets/TitledTextViewControl.h"
#include "platform/FileStore.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// The titles carry the language code, so a row's title tells which list it was built from; the
// bodies carry only the index.
std::vector<TitledText> entries(const QString& language, int n)
{
    std::vector<TitledText> out;
    for (int i = 0; i < n; ++i) {
        out.push_back({ language + QStringLiteral(" title ") + QString::number(i), QStringLiteral("body %1").arg(i) });
    }
    return out;
}

QStringList rowTitles(const TitledTextListScript& list)
{
    QStringList out;
    // Reading through the Qt property system needs no cast to the row's class; a row without a
    // title would add an empty string.
    for (QObject* row : list.rows()) {
        out << row->property("title").toString();
    }
    return out;
}

class TitledListTest : public LanternTest {
protected:
    TitledListTest()
    {
        // The order matters: the shell needs the app, and the list takes the page's pointer, so
        // the page is made before it.
        makeApp();
        listPanel = app->shell().makePanel(QStringLiteral("InfoPanel"));
        pagePanel = app->shell().makePanel(QStringLiteral("InfoDetailPanel"));
        page = std::make_unique<TitledTextViewControl>(pagePanel);
        list = std::make_unique<TitledTextListScript>(listPanel, page.get(), &app->shell().infoDialog(), colors);
    }
    // Declared before the list and so destroyed after it. A test may fill in the colours after the
    // list was made, and the rows still use them.
    ColorResolveScript colors;
    Panel* listPanel = nullptr;
    Panel* pagePanel = nullptr;
    std::unique_ptr<TitledTextViewControl> page;
    std::unique_ptr<TitledTextListScript> list;
};

} // namespace

TEST_F(TitledListTest, BuildsFromTheEnglishListOnFirstOpeningOnly)
{
    // FR is handed over first, yet EN has to lead the languages, with the others following
    // alphabetically.
    list->setData(LangTexts { { QStringLiteral("FR"), entries(QStringLiteral("FR"), 2) },
        { QStringLiteral("EN"), entries(QStringLiteral("EN"), 3) },
        { QStringLiteral("DE"), entries(QStringLiteral("DE"), 1) } });
    EXPECT_TRUE(list->rows().isEmpty()) << "nothing is built before the list opens";
    EXPECT_EQ(list->languages(), (QStringList { QStringLiteral("EN"), QStringLiteral("DE"), QStringLiteral("FR") }));

    list->initAndShow();
    EXPECT_TRUE(listPanel->isOpen());
    EXPECT_TRUE(list->initDone());
    EXPECT_EQ(rowTitles(*list),
        (QStringList { QStringLiteral("EN title 0"), QStringLiteral("EN title 1"), QStringLiteral("EN title 2") }));
    EXPECT_DOUBLE_EQ(list->contentHeight(),
        SizeHelper::CalculateHeight(TitledTextListScript::kTextRowHeight, 3, TitledTextListScript::kLayout, 0));

    // Pointers are compared because rebuilt rows would carry the same titles.
    const QList<QObject*> first = list->rows();
    listPanel->close();
    list->initAndShow();
    EXPECT_EQ(list->rows(), first) << "a second opening keeps the rows";
}

TEST_F(TitledListTest, TheLanguageDropDownRebuildsTheRowsAndUnknownCodesChangeNothing)
{
    list->setData(LangTexts { { QStringLiteral("EN"), entries(QStringLiteral("EN"), 3) },
        { QStringLiteral("PT-BR"), entries(QStringLiteral("PT"), 2) } });
    list->initAndShow();
    list->selectLanguage(QStringLiteral("PT-BR"));
    EXPECT_EQ(list->language(), QStringLiteral("PT-BR"));
    EXPECT_EQ(rowTitles(*list), (QStringList { QStringLiteral("PT title 0"), QStringLiteral("PT title 1") }));

    // ES was not handed over, so both the chosen language and the rows have to stay.
    list->selectLanguage(QStringLiteral("ES"));
    EXPECT_EQ(list->language(), QStringLiteral("PT-BR"));
    EXPECT_EQ(list->rows().size(), 2);

    // A row tap opens the detail page with the shown language's texts.
    list->rows().at(1)->metaObject()->invokeMethod(list->rows().at(1), "clicked");
    EXPECT_TRUE(pagePanel->isOpen());
    EXPECT_EQ(page->title(), QStringLiteral("PT title 1"));
    // Row 1 is the last of two entries, so it has a previous title but no next one.
    EXPECT_EQ(page->prevTitle(), QStringLiteral("PT title 0"));
    EXPECT_FALSE(page->nextVisible());
}

TEST_F(TitledListTest, APlainListAndALaterHandOverRebuildTheOpenList)
{
    list->setData(entries(QStringLiteral("M"), 2));
    list->initAndShow();
    EXPECT_EQ(list->rows().size(), 2);
    EXPECT_TRUE(list->languages().isEmpty());

    // No initAndShow() follows: on a list that is already open, setData() itself has to rebuild
    // the rows.
    list->setData(entries(QStringLiteral("M"), 4));
    EXPECT_EQ(list->rows().size(), 4) << "a downloaded set shows without a restart";
}

TEST_F(TitledListTest, DetailPageWalksThroughTheEntriesWithTheNeighboursTitles)
{
    const auto texts = entries(QStringLiteral("EN"), 3);
    page->load(0, texts);
    EXPECT_TRUE(log.has(QStringLiteral("Loading text:0")));
    EXPECT_TRUE(pagePanel->isOpen());
    EXPECT_EQ(page->title(), QStringLiteral("EN title 0"));
    EXPECT_EQ(page->text(), QStringLiteral("body 0"));
    EXPECT_FALSE(page->prevVisible());
    EXPECT_TRUE(page->nextVisible());
    EXPECT_EQ(page->nexttitle(), QStringLiteral("EN title 1"));

    page->next();
    EXPECT_EQ(page->index(), 1);
    EXPECT_TRUE(page->prevVisible());
    EXPECT_EQ(page->prevTitle(), QStringLiteral("EN title 0"));
    EXPECT_EQ(page->nexttitle(), QStringLiteral("EN title 2"));
    page->next();
    page->next();
    EXPECT_EQ(page->index(), 2) << "no step past the last entry";
    EXPECT_FALSE(page->nextVisible());
    // Three steps back from index 2 are one more than needed, so the last one tests the stop at 0.
    page->prev();
    page->prev();
    page->prev();
    EXPECT_EQ(page->index(), 0);

    page->load(7, texts);
    EXPECT_EQ(page->index(), 0) << "an index outside the list is ignored";
}

TEST_F(TitledListTest, ADerivedPageReplacesTheRedraw)
{
    struct UpperPage final : TitledTextViewControl {
        using TitledTextViewControl::TitledTextViewControl;
        // load() has to reach this override through a virtual call. The override sets title, text
        // and height with show(), and calls updateNeighbours() itself so that the previous and
        // next titles are still filled in.
        void updateCurrent() override
        {
            updateNeighbours();
            show(texts()[size_t(index())].title.toUpper(), QStringLiteral("custom"), 42);
        }
    } upper(pagePanel);
    upper.load(1, entries(QStringLiteral("en"), 2));
    EXPECT_EQ(upper.title(), QStringLiteral("EN TITLE 1"));
    EXPECT_DOUBLE_EQ(upper.contentHeight(), 42);
    EXPECT_EQ(upper.prevTitle(), QStringLiteral("en title 0"));
}

TEST_F(TitledListTest, ResourceRowsShowPicturesInRarityFramesAndOpenTheInformationDialog)
{
    // The key is lower case while the resource says Epic, so the lookup must not depend on case.
    colors.SetColorData({ { QStringLiteral("epic"), QStringLiteral("#b45af2") } });
    list->setData(LangTexts { { QStringLiteral("EN"), entries(QStringLiteral("EN"), 3) } });
    // The fields go in by position: title, rarity, picture name, uses, sources, tiers.
    list->setData(std::vector<Resource> {
        { QStringLiteral("Rough Ore"), QStringLiteral("Epic"), QStringLiteral("rough ore"),
            { QStringLiteral("Barrels"), QStringLiteral("Heads") }, { QStringLiteral("Boulders") }, {} },
        { QStringLiteral("Copper"), QStringLiteral("Rare"), QStringLiteral("../secret"), {}, {},
            { QStringLiteral("T1") } },
    });
    list->initAndShow();
    ASSERT_EQ(list->rows().size(), 2) << "resources come before the texts";
    EXPECT_TRUE(list->pictureRows());
    auto* ore = qobject_cast<ImgTitledButtonScript*>(list->rows().at(0));
    ASSERT_NE(ore, nullptr);
    EXPECT_EQ(ore->title(), QStringLiteral("Rough Ore"));
    // The expected value follows the resources in the build, so the test holds with and without
    // the picture file.
    EXPECT_EQ(ore->image(),
        FileStore::resourceExists(QStringLiteral("Images/Resources/rough ore.png"))
            ? QStringLiteral("qrc:/Images/Resources/rough ore.png")
            : QString())
        << "a picture that is not shipped shows the placeholder";
    EXPECT_EQ(ore->frameColor(), QColor(0xb4, 0x5a, 0xf2));
    EXPECT_EQ(qobject_cast<ImgTitledButtonScript*>(list->rows().at(1))->image(), QString())
        << "a picture name that leaves the folder is not used";

    ore->clicked();
    EXPECT_EQ(app->shell().infoDialog().title(), QStringLiteral("Rough Ore"));
    EXPECT_EQ(app->shell().infoDialog().text(),
        QStringLiteral("Used for: \n - Barrels\n - Heads\n\nObtained from: \n - Boulders"));
    // An empty source list keeps its heading, whereas an empty tier list drops it, as in the ore's
    // text above.
    EXPECT_EQ(ImgTitledButtonScript::infoText({ QStringLiteral("Copper"), {}, {}, { QStringLiteral("Ingots") }, {},
                  { QStringLiteral("T1"), QStringLiteral("T2") } }),
        QStringLiteral("Used for: \n - Ingots\n\nObtained from: \n\nTiers: \n - T1\n - T2"));
}
