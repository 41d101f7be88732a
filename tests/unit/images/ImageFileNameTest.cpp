/*
 * Checks how a picture address becomes a file name. rawCacheFileName takes the raw name out of the
 * address, and safePictureFileName percent-escapes it or, when the result is too long, keeps a
 * prefix and puts a hash after it. Short names are decoded back to prove that the escape loses
 * nothing. Cut names cannot be decoded, so for them the tests collect the results in a set and
 * count them.
 */
#include "images/ImageFileName.h"

#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

using namespace lantern;

namespace {

// Undoes the escape, to show that no two raw names can meet in one file.
QString unescape(const QString& safe)
{
    // The empty name is stored as a lone "%". That form is free, because a real percent sign
    // becomes "%25", and percent-decoding would not turn it back into an empty string.
    if (safe == QLatin1String("%")) {
        return {};
    }
    // Escaped names are plain ASCII, so Latin-1 loses nothing here. The decoded bytes are read as
    // UTF-8: "%C3%A4" gives the single letter U+00E4.
    return QUrl::fromPercentEncoding(safe.toLatin1());
}

} // namespace

TEST(PictureFileName, KeepsPlainNamesAndEscapesEverythingElse)
{
    // Some rows depend on position. A dot is escaped at the end of a name but kept at the start of
    // ".hidden". A device name such as CON or nul has just its first letter escaped (C is %43, n
    // is %6E), with or without an extension, while "console.png" merely begins like one and stays
    // as it is.
    const struct {
        QString raw;
        QString safe;
    } rows[] = {
        { QStringLiteral("pic.png"), QStringLiteral("pic.png") },
        { QStringLiteral("T-Icon_Hero-01.png"), QStringLiteral("T-Icon_Hero-01.png") },
        { QStringLiteral("pic.png?v=2&s=1"), QStringLiteral("pic.png%3Fv%3D2%26s%3D1") },
        { QStringLiteral(".."), QStringLiteral("%2E%2E") },
        { QStringLiteral("."), QStringLiteral("%2E") },
        { QString(), QStringLiteral("%") },
        { QStringLiteral("100%.png"), QStringLiteral("100%25.png") },
        { QStringLiteral("a\\b:c*d"), QStringLiteral("a%5Cb%3Ac%2Ad") },
        { QStringLiteral("tab\there\n"), QStringLiteral("tab%09here%0A") },
        { QStringLiteral("r\u00e4tsel"), QStringLiteral("r%C3%A4tsel") },
        { QStringLiteral("name."), QStringLiteral("name%2E") },
        { QStringLiteral("CON"), QStringLiteral("%43ON") },
        { QStringLiteral("nul.png"), QStringLiteral("%6Eul.png") },
        { QStringLiteral("COM1.jpg"), QStringLiteral("%43OM1.jpg") },
        { QStringLiteral("console.png"), QStringLiteral("console.png") },
        { QStringLiteral(".hidden"), QStringLiteral(".hidden") },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(safePictureFileName(row.raw), row.safe) << row.raw.toStdString();
        EXPECT_EQ(unescape(row.safe), row.raw) << row.safe.toStdString();
    }
}

TEST(PictureFileName, LongNamesKeepAReadablePrefixAndStayDistinct)
{
    const QString longA = QString(500, QLatin1Char('a'));
    // Differs from longA in the 500th character alone, so the kept prefix is the same and the hash
    // has to tell the two apart.
    const QString longB = QString(499, QLatin1Char('a')) + QLatin1Char('b');
    const QString longEscaped = QString(200, QLatin1Char('?'));
    QSet<QString> seen;
    for (const QString& raw : { longA, longB, longEscaped }) {
        const QString safe = safePictureFileName(raw);
        EXPECT_LE(safe.size(), kMaxPictureFileName);
        // "h" is not a hex digit, so "%h" cannot occur in an escaped name, and a hashed name
        // cannot equal an unhashed one.
        EXPECT_TRUE(safe.contains(QLatin1String("%h")));
        EXPECT_FALSE(safe.contains(QLatin1Char('/')));
        seen.insert(safe);
    }
    EXPECT_EQ(seen.size(), 3);
    EXPECT_TRUE(safePictureFileName(longA).startsWith(QString(60, QLatin1Char('a'))));
    // The prefix never ends inside an escape.
    const QString escaped = safePictureFileName(longEscaped);
    // Each "?" becomes the three characters "%3F", so a prefix whose length is a multiple of three
    // holds whole escapes.
    const QString prefix = escaped.left(escaped.indexOf(QLatin1String("%h")));
    EXPECT_EQ(prefix.size() % 3, 0);
    // A name just within the bound is escaped, not hashed.
    const QString fits = QString(kMaxPictureFileName, QLatin1Char('z'));
    EXPECT_EQ(safePictureFileName(fits), fits);
}

TEST(PictureFileName, DifferentRawNamesNeverShareAFile)
{
    // Most names stand next to the text that their own escape produces. ".." becomes "%2E%2E", so
    // the raw name "%2E%2E" has to become something else, which works because its percent signs
    // are escaped too.
    const QStringList raws = { QStringLiteral(".."), QStringLiteral("%2E%2E"), QStringLiteral("."),
        QStringLiteral("%2E"), QString(), QStringLiteral("%"), QStringLiteral("a?b"), QStringLiteral("a%3Fb"),
        QStringLiteral("CON"), QStringLiteral("%43ON"), QStringLiteral("x."), QStringLiteral("x%2E"),
        QStringLiteral("a_b"), QStringLiteral("a b") };
    QSet<QString> safe;
    for (const QString& raw : raws) {
        safe.insert(safePictureFileName(raw));
    }
    EXPECT_EQ(safe.size(), raws.size());
}

TEST(CacheFileName, IsTheLastSegmentOrTwoOnTheShopImageHost)
{
    // On this host the last two segments are joined with "_", so icon.png under b1 becomes
    // "b1_icon.png". With no folder in the path, the segment before the file is the host itself.
    // An address that ends in "/" gives an empty name.
    const QString shop = QStringLiteral("media.shop-provider.example");
    const struct {
        QString url;
        QString raw;
    } rows[] = {
        { QStringLiteral("https://cdn.skarveld.example/a/pic.png"), QStringLiteral("pic.png") },
        { QStringLiteral("https://cdn.skarveld.example/a/pic.png?v=3"), QStringLiteral("pic.png?v=3") },
        { QStringLiteral("https://cdn.skarveld.example/a/"), QString() },
        { QStringLiteral("https://media.shop-provider.example/items/b1/icon.png"), QStringLiteral("b1_icon.png") },
        { QStringLiteral("https://media.shop-provider.example/icon.png"),
            QStringLiteral("media.shop-provider.example_icon.png") },
        { QStringLiteral("no-slash-at-all"), QStringLiteral("no-slash-at-all") },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(rawCacheFileName(row.url, shop), row.raw) << row.url.toStdString();
    }
    // With no shop host given, the same kind of address yields its last segment alone.
    EXPECT_EQ(rawCacheFileName(QStringLiteral("https://media.shop-provider.example/x/y.png"), QString()),
        QStringLiteral("y.png"));
}
