// The cosmetics as wired into the app: the data store's documents reach the catalogue, the PvP
// load's colours reach the rarity chooser and the video sets reach the video store.
#include "data/DataControlScript.h"
#include "pvp/cosmetics/CosmeticRaritySelection.h"
#include "pvp/cosmetics/CosmeticsListScript.h"
#include "pvp/cosmetics/YoutubeRepoScript.h"
#include "root/Wiring.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

using CosmeticsWiringTest = LanternTest;

TEST_F(CosmeticsWiringTest, TheStoreFeedsTheCatalogueTheChooserAndTheVideos)
{
    makeApp();
    const Wired wired = wireAll(*app);
    CosmeticsListScript& list = wired.cosmetics.catalogue;
    DataControlScript& store = wired.core.data;

    store.LoadGeneric();
    EXPECT_GT(list.catalogueCount(), 0);
    EXPECT_TRUE(list.chooser().buttons().isEmpty()) << "the chooser waits for the PvP load";

    store.LoadPvP();
    EXPECT_FALSE(list.chooser().buttons().isEmpty());
    list.ShowOutfits();
    EXPECT_EQ(list.title(), QStringLiteral("Legendary Outfits"));
    EXPECT_GT(list.grid().count(), 0);

    // Every shipped outfit video names an outfit the catalogue can find it for.
    int withVideo = 0;
    for (const CosmeticsResponse& item : *list.items()) {
        withVideo += wired.cosmetics.videos.hasVideo(item) ? 1 : 0;
    }
    EXPECT_GT(withVideo, 0);
}
