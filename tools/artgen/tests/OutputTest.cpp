/*
 * Checks that encoded images are written below the root of their target, that unacceptable paths
 * leave no trace on disk, and that colour reduction is exact for few colours and bounded for many.
 * Output is given three roots inside a temporary folder, and the items made here go to the cdn
 * one.
 */
#include "Output.h"

#include "Quantizer.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace artgen;

namespace {

Item cdnItem(QStringList path)
{
    Item item;
    item.target = Target::Cdn;
    item.folder = "cdn";
    item.relativePath = std::move(path);
    return item;
}

// The opaque square is 16 by 16 pixels, each with its own red and green pair, so the image has 256
// colours besides transparent and cannot fit a palette of 32 unchanged.
QImage sample()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            img.setPixel(x, y, qRgba(x * 8, y * 8, 128, 255));
    return img;
}

} // namespace

TEST(OutputTest, WritesInsideItsRootAndOnlyWhenTheBytesChange)
{
    QTemporaryDir dir;
    Output out({ dir.filePath("res"), dir.filePath("icons"), dir.filePath("cdn") }, ColourBudget {});
    const Item item = cdnItem({ "cosmetics", "a", "icon.png" });
    const QByteArray png = out.encode(sample(), item.target);
    QString error;
    ASSERT_TRUE(out.write(item, png, &error)) << error.toStdString();
    ASSERT_TRUE(out.write(item, png, &error));
    // Both calls count as files, but the second finds the same bytes in place and is not counted
    // as written.
    EXPECT_EQ(out.tallies().first().files, 2);
    EXPECT_EQ(out.tallies().first().written, 1);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("cdn/cosmetics/a/icon.png")));
}

TEST(OutputTest, RefusesPathsThatAreNotPlainNames)
{
    QTemporaryDir dir;
    Output out({ dir.filePath("res"), dir.filePath("icons"), dir.filePath("cdn") }, ColourBudget {});
    for (const QStringList& path : { QStringList { "..", "escape.png" }, QStringList { "/etc", "x.png" },
             QStringList { "a\\..\\b.png" }, QStringList {} }) {
        const Item item = cdnItem(path);
        QString error;
        EXPECT_TRUE(out.pathFor(item).isEmpty());
        EXPECT_FALSE(out.write(item, out.encode(sample(), item.target), &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // Not even the root folders may exist after the refusals.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(OutputTest, QuantizerKeepsFewColoursExactlyAndBoundsMany)
{
    QImage few(16, 16, QImage::Format_ARGB32);
    few.fill(Qt::transparent);
    for (int x = 0; x < 8; ++x)
        few.setPixel(x, 3, qRgba(200, 30 * x, 10, 255));
    // Eight opaque colours and transparent make nine, which fit in 16, so no pixel may change.
    const QImage q = quantize(few, 16);
    EXPECT_EQ(q.convertToFormat(QImage::Format_ARGB32), few);

    const QImage many = quantize(sample(), 32);
    EXPECT_LE(many.colorCount(), 32);
    EXPECT_EQ(qAlpha(many.pixel(0, 0)), 0); // transparent stays transparent
    EXPECT_EQ(quantize(sample(), 32), many); // deterministic
}
