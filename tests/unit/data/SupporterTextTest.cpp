/*
 * Runs supporter lists through the data store and checks what comes out: the label text, the label
 * height and the plain name list handed to listeners. Credits arrive as a stored JSON document
 * that UpdateData picks up, Patreon names are passed in directly, and the shipped credits come
 * through LoadGeneric. Listeners are registered before the update, because they get the names
 * while it runs.
 */
#include "unit/data/DataStoreFixture.h"

namespace lantern::test {
namespace {

    class SupporterTextTest : public DataStoreFixture { };

    const QString kCreditsHeading
        = QStringLiteral("<font=\"Burbank Big Regular Black SDF\">OG Mythic Supporters:</font>");
    const QString kPatreonHeading = QStringLiteral(
        "<font=\"Burbank Big Regular Black SDF\">Patreon Supporters, join to be on the list! :)</font>");

    TEST_F(SupporterTextTest, CreditsListEveryNameNumberedUnderTheHeading)
    {
        const struct {
            const char* label;
            QStringList names;
            QString text;
            // Height is 100 plus 50 per name: three names give 3 * 50 + 100 = 250, an empty list
            // the bare 100.
            int height;
        } cases[] = {
            { "three names", { "Aska", "Bo Rin", "Cyr" }, kCreditsHeading + "\n1 - Aska\n2 - Bo Rin\n3 - Cyr", 250 },
            { "none", {}, kCreditsHeading, 100 },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            store = makeStore();
            // One above the shipped version, so the stored document counts as the newer of the
            // two.
            auto doc = nlohmann::json { { "version", shippedVersion(QStringLiteral("mcredits")) + 1 },
                { "data", nlohmann::json::array() } };
            for (const QString& n : c.names) {
                doc["data"].push_back(n.toStdString());
            }
            persist(QStringLiteral("mcredits"), doc);
            std::vector<QString> ticker;
            store->onList<QString>("mcredits", [&](const std::vector<QString>& names) { ticker = names; });

            store->UpdateData(QStringLiteral("mcredits"));

            EXPECT_EQ(store->creditsText(), c.text);
            // Each name adds one line break and the heading has none, so three names split into
            // four lines and no names into one.
            EXPECT_EQ(store->creditsText().split('\n').size(), c.names.size() + 1);
            EXPECT_EQ(store->creditsHeight(), c.height);
            EXPECT_EQ(store->labelWidth(), 1050);
            EXPECT_EQ(QStringList(ticker.begin(), ticker.end()), c.names);
        }
    }

    TEST_F(SupporterTextTest, ThreeCreditsEndWithTheThirdName)
    {
        EXPECT_TRUE(
            DataControlScript::supporterText(kCreditsHeading, { "a", "b", "c" }).split('\n').last().startsWith("3 - "));
    }

    TEST_F(SupporterTextTest, SupporterPageIsRebuiltFromTheRosterNames)
    {
        QStringList ticker;
        store->onSupporters([&](const QStringList& names) { ticker = names; });

        store->updatePatreonData({ "Dev", "Eli" });
        EXPECT_EQ(store->patreonText(), kPatreonHeading + "\n1 - Dev\n2 - Eli");
        EXPECT_EQ(store->patreonHeight(), 200);
        EXPECT_EQ(ticker, (QStringList { "Dev", "Eli" }));

        // An empty roster must replace the old text, not be ignored: Dev and Eli go and the bare
        // heading stays.
        store->updatePatreonData({});
        EXPECT_EQ(store->patreonText(), kPatreonHeading);
        EXPECT_EQ(store->patreonHeight(), 100);
    }

    TEST_F(SupporterTextTest, ShippedCreditsFillTheLabelAtStart)
    {
        store->LoadGeneric();
        const auto names = shipped(QStringLiteral("mcredits"))["data"].size();
        EXPECT_EQ(store->creditsHeight(), int(50 * names + 100));
        EXPECT_TRUE(store->creditsText().startsWith(kCreditsHeading));
    }

} // namespace
} // namespace lantern::test
