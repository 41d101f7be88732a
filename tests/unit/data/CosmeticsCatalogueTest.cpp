/*
 * Checks how a CosmeticsCatalogue merges a minor document into a major one: a minor item removes
 * the first listed item with its id, then goes to the end. Documents are written as short strings,
 * which doc() turns into records and listed() turns back, so an expectation reads as the merged
 * order. A randomised test compares the catalogue with a plain reference merge, and the last test
 * covers the stored upcoming data and the equality of records.
 */
#include "pvp/cosmetics/CosmeticsCatalogue.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace lantern {
namespace {

    // "id" or "id=name" per item.
    CosmeticsData doc(const QStringList& items)
    {
        CosmeticsData d;
        for (const QString& item : items) {
            const auto parts = item.split(QLatin1Char('='));
            CosmeticsResponse r;
            r.id = parts[0];
            // An item without "=name" gets its id as name; listed() relies on this to print the
            // bare id again.
            r.name = parts.value(1, parts[0]);
            d.cosmetics.push_back(r);
        }
        return d;
    }

    QStringList listed(const CosmeticsCatalogue& c)
    {
        QStringList out;
        for (const auto& r : c.data().cosmetics) {
            out << (r.name == r.id ? r.id : r.id + QLatin1Char('=') + r.name);
        }
        return out;
    }

    TEST(CosmeticsCatalogueTest, MinorReplacesByIdAndAppendsInMinorOrder)
    {
        CosmeticsCatalogue c;
        c.setMajorData(doc({ "a", "b", "c", "d" }));
        EXPECT_EQ(listed(c), (QStringList { "a", "b", "c", "d" })); // no minor yet: nothing merged

        c.setMinorData(doc({ "c=new c", "x", "a=new a" }));
        // Traced from a, b, c, d: c is removed and its minor version appended, x matches nothing
        // and is just appended, then a moves to the end the same way.
        EXPECT_EQ(listed(c), (QStringList { "b", "d", "c=new c", "x", "a=new a" }));

        c.mergeData(); // the same minor document again changes nothing
        EXPECT_EQ(listed(c), (QStringList { "b", "d", "c=new c", "x", "a=new a" }));
    }

    TEST(CosmeticsCatalogueTest, NewMajorMergesWithTheMinorAlreadyThere)
    {
        CosmeticsCatalogue c;
        c.setMajorData(doc({ "a", "b" }));
        c.setMinorData(doc({ "b=minor b" }));
        c.setMajorData(doc({ "b", "e", "f" }));
        // The first major's a is gone, and the kept minor document removes the new b and lands
        // behind e and f.
        EXPECT_EQ(listed(c), (QStringList { "e", "f", "b=minor b" }));
    }

    TEST(CosmeticsCatalogueTest, MinorRemovesOnlyTheFirstItemWithItsId)
    {
        CosmeticsCatalogue c;
        c.setMajorData(doc({ "a=first", "b", "a=second" }));
        c.setMinorData(doc({ "a=minor" }));
        EXPECT_EQ(listed(c), (QStringList { "b", "a=second", "a=minor" }));
    }

    // The merge as the rule states it: search the list anew for every minor item.
    QStringList mergedOneByOne(QStringList major, const QStringList& minor)
    {
        // The search covers items appended earlier in this loop, so a repeated minor id replaces
        // its own predecessor.
        for (const QString& m : minor) {
            const QString id = m.section(QLatin1Char('='), 0, 0);
            const auto same = std::find_if(
                major.begin(), major.end(), [&](const QString& x) { return x.section(QLatin1Char('='), 0, 0) == id; });
            if (same != major.end()) {
                major.erase(same);
            }
            major << m;
        }
        return major;
    }

    TEST(CosmeticsCatalogueTest, MergeMatchesTheOneByOneRuleWithRepeatedIdsOnBothSides)
    {
        // Few distinct ids, so both sets repeat ids and minor items replace earlier minor items.
        std::mt19937 random(17);
        // The fixed seed repeats the same rounds on each run. Counts can be 0, so empty documents
        // occur on both sides.
        for (int round = 0; round < 300; ++round) {
            QStringList major;
            QStringList minor;
            const int majorCount = int(random() % 12);
            const int minorCount = int(random() % 8);
            for (int i = 0; i < majorCount; ++i) {
                major << QStringLiteral("%1=M%2").arg(QChar(u'a' + int(random() % 6))).arg(i);
            }
            for (int i = 0; i < minorCount; ++i) {
                minor << QStringLiteral("%1=m%2").arg(QChar(u'a' + int(random() % 6))).arg(i);
            }
            CosmeticsCatalogue c;
            c.setMajorData(doc(major));
            c.setMinorData(doc(minor));
            const QStringList once = mergedOneByOne(major, minor);
            ASSERT_EQ(listed(c), once) << major.join(u',').toStdString() << " + " << minor.join(u',').toStdString();
            c.mergeData();
            // The second merge starts from the merged list, not from the major one, and can still
            // change it: [a=M0, a=M1] with [a=m0] gives [a=M1, a=m0], then [a=m0, a=m0].
            ASSERT_EQ(listed(c), mergedOneByOne(once, minor));
        }
    }

    TEST(CosmeticsCatalogueTest, UpcomingIsOnlyStoredAndEqualityIsById)
    {
        CosmeticsCatalogue c;
        UpcomingData u;
        u.upcoming.resize(2);
        c.setUpcomingData(u);
        EXPECT_EQ(c.upcomingData().upcoming.size(), 2u);
        EXPECT_TRUE(c.data().cosmetics.empty());

        CosmeticsResponse x;
        x.id = QStringLiteral("id1");
        x.name = QStringLiteral("one");
        CosmeticsResponse y = x;
        y.name = QStringLiteral("other");
        EXPECT_EQ(x, y);
        y.id = QStringLiteral("id2");
        EXPECT_FALSE(x == y);
    }

} // namespace
} // namespace lantern
