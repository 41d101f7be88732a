/*
 * Exercises a typed key-value store that keeps its values in one file per path. The short checks
 * use the fixture's ready store. The durability checks open their own file in the fixture's
 * directory, write to it, and read through a second store on the same path, so a value held only
 * in memory would fail them.
 */
#include "platform/PrefStore.h"

#include "support/TestEnv.h"

#include <QFile>
#include <QProcess>

using namespace lantern;
using lantern::test::LanternTest;

class PrefStoreTest : public LanternTest { };

TEST_F(PrefStoreTest, AbsentKeysReadTheirDefaultAndFlagsCountOnlyWhenOne)
{
    EXPECT_EQ(prefs->getInt(QStringLiteral("MENU_PVE"), 1), 1);
    EXPECT_EQ(prefs->getString(QStringLiteral("X"), QStringLiteral("d")), QStringLiteral("d"));
    // Storing 2 tells a flag apart from a plain non-zero test: it must read as unset, while the 1
    // stored next counts.
    prefs->setInt(QStringLiteral("F"), 2);
    EXPECT_FALSE(prefs->isFlagSet(QStringLiteral("F")));
    prefs->setInt(QStringLiteral("F"), 1);
    EXPECT_TRUE(prefs->isFlagSet(QStringLiteral("F")));
    // A key holds one kind; reading it as another kind gives the default.
    EXPECT_EQ(prefs->getString(QStringLiteral("F"), QStringLiteral("none")), QStringLiteral("none"));
}

TEST_F(PrefStoreTest, ValuesSurviveReopening)
{
    const QString path = dir.filePath(QStringLiteral("p.sqlite"));
    {
        PrefStore store(path);
        store.setInt(QStringLiteral("I"), -7);
        store.setFloat(QStringLiteral("F"), 2.5f);
        store.setString(QStringLiteral("S"), QStringLiteral("héllo"));
        store.setInt(QStringLiteral("GONE"), 1);
        // The key is written before it is deleted, so its absence after reopening shows that the
        // deletion reached the file too.
        store.deleteKey(QStringLiteral("GONE"));
    }
    PrefStore store(path);
    EXPECT_EQ(store.getInt(QStringLiteral("I")), -7);
    EXPECT_FLOAT_EQ(store.getFloat(QStringLiteral("F")), 2.5f);
    EXPECT_EQ(store.getString(QStringLiteral("S")), QStringLiteral("héllo"));
    EXPECT_FALSE(store.hasKey(QStringLiteral("GONE")));
}

TEST_F(PrefStoreTest, AWriteSurvivesTheProcessBeingKilledRightAfter)
{
    const QString path = dir.filePath(QStringLiteral("killed.sqlite"));
    QProcess child;
    child.start(QStringLiteral(PREFSTORE_WRITER), { path, QStringLiteral("MENU_PVE"), QStringLiteral("0") });
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForReadyRead(10000));
    EXPECT_EQ(child.readAllStandardOutput().trimmed(), QByteArray("written"));
    // Killing the child gives it no chance to run destructors, so the value must already be in the
    // file when "written" is printed.
    child.kill();
    child.waitForFinished(10000);

    PrefStore store(path);
    // The default of 1 differs from the written 0, so a lost write cannot pass.
    EXPECT_EQ(store.getInt(QStringLiteral("MENU_PVE"), 1), 0);
}

TEST_F(PrefStoreTest, ACorruptFileIsMovedAsideAndAFreshStoreStarts)
{
    const QString path = dir.filePath(QStringLiteral("corrupt.sqlite"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();

    PrefStore store(path);
    EXPECT_FALSE(store.movedAsidePath().isEmpty());
    EXPECT_TRUE(QFile::exists(store.movedAsidePath()));
    EXPECT_TRUE(log.contains(QStringLiteral("moved aside")));
    store.setInt(QStringLiteral("K"), 5);
    // The first store is still open here, so finding 5 shows that the write did not wait for a
    // close.
    PrefStore again(path);
    EXPECT_EQ(again.getInt(QStringLiteral("K")), 5);
}
