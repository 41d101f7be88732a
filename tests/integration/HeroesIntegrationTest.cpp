// The heroes with the real HTTP client against the local content server on loopback: the
// update pipeline downloads the server's newer hero set, the repository takes it at once, the
// player's ticks stay, and an app started afresh on the same files and preferences shows the
// downloaded set with the same ticks.
#include "data/DataControlScript.h"
#include "data/UpdateHandler.h"
#include "data/UpdateLog.h"
#include "integration/ContentServerTest.h"
#include "pve/heroes/HeroBrowser.h"
#include "pve/heroes/HeroRepo.h"
#include "pve/heroes/MyHeroRarityScript.h"
#include "root/Wiring.h"
#include "support/Spin.h"

#include <memory>

#ifdef LANTERN_HAS_CONTENT_SERVER
using namespace lantern;
using lantern::test::spinUntil;

class HeroesIntegrationTest : public lantern::test::ContentServerTest {
protected:
    void SetUp() override
    {
        startServer();
        realHttp = std::make_unique<QtHttpClient>(10000, 32 * 1024 * 1024);
    }

    /// A fresh app on the real clock, scheduler and HTTP client, over this test's files and
    /// preferences, wired whole.
    void startApp()
    {
        wired.reset();
        app.reset();
        app = std::make_unique<App>(realServices(), pushServices());
        wired = std::make_unique<Wired>(wireAll(*app));
    }

    /// Loads PvE (which starts the update check) and waits until every check and download ended.
    void loadPvEAndWait() const
    {
        DataControlScript& store = wired->core.data;
        store.LoadPvE();
        ASSERT_TRUE(spinUntil([&] {
            return !wired->core.updates.busy()
                && store.updateLog().text().contains(QStringLiteral("Master Descriptor Completed for Prod"));
        })) << store.updateLog().text().toStdString();
    }

    [[nodiscard]] MyHeroRarityScript* soldierRow(int i) const
    {
        return wired->heroes.myHeroes.cards().cardAt<MyHeroRarityScript>(i);
    }
    [[nodiscard]] bool hasHero(const QString& name) const
    {
        for (const auto& hero : wired->heroes.repo.heroes()) {
            if (hero->name == name) {
                return true;
            }
        }
        return false;
    }

    void TearDown() override
    {
        wired.reset();
        ContentServerTest::TearDown();
    }

    std::unique_ptr<Wired> wired;
};

TEST_F(HeroesIntegrationTest, ADownloadedNewerSetShowsAtOnceAndAfterARestartWithTheTicksKept)
{
    const QString newcomer = QStringLiteral("Gale Warden Freya");
    startApp();
    DataControlScript& store = wired->core.data;
    // The shipped set first, ticked before the update check can replace it.
    store.UpdateData(QStringLiteral("heroesv2"));
    ASSERT_EQ(store.getFileVersion(QStringLiteral("heroesv2")), 10);
    ASSERT_FALSE(hasHero(newcomer));
    wired->heroes.myHeroes.init();
    wired->heroes.myHeroes.showSoldiers();
    ASSERT_EQ(soldierRow(1)->name(), QStringLiteral("Vanguard Halvard"));
    soldierRow(1)->ownedToggled(true);
    soldierRow(1)->bookedToggled(true);

    loadPvEAndWait();
    EXPECT_TRUE(store.updateLog().text().contains(QStringLiteral("File Downloaded: heroesv2 version: 11")))
        << store.updateLog().text().toStdString();
    EXPECT_EQ(store.getFileVersion(QStringLiteral("heroesv2")), 11);
    EXPECT_TRUE(hasHero(newcomer)) << "the download took effect without a restart";
    wired->heroes.myHeroes.showSoldiers();
    EXPECT_TRUE(soldierRow(1)->owned());
    EXPECT_TRUE(soldierRow(1)->booked());

    startApp();
    loadPvEAndWait();
    EXPECT_EQ(wired->core.data.getFileVersion(QStringLiteral("heroesv2")), 11) << "the persisted copy is used";
    EXPECT_TRUE(hasHero(newcomer));
    wired->heroes.myHeroes.showSoldiers();
    ASSERT_EQ(soldierRow(1)->name(), QStringLiteral("Vanguard Halvard"));
    EXPECT_TRUE(soldierRow(1)->owned());
    EXPECT_TRUE(soldierRow(1)->booked());
    EXPECT_FALSE(soldierRow(0)->owned());
}

#endif
