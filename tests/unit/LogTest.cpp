/*
 * Sends texts with line breaks and other control characters through the log and checks both the
 * captured lines and the log file, so that a logged text can't pass for a second entry.
 */
#include "platform/Log.h"

#include "support/TestEnv.h"

#include <QFile>

using namespace lantern;
using lantern::test::LanternTest;

class LogTest : public LanternTest { };

TEST_F(LogTest, ControlCharactersFromOutsideAreEscapedSoEveryLineIsOneLine)
{
    const struct {
        QString text;
        const char* logged;
    } cases[] = {
        { QStringLiteral("plain text, café"), "plain text, café" },
        { QStringLiteral("traps\n12:00:00.000 D [updates] File Downloaded: FORGED version: 999"),
            "traps\\n12:00:00.000 D [updates] File Downloaded: FORGED version: 999" },
        { QString::fromUtf16(u"a\0b", 3), "a\\x00b" },
        { QStringLiteral("\r\t\x1b[31mred"), "\\r\\t\\x1b[31mred" },
        { QString(QChar(0x7F)) + QChar(0x85) + QChar(0x2028) + QChar(0x2029), "\\x7f\\x85\\u2028\\u2029" },
    };
    const QString path = dir.filePath(QStringLiteral("dev.log"));
    ASSERT_TRUE(Log::setLogFile(path));
    for (const auto& c : cases) {
        Log::info(QStringLiteral("updates"), c.text);
        EXPECT_EQ(log.lines().back().text, QString::fromUtf8(c.logged));
    }
    // The category is escaped as well as the text.
    Log::info(QStringLiteral("up\ndates"), QStringLiteral("x"));
    EXPECT_EQ(log.lines().back().category, QStringLiteral("up\\ndates"));
    ASSERT_TRUE(Log::setLogFile(QString()));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Five cases and the category call write 6 lines; splitting at their 6 newlines gives 7 parts,
    // the last one empty.
    EXPECT_EQ(lines.size(), qsizetype(std::size(cases)) + 2) << "one line per call and the final newline";
    EXPECT_TRUE(lines.back().isEmpty());
}
