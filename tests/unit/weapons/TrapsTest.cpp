/*
 * Checks the trap catalogue from the type filter through the list to the detail panel. The list
 * gets its traps first, builds its rows when it opens, and then hides rows by type instead of
 * removing them. A click on a row passes its trap to the shared detail panel, which chooses a
 * rarity and writes the stats for it. The filter and the stats text are also tested on their own,
 * without any panel.
 */
#include "app/Panel.h"
#include "pve/weapons/TrapInfoPanelScript.h"
#include "pve/weapons/TrapInfoScript.h"
#include "pve/weapons/TrapListScript.h"
#include "pve/weapons/TrapTypes.h"
#include "support/TestEnv.h"
#include "unit/weapons/GearTestSupport.h"

using namespace lantern;
using namespace lantern::test;

namespace {

// The values are the ones the expected stats texts repeat, such as "Damage: 120". Stun, crit,
// knockback and impact are left at their defaults, and those lines are expected to be missing.
TrapVersion version(const char* rarity, int ingredients = 2)
{
    TrapVersion v;
    v.rarity = QString::fromLatin1(rarity);
    v.damage = 120;
    v.delay = 1;
    v.reload = 2.5;
    v.durability = 40;
    for (int i = 0; i < ingredients; ++i) {
        // Names count from 0 and amounts from 1, so the fourth ingredient is "Gizmo 3" with amount
        // 4.
        v.ingredients.push_back({ QStringLiteral("Gizmo %1").arg(i), i + 1 });
    }
    return v;
}

// Picture and description are derived from the title, so a row that mixes up two traps shows it.
// Without a versions argument the trap has one Common version.
TrapInformation trap(const char* title, const char* type, std::vector<TrapVersion> versions = { version("Common") })
{
    TrapInformation t;
    t.title = QString::fromLatin1(title);
    t.type = QString::fromLatin1(type);
    t.img = QStringLiteral("img-") + t.title;
    t.description = t.title + QStringLiteral(" description");
    t.versions = std::move(versions);
    return t;
}

// Hidden rows stay in rows(), so the filter's effect shows only in the visible flag.
QStringList visibleTitles(const TrapListScript& list)
{
    QStringList out;
    for (QObject* row : list.rows()) {
        auto* r = static_cast<TrapInfoScript*>(row);
        if (r->visible()) {
            out << r->title();
        }
    }
    return out;
}

// The order of the members matters: the list takes the detail panel by reference, and both take
// the pictures, so these must be built earlier and destroyed later.
class TrapsTest : public LanternTest {
protected:
    NamedPictures pictures;
    GreyPalette palette;
    Panel listPanel { QStringLiteral("TrapsPanel"), nullptr };
    Panel infoPanel { QStringLiteral("TrapInfoPanel"), nullptr };
    TrapInfoPanelScript info { pictures, palette, &infoPanel };
    TrapListScript list { pictures, info, &listPanel };
};

} // namespace

TEST(TrapTypesTest, WallAndCeilingAreExactAndEverythingElseIsAFloorTrap)
{
    const struct {
        const char* type;
        // Indexed by picker entry: 0 for everything, 1 wall, 2 ceiling, 3 floor.
        bool shownBy[4];
    } cases[] = {
        { "Wall", { true, true, false, false } },
        { "Ceiling", { true, false, true, false } },
        { "Floor", { true, false, false, true } },
        { "floor", { true, false, false, true } },
        { "", { true, false, false, true } },
        { "wall", { true, false, false, true } },
    };
    for (const auto& c : cases) {
        // With a single trap in the list, a result of size 1 means that the entry shows it.
        const std::vector<TrapInformation> traps { trap("T", c.type) };
        for (int entry = 0; entry < 4; ++entry) {
            EXPECT_EQ(TrapTypes::getTrapsByFilter(traps, entry).size() == 1, c.shownBy[entry])
                << "type '" << c.type << "', entry " << entry;
        }
    }
}

TEST_F(TrapsTest, TheListShowsEveryTrapAndThePickerNarrowsIt)
{
    std::vector<TrapInformation> traps { trap("Wall A", "Wall"), trap("Floor A", "Floor") };
    for (int i = 0; i < 5; ++i) {
        // The pointer from qPrintable lasts until the end of this statement, which is enough
        // because trap() copies the text into a QString.
        traps.push_back(trap(qPrintable(QStringLiteral("Ceiling %1").arg(i)), "Ceiling"));
    }
    traps.push_back(trap("Odd Floor", "floor"));
    list.initList(traps);
    EXPECT_TRUE(list.rows().isEmpty()) << "nothing is built before the list opens";

    list.loadAndShow();
    EXPECT_TRUE(listPanel.isOpen());
    EXPECT_EQ(list.rows().size(), 8);
    // 430 for each visible row; the five ceiling traps alone give 2150.
    EXPECT_DOUBLE_EQ(list.contentHeight(), 430 * 8);
    auto* first = static_cast<TrapInfoScript*>(list.rows().front());
    EXPECT_EQ(first->icon(), QStringLiteral("trap:img-Wall A"));
    EXPECT_EQ(first->description(), QStringLiteral("Wall A description"));

    list.typeChanged(2);
    EXPECT_EQ(list.visibleCount(), 5);
    EXPECT_DOUBLE_EQ(list.contentHeight(), 2150);
    list.typeChanged(3);
    EXPECT_EQ(visibleTitles(list), (QStringList { QStringLiteral("Floor A"), QStringLiteral("Odd Floor") }));
    list.typeChanged(1);
    EXPECT_EQ(visibleTitles(list), (QStringList { QStringLiteral("Wall A") }));
    list.typeChanged(0);
    EXPECT_EQ(list.visibleCount(), 8);
}

TEST_F(TrapsTest, AReloadRebuildsAtTheNextOpeningAndTheFilterCountsOnlyTheNewRows)
{
    list.initList({ trap("Wall A", "Wall"), trap("Wall B", "Wall"), trap("Ceiling A", "Ceiling") });
    list.loadAndShow();
    list.typeChanged(1);
    // Keeps the row pointers themselves, so the next comparison proves that the same objects are
    // still there and not equal copies. They must not be used after the list opens again.
    const QList<TrapInfoScript*> before = list.rows();

    list.initList({ trap("Wall C", "Wall"), trap("Floor C", "Floor") });
    EXPECT_EQ(list.rows(), before) << "the list on screen stays until it is opened again";
    listPanel.close();
    list.loadAndShow();
    EXPECT_EQ(list.rows().size(), 2);
    // The choice of wall traps outlives the rebuild and is applied to the new rows, so Floor C
    // starts hidden.
    EXPECT_EQ(visibleTitles(list), (QStringList { QStringLiteral("Wall C") })) << "the picker still says wall traps";
    list.typeChanged(0);
    EXPECT_EQ(list.visibleCount(), 2);
}

TEST_F(TrapsTest, TheDetailOpensOnTheFirstVersionWithOnlyItsRaritiesBoxes)
{
    // Six ingredients, more than the panel has slots for.
    TrapVersion epic = version("Epic", 6);
    epic.damage = 210;
    list.initList({ trap("Wall Harpoon", "Wall", { version("Rare"), epic }) });
    list.loadAndShow();
    // Called by name, as the interface does it; a wrong name would compile and show up only in the
    // checks below.
    QMetaObject::invokeMethod(list.rows().front(), "clicked");
    EXPECT_TRUE(infoPanel.isOpen());
    EXPECT_EQ(info.title(), QStringLiteral("Wall Harpoon"));
    EXPECT_EQ(info.icon(), QStringLiteral("trap:img-Wall Harpoon"));
    // Rare is the first version in the data, so the panel starts at rarity 2 and not at 0.
    EXPECT_EQ(info.rarityIndex(), 2);
    EXPECT_EQ(info.statsTitle(), QStringLiteral("Trap Stats - Rare"));

    const auto boxes = info.rarityBoxes();
    ASSERT_EQ(boxes.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QVariantMap box = boxes[i].toMap();
        // There is a box for each of the six rarities, but only Rare and Epic exist for this trap.
        EXPECT_EQ(box.value(QStringLiteral("visible")).toBool(), i == 2 || i == 3) << i;
        EXPECT_EQ(box.value(QStringLiteral("fill")).value<QColor>(), palette.colorFor(i));
        EXPECT_EQ(box.value(QStringLiteral("frame")).value<QColor>(),
            i == 2 ? QColor(0xC3, 0x1A, 0x1A) : QColor(0x44, 0x44, 0x44));
    }

    // Takes the rarity number, not the position in the versions: Epic is 3 although it is the
    // second version.
    info.rarityClicked(3);
    EXPECT_EQ(info.statsTitle(), QStringLiteral("Trap Stats - Epic"));
    EXPECT_TRUE(info.statsText().startsWith(QStringLiteral("Damage: 210\n")));
    EXPECT_EQ(info.ingredients().size(), 4) << "four slots at most";
    EXPECT_EQ(info.ingredients()[3].toMap().value(QStringLiteral("picture")).toString(), QStringLiteral("res:Gizmo 3"));
    EXPECT_FALSE(info.rarityBoxes()[2].toMap().value(QStringLiteral("selected")).toBool());

    // Another trap reselects its own first version.
    info.init(trap("Floor Spikes", "Floor", { version("Legendary") }));
    EXPECT_EQ(info.rarityIndex(), 4);
    // Two again, so no slot of the previous trap's four is left over.
    EXPECT_EQ(info.ingredients().size(), 2);
}

TEST_F(TrapsTest, AVersionThatDoesNotExistOrATrapWithoutVersionsShowsNoStats)
{
    // With no version to choose, the panel must come up empty and all six boxes stay hidden.
    info.init(trap("Empty", "Wall", {}));
    EXPECT_TRUE(info.statsText().isEmpty());
    EXPECT_TRUE(info.ingredients().isEmpty());
    for (const QVariant& box : info.rarityBoxes()) {
        EXPECT_FALSE(box.toMap().value(QStringLiteral("visible")).toBool());
    }
    info.init(trap("One", "Wall", { version("Rare") }));
    // The title follows the click even though the trap has no Mythic version; the stats stay
    // empty.
    info.rarityClicked(5);
    EXPECT_EQ(info.statsTitle(), QStringLiteral("Trap Stats - Mythic"));
    EXPECT_TRUE(info.statsText().isEmpty());
}

TEST(TrapStatsTextTest, WritesTheLinesThatApplyToTheVersion)
{
    // The plain version leaves the optional stats unset, while the full one sets them all, so the
    // two show which lines depend on a value.
    TrapVersion plain = version("Rare");
    plain.reload = 2.5;
    TrapVersion full = plain;
    full.stun = 1.5;
    full.critchance = 10;
    full.critdamage = 50;
    full.knockback = 1800;
    full.impact = 400;
    const struct {
        const char* title;
        TrapVersion v;
        const char* text;
    } cases[] = {
        { "Wall Thornrack", plain, "Damage: 120\nDelay: 1 s\nReload: 2.5 s\nDurability: 40" },
        { "Cozy Campfire", plain, "Healing: 120\nDelay: 1 s\nReload: 2.5 s\nDurability: 40" },
        { "Healing Pad", plain, "Healing: 120\nDelay: 1 s\nReload: 2.5 s\nDurability: 40" },
        { "Wall Healing Pad", plain, "Damage: 120\nDelay: 1 s\nReload: 2.5 s\nDurability: 40" },
        { "Wall Zapper", full,
            "Damage: 120\nDelay: 1 s\nReload: 2.5 s\nStun: 1.5 s\nCrit Chance: 10%\nCrit Damage: 50%\nDurability: 40\n"
            "Knockback: 1800\nImpact: 400" },
    };
    // Every trap here has the type Wall, so the word "Healing" can come only from the title. It
    // must match as a whole: "Wall Healing Pad" still says "Damage".
    for (const auto& c : cases) {
        EXPECT_EQ(TrapInfoPanelScript::statsTextFor(trap(c.title, "Wall"), c.v, NumberText(QLocale::c())),
            QString::fromLatin1(c.text))
            << c.title;
    }
    // Section 2 is the third line, the reload, where a German locale writes 2.5 with a comma.
    EXPECT_EQ(TrapInfoPanelScript::statsTextFor(trap("T", "Wall"), plain, NumberText(QLocale(QLocale::German)))
                  .section('\n', 2, 2),
        QStringLiteral("Reload: 2,5 s"));
}
