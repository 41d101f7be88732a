/*
 * Runs buildCatalogue over small JSON files written to a temporary folder and checks where each
 * entry ends up. An entry either becomes an Item with a target and a path split into segments, or
 * it is dropped and reported in problems or notes. The tests therefore compare both the joined
 * paths and the number of reports, so an entry that vanishes silently fails as surely as one let
 * through. The first test checks the rule for a single segment directly.
 */
#include "Catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace artgen;

namespace {

// A failed open is recorded but does not end the test. The QFile is closed and flushed as it goes
// out of scope, so the text is on disk before the caller passes the path on.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}

// Keeps the order of the items, so comparing the result with a list also checks the order in which
// the catalogue yields them.
QStringList joined(const std::vector<Item>& items, Target target)
{
    QStringList out;
    for (const Item& item : items) {
        if (item.target == target) out << item.relativePath.join('/');
    }
    return out;
}

} // namespace

TEST(CatalogueTest, PlainSegments)
{
    // Inner spaces are allowed but leading ones are not, and a separator or colon anywhere refuses
    // the name.
    const struct {
        const char* segment;
        bool plain;
    } rows[] = {
        { "icon.png", true },
        { "nuts n bolts.png", true },
        { "cid_001_skalds_echo", true },
        { "", false },
        { ".", false },
        { "..", false },
        { ".hidden.png", false },
        { "a/b.png", false },
        { "a\\b.png", false },
        { "C:x.png", false },
        { "line\nbreak.png", false },
        { " padded.png", false },
    };
    for (const auto& row : rows)
        EXPECT_EQ(isPlainSegment(QString::fromUtf8(row.segment)), row.plain) << row.segment;
}

TEST(CatalogueTest, ManifestEntriesGoToTheirTargetsAndUnsafeNamesAreSkipped)
{
    QTemporaryDir dir;
    Sources sources;
    sources.manifest = writeFile(dir, "manifest.json", R"({
        "Images/Resources/": [ { "name": "nuts n bolts", "kind": "resource", "rarity": "uncommon" },
                               { "name": "../../../etc/passwd", "kind": "resource" } ],
        "Images/Heroes/": [ { "name": "hero-new", "kind": "ninja", "serverOnly": true } ],
        "app-data/": [ { "name": "forum", "kind": "contact", "width": 600, "height": 200 } ],
        "Images/../Escape/": [ { "name": "x", "kind": "reward" } ],
        "/Images/Abs/": [ { "name": "y", "kind": "reward" } ]
    })");
    const Catalogue c = buildCatalogue(sources);
    // The filter narrows the shipped items to this one folder, so shipped items in other folders
    // do not affect the comparison.
    EXPECT_EQ(joined(c.items, Target::Shipped).filter("Images/Resources"),
        QStringList { "Images/Resources/nuts n bolts.png" });
    EXPECT_EQ(joined(c.items, Target::ServerIcon), QStringList { "hero-new.png" });
    EXPECT_EQ(joined(c.items, Target::AppData), QStringList { "forum.png" });
    // The three are the name that climbs with "..", the folder with ".." in its middle and the
    // folder that starts with '/'.
    EXPECT_EQ(c.problems.size(), 3) << c.problems.join("\n").toStdString();
    for (const Item& item : c.items)
        EXPECT_FALSE(item.relativePath.join('/').contains("..")) << item.relativePath.join('/').toStdString();
}

TEST(CatalogueTest, CosmeticAddressesBecomeCdnPathsOnlyWhenEverySegmentIsPlain)
{
    QTemporaryDir dir;
    Sources sources;
    sources.manifest = writeFile(dir, "manifest.json", "{}");
    sources.cosmeticsSets << writeFile(dir, "set-a", R"({ "cosmetics": [
        { "id": "a", "name": "Skald's Echo", "rarity": "rare", "type": "outfit",
          "images": { "icon": "https://cdn.test/cosmetics/a/icon.png", "png": "false",
                      "featured": "https://cdn.test/cosmetics/a/featured.png" } },
        { "id": "b", "name": "Up", "type": "glider",
          "images": { "icon": "https://cdn.test/cosmetics/../../../outside.png",
                      "png": "https://cdn.test/cosmetics/%2e%2e/%2E%2E/outside.png",
                      "featured": "https://cdn.test/cosmetics/b/x.png?size=1" } },
        { "id": "c", "name": "Odd", "type": "wrap",
          "images": { "icon": "file:///etc/icon.png", "png": "https://cdn.test/cosmetics/c/a%5Cb.png",
                      "featured": "https://cdn.test//double.png" } }
    ] })");
    sources.cosmeticsSets << writeFile(dir, "set-b", R"({ "upcoming": [
        { "id": "a", "name": "Skald's Echo", "type": "outfit",
          "images": { "icon": "https://cdn.test/cosmetics/a/icon.png" } }
    ] })");
    const Catalogue c = buildCatalogue(sources);
    EXPECT_EQ(joined(c.items, Target::Cdn), (QStringList { "cosmetics/a/icon.png", "cosmetics/a/featured.png" }));
    // Three come from "b" (plain "..", percent-encoded ".." and a query) and three from "c" (a
    // file address, an encoded backslash and a doubled slash). The "false" given as a png in "a"
    // counts as neither a problem nor a note.
    EXPECT_EQ(c.problems.size(), 6) << c.problems.join("\n").toStdString();
    EXPECT_EQ(c.notes.size(), 1); // the repeated address
}

TEST(CatalogueTest, CdnRootLimitsTheAddressesDrawn)
{
    QTemporaryDir dir;
    Sources sources;
    sources.manifest = writeFile(dir, "manifest.json", "{}");
    sources.cosmeticsSets << writeFile(dir, "set", R"({ "cosmetics": [
        { "id": "a", "type": "outfit", "images": { "icon": "https://cdn.test/cosmetics/a/icon.png",
                                                   "png": "https://other.test/cosmetics/a/png.png" } } ] })");
    EXPECT_EQ(buildCatalogue(sources).problems.size(), 1); // two hosts need a choice
    sources.cdnRoot = "https://cdn.test/";
    const Catalogue c = buildCatalogue(sources);
    EXPECT_TRUE(c.problems.isEmpty());
    // With a root chosen, the address on the other host is left out without being reported as a
    // problem.
    EXPECT_EQ(joined(c.items, Target::Cdn), QStringList { "cosmetics/a/icon.png" });
}
