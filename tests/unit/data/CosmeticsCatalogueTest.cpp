#include "pvp/cosmetics/CosmeticsCatalogue.h"

#include <QStringList>
#include <gtest/gtest.h>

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
        EXPECT_EQ(listed(c), (QStringList { "e", "f", "b=minor b" }));
    }

    TEST(CosmeticsCatalogueTest, MinorRemovesOnlyTheFirstItemWithItsId)
    {
        CosmeticsCatalogue c;
        c.setMajorData(doc({ "a=first", "b", "a=second" }));
        c.setMinorData(doc({ "a=minor" }));
        EXPECT_EQ(listed(c), (QStringList { "b", "a=second", "a=minor" }));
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
