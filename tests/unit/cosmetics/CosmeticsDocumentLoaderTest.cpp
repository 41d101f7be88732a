/*
 * Checks that loadWinningCopy, which picks between the shipped and the persisted copy of a
 * versioned document, settles on the same copy as the full load, loadVersioned. For each case a
 * persisted copy is written to the test's file store, both loads run on the same files, and the
 * winner, its version and its item count are compared. Persisted versions are mostly built
 * relative to the shipped one, so the cases still hold when the shipped document moves on.
 * Separate tests cover a losing copy that must stay undecoded and a name that must be refused.
 */
#include "pvp/cosmetics/CosmeticsDocumentLoader.h"

#include "pvp/cosmetics/Records.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

/// The shipped "cosmetics-major" against persisted copies written for each case.
class CosmeticsDocumentLoaderTest : public LanternTest {
protected:
    static constexpr const char* kSet = "cosmetics-major";

    void persist(const QByteArray& text) { ASSERT_TRUE(files->write(QStringLiteral("data/cosmetics-major"), text)); }
    [[nodiscard]] qint32 shippedVersion() const
    {
        // Decodes the resource directly, so the expected version does not come from either of the
        // two loaders being compared.
        return decodeJson<CosmeticsData>(*FileStore::readResource(QStringLiteral("Data/cosmetics-major")))->version;
    }
    // Pastes `cosmetics` in as raw JSON text without checking it, so a case can damage that one
    // member and keep a readable version in front of it.
    static QByteArray document(qint32 version, const QByteArray& cosmetics)
    {
        return QByteArrayLiteral("{\"version\": ") + QByteArray::number(version)
            + QByteArrayLiteral(", \"cosmetics\": ") + cosmetics + QByteArrayLiteral("}");
    }
};

TEST_F(CosmeticsDocumentLoaderTest, ChoosesLikeTheFullLoadForEveryKindOfPersistedCopy)
{
    const qint32 shipped = shippedVersion();
    ASSERT_GT(shipped, 0);
    const QByteArray oneItem = R"([{"id": "p1", "name": "Persisted"}])";
    struct Case {
        const char* what;
        std::optional<QByteArray> persisted;
        bool persistedWins;
        bool persistedError;
    };
    // In the last case document() still adds its closing brace, giving [{"id": "p1"} with the
    // array and the outer object left open. Its version is higher, yet the copy must lose and
    // report an error.
    const std::vector<Case> cases = {
        { "no persisted copy", std::nullopt, false, false },
        { "newer copy", document(shipped + 1, oneItem), true, false },
        { "same version", document(shipped, oneItem), false, false },
        { "older copy", document(shipped - 1, oneItem), false, false },
        // A member of the wrong type keeps its initial value; the copy still loads.
        { "newer copy with a member of the wrong type", document(shipped + 1, R"([{"id": 5}])"), true, false },
        { "not JSON at all", QByteArray("<html>502</html>"), false, true },
        // A version of the wrong type reads as none, so the copy loses.
        { "version as text", QByteArray(R"({"version": "99", "cosmetics": []})"), false, false },
        { "cut off after the version", document(shipped + 1, R"([{"id": "p1")"), false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's file, so a case without persisted text runs without one
        // wherever it stands in the table.
        files->removeRecursive(QStringLiteral("data"));
        if (c.persisted) {
            persist(*c.persisted);
        }
        const auto quick = loadWinningCopy<CosmeticsData>(*files, QString::fromLatin1(kSet));
        const auto full = loadVersioned<CosmeticsData>(*files, QString::fromLatin1(kSet));
        EXPECT_EQ(quick.persisted, c.persistedWins);
        EXPECT_EQ(quick.persisted, full.persisted);
        EXPECT_EQ(quick.version, full.version);
        EXPECT_EQ(quick.document.cosmetics.size(), full.document.cosmetics.size());
        // Losing on version is not an error: the older and equal copies expect an empty text here,
        // and only the two that cannot be parsed expect a message.
        EXPECT_EQ(!quick.persistedError.isEmpty(), c.persistedError) << quick.persistedError.toStdString();
        EXPECT_TRUE(quick.shippedError.isEmpty());
    }
}

TEST_F(CosmeticsDocumentLoaderTest, AnOlderPersistedCopyIsNotDecoded)
{
    // Faulty beyond its version: the full load decodes it and reports the member it ignored; the
    // quick load sees that it loses and never reads further.
    persist(document(shippedVersion() - 1, R"([{"id": 5}])"));
    const auto quick = loadWinningCopy<CosmeticsData>(*files, QString::fromLatin1(kSet));
    EXPECT_FALSE(quick.persisted);
    // Has to come before the full load below, which writes this very message to the same log.
    EXPECT_FALSE(log.contains(QStringLiteral("of the wrong type"))) << "the losing copy was decoded";
    const auto full = loadVersioned<CosmeticsData>(*files, QString::fromLatin1(kSet));
    EXPECT_TRUE(log.contains(QStringLiteral("of the wrong type")));
    EXPECT_EQ(quick.document.cosmetics.size(), full.document.cosmetics.size());
}

TEST_F(CosmeticsDocumentLoaderTest, RefusesNamesThatAreNotPlainFileNames)
{
    // A refusal comes back as an error text with an empty document, so a caller has to look at
    // shippedError to notice it.
    const auto result = loadWinningCopy<CosmeticsData>(*files, QStringLiteral("../cosmetics-major"));
    EXPECT_FALSE(result.shippedError.isEmpty());
    EXPECT_TRUE(result.document.cosmetics.empty());
}

} // namespace
