/*
 * Decodes the bundled season and trackables, opens the panel on them and walks through every
 * drop-down entry, so that data the views cannot show fails here.
 */
#include "platform/FileStore.h"
#include "platform/Json.h"
#include "pvp/challenges/BRTrackableRowScript.h"
#include "unit/challenges/ChallengesFixture.h"

using namespace lantern;

namespace {

using ShippedChallengesTest = lantern::test::ChallengesTest;

} // namespace

TEST_F(ShippedChallengesTest, TheShippedSeasonAndTrackablesBuildTheirViews)
{
    const auto bytes = FileStore::readResource(QStringLiteral("Data/bpdata"));
    const auto holder = decodeJson<DataHolder<BPData>>(bytes.value_or(QByteArray()));
    // A missing resource reaches the decoder as empty bytes, so this assertion has to stop the
    // test before the data is used.
    ASSERT_TRUE(holder.has_value());
    const auto trackables = decodeJson<DataHolder<BRTrackable>>(
        FileStore::readResource(QStringLiteral("Data/brtrackables")).value_or(QByteArray()));
    ASSERT_TRUE(trackables.has_value());
    script->setTrackables(trackables->data);
    const auto rows = open(holder->singleData);
    EXPECT_EQ(rows.size(), 10);
    // The total comes from the summary itself; only the zero is fixed.
    EXPECT_EQ(
        script->summary().countText(), QStringLiteral("0/") + QString::number(script->summary().stats().totalCount));
    EXPECT_EQ(script->ddOptions().size(), 1 + int(script->trackables().size()));
    bool single = false;
    bool several = false;
    // Starts at 1 because entry 0 is the battle pass.
    for (int i = 1; i < script->ddOptions().size(); ++i) {
        script->OnDDChange(i);
        for (BRTrackableRowScript* row : script->trList()) {
            single = single || row->kind() == QLatin1String("single");
            several = several || row->kind() == QLatin1String("multi");
        }
    }
    EXPECT_TRUE(single && several) << "the data has entries of both kinds";
}
