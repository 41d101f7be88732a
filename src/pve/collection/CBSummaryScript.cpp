/*
 * Builds the collection-book summary by counting, per kind and rarity, which items have their
 * booked flag set in the preference store. The constructor makes the rows and wires their taps,
 * setSources supplies the item lists and the drill-down targets, and Summarize recounts the rows.
 * Rows are found by title, so the constructor, wireDrillDowns and Summarize must build the same
 * titles. A count runs on initAndShow and again when the panel comes back to the front.
 */
#include "pve/collection/CBSummaryScript.h"

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "app/widgets/ColorResolveScript.h"
#include "app/widgets/ObjectListProperty.h"
#include "images/SpriteResolver.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "pve/collection/CollectionKeys.h"
#include "pve/collection/MyMythicLeadsListScript.h"
#include "pve/collection/SquadPanelScript.h"

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("collection");

    using Columns = CBSumRowScript::Columns;

    // Each name in these tables serves as title part, lookup value and image name at once:
    // "Soldier" gives the row "Soldiers", the class asked of the source and the picture
    // "Hero-Soldier". Renaming an entry changes all three.
    const char* const kHeroClasses[] = { "Soldier", "Constructor", "Outlander", "Ninja" };
    const char* const kTrapTypes[] = { "Wall", "Ceiling", "Floor" };
    const char* const kWeaponCategories[] = { "Assault Rifles", "SMGs", "Shotguns", "Pistols", "Sniper Rifles",
        "Explosive Weapons", "Swords", "Axes", "Spears", "Scythes", "Clubs", "Hardware" };

    constexpr int kLeadSteps = 4; // Uncommon to Legendary
    // A column index, not a rarity: in a row that starts at Uncommon, column 4 is rarity 5.
    constexpr int kMythicColumn = 4;

    QString rarityName(int rarity)
    {
        return ColorResolveScript::getRarityForRarityInt(rarity);
    }

    QString shipped(const QString& path)
    {
        return SpriteResolver::sourceFor(path);
    }

} // namespace

CBSummaryScript::CBSummaryScript(PrefStore& prefs, DialogPanelScript& dialog, MyMythicLeadsListScript& squads,
    SquadLists squadLists, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_dialog(dialog)
    , m_squads(squads)
    , m_squadLists(std::move(squadLists))
    , m_panel(panel)
{
    for (const char* heroClass : kHeroClasses) {
        addRow(QLatin1String(heroClass) + QLatin1Char('s'), Columns::UncommonFirst);
    }
    for (const char* type : kTrapTypes) {
        addRow(QLatin1String(type) + QStringLiteral(" Traps"), Columns::CommonFirst);
    }
    for (const char* category : kWeaponCategories) {
        // Weapon rows are the ones that show a dash for empty low columns.
        addRow(QLatin1String(category), Columns::CommonFirst, true);
    }
    addRow(QStringLiteral("Survivors"), Columns::CommonFirst);
    addRow(QStringLiteral("Defenders"), Columns::CommonFirst);
    addRow(QStringLiteral("Lead Survivors"), Columns::UncommonFirst);
    // This must follow the addRow calls, because it looks up each row by title and uses the result
    // at once.
    wireDrillDowns();
    if (panel) {
        // Back on top after a drill-down: count again so new ticks show.
        connect(panel, &Panel::touchableChanged, this, [this] {
            // The signal also comes when the panel stops being touchable, so the state is read
            // back and other changes cause no recount.
            if (m_panel && m_panel->touchable() && m_panel->forward()) {
                Summarize();
            }
        });
    }
}

CBSumRowScript* CBSummaryScript::addRow(const QString& title, Columns columns, bool dash)
{
    // The summary is the row's QObject parent and deletes it, so the pointers in m_rows and in the
    // drill-down lambdas last as long as the summary.
    auto* row = new CBSumRowScript(title, columns, dash, this);
    m_rows.append(row);
    return row;
}

// Returns null for an unknown title. Callers here use the result without a test, so they must pass
// a title the constructor added.
CBSumRowScript* CBSummaryScript::row(const QString& title) const
{
    for (QObject* o : m_rows) {
        // addRow puts only CBSumRowScript objects in the list, so the cast needs no run-time
        // check.
        auto* r = static_cast<CBSumRowScript*>(o);
        if (r->title() == title) {
            return r;
        }
    }
    return nullptr;
}

void CBSummaryScript::setSources(CollectionSources sources, CollectionDrillDowns drillDowns)
{
    // Storing the sources does not recount; the rows change at the next Summarize. The wired taps
    // read m_drillDowns when they happen, so the targets may be set after construction.
    m_sources = std::move(sources);
    m_drillDowns = std::move(drillDowns);
}

void CBSummaryScript::wireDrillDowns()
{
    for (const char* heroClass : kHeroClasses) {
        CBSumRowScript* r = row(QLatin1String(heroClass) + QLatin1Char('s'));
        r->setDrillDown([this, r, name = QString::fromLatin1(heroClass)](int column) {
            if (!m_drillDowns.heroes) {
                return;
            }
            if (column == CBSumRowScript::kSum) {
                // The sum cell spans several rarities, so it passes -1 as the rarity and lists a
                // hero missing at more than one rarity once.
                m_drillDowns.heroes(
                    r->joinedMissing({ 0, 1, 2, 3, 4 }), QStringLiteral("Missing ") + name + QLatin1Char('s'), -1);
            } else {
                // Hero columns start at Uncommon: column 0 passes rarity 1 and column 4 passes
                // rarity 5.
                const int rarity = r->rarityOf(column);
                m_drillDowns.heroes(r->missingIds(column),
                    QStringLiteral("Missing ") + rarityName(rarity) + QLatin1Char(' ') + name + QLatin1Char('s'),
                    rarity);
            }
        });
    }
    for (const char* type : kTrapTypes) {
        CBSumRowScript* r = row(QLatin1String(type) + QStringLiteral(" Traps"));
        r->setDrillDown([this, r, name = QString::fromLatin1(type)](int column) {
            if (!m_drillDowns.traps) {
                return;
            }
            if (column == CBSumRowScript::kSum) {
                // Column 0 is joined last, so ids missing only at Common end the list. With A and
                // B missing in column 0 and B in column 1, the result is B, A.
                m_drillDowns.traps(r->joinedMissing({ 1, 2, 3, 4, 0 }),
                    QStringLiteral("Missing ") + name + QStringLiteral(" Traps"), -1);
            } else {
                // Trap rows start at Common, so the column number is already the rarity.
                m_drillDowns.traps(r->missingIds(column),
                    QStringLiteral("Missing ") + rarityName(column) + QLatin1Char(' ') + name
                        + QStringLiteral(" Traps"),
                    column);
            }
        });
    }
    for (const char* category : kWeaponCategories) {
        CBSumRowScript* r = row(QLatin1String(category));
        r->setDrillDown([this, r, name = QString::fromLatin1(category)](int column) {
            if (!m_drillDowns.weapons) {
                return;
            }
            if (column == CBSumRowScript::kSum) {
                // The weapon target takes no rarity, so only the heading tells a sum list from a
                // single-rarity one.
                m_drillDowns.weapons(r->joinedMissing({ 0, 1, 2, 3, 4 }), QStringLiteral("Missing ") + name);
            } else {
                m_drillDowns.weapons(
                    r->missingIds(column), QStringLiteral("Missing ") + rarityName(column) + QLatin1Char(' ') + name);
            }
        });
    }
    // Survivor and defender rows open the same page whichever cell is tapped.
    row(QStringLiteral("Survivors"))->setDrillDown([this](int) { m_squads.showSurvivorPage(); });
    row(QStringLiteral("Defenders"))->setDrillDown([this](int) { m_squads.showDefenderPage(); });
    // The lead row's Mythic cell opens the mythic leads; its other cells the lead survivors.
    row(QStringLiteral("Lead Survivors"))->setDrillDown([this](int column) {
        if (column == kMythicColumn) {
            m_squads.showMythicLeadsPage();
        } else {
            m_squads.showLeadsPage();
        }
    });
}

void CBSummaryScript::initAndShow()
{
    // Counting comes first so the panel opens with current figures; it also runs when there is no
    // panel.
    Summarize();
    if (m_panel) {
        m_panel->open();
    }
}

void CBSummaryScript::showHelp()
{
    m_dialog.showPanel(QStringLiteral("Collection Book Summary Help"),
        QStringLiteral("This Tool will go through all of the Collection Book Data to create a summary based on Type "
                       "and Rarity.\n\nApart from getting an overview of your missing items, you may also tap any "
                       "stat to view / edit them."));
}

void CBSummaryScript::Summarize()
{
    for (const char* heroClass : kHeroClasses) {
        calculateHeroes(*row(QLatin1String(heroClass) + QLatin1Char('s')), QString::fromLatin1(heroClass));
    }
    // The trap list is fetched once and shared by the three trap rows. Without a source those rows
    // keep their previous texts.
    if (m_sources.traps) {
        const std::vector<BookItem> traps = m_sources.traps();
        for (const char* type : kTrapTypes) {
            calculateTraps(*row(QLatin1String(type) + QStringLiteral(" Traps")), traps, QString::fromLatin1(type));
        }
    }
    for (const char* category : kWeaponCategories) {
        calculateWeapons(*row(QLatin1String(category)), QString::fromLatin1(category));
    }
    calculateSurvivors(*row(QStringLiteral("Survivors")));
    // Without a provider, a default value of the same type stands in, and both lists come out as
    // absent.
    const auto [leads, defenders] = m_squadLists ? m_squadLists() : decltype(m_squadLists()) {};
    // These empty lists outlive the call and can be bound by reference. An absent list therefore
    // still resets and finishes its row, giving "0/0" cells, unlike a hero or weapon row without a
    // source, which is left untouched.
    static const std::vector<DefenderGroup> noDefenders;
    static const std::vector<MythicLeadGroup> noLeads;
    calculateDefenders(*row(QStringLiteral("Defenders")), defenders ? *defenders : noDefenders);
    calculateLeads(*row(QStringLiteral("Lead Survivors")), leads ? *leads : noLeads);
}

bool CBSummaryScript::booked(const BookItem& item, int rarity) const
{
    // An item booked per rarity has its own flag for each: id "x" at rarity 3 gives "x_R-3" plus
    // the booked suffix. Otherwise one flag covers the item, and all its rarities are booked or
    // missing together.
    const QString key = item.perRarity
        ? item.id + QStringLiteral("_R-") + QString::number(rarity) + QLatin1String(CollectionKeys::kBooked)
        : item.id + QLatin1String(CollectionKeys::kBooked);
    return m_prefs.isFlagSet(key);
}

void CBSummaryScript::calculateHeroes(CBSumRowScript& row, const QString& heroClass)
{
    if (!m_sources.heroesOfClass) {
        return;
    }
    // An absent result differs from an empty one: an empty list goes on to reset the row and shows
    // "0/0".
    const std::optional<std::vector<BookItem>> heroes = m_sources.heroesOfClass(heroClass);
    if (!heroes) {
        return; // a class the hero data lacks leaves its row as it was
    }
    row.reset();
    for (const BookItem& hero : *heroes) {
        if (hero.excluded) {
            continue;
        }
        // A hero counts once for every rarity it exists in. Rarities 1 to 5 map to columns 0 to 4,
        // so 1, 2 and 3 fill columns 0, 1 and 2; rarity 0 would give index -1 and is skipped.
        for (int r : hero.rarities) {
            if (r >= 1 && r <= 5) {
                row.count(r - 1, !booked(hero, r), hero.id);
            }
        }
    }
    row.finish(shipped(QStringLiteral("Images/Shared/Hero-") + heroClass));
}

void CBSummaryScript::calculateTraps(CBSumRowScript& row, const std::vector<BookItem>& traps, const QString& trapType)
{
    row.reset();
    for (const BookItem& trap : traps) {
        // Any group other than Wall or Ceiling counts as Floor, so a trap with an unfamiliar group
        // still appears in one row.
        const QString type = trap.group == QLatin1String("Wall") || trap.group == QLatin1String("Ceiling")
            ? trap.group
            : QStringLiteral("Floor");
        if (type != trapType) {
            continue;
        }
        for (int r : trap.rarities) {
            if (r >= 0 && r <= 4) {
                row.count(r, !booked(trap, r), trap.id);
            }
        }
    }
    row.finish(shipped(QStringLiteral("Images/Shared/Trap-") + trapType));
}

void CBSummaryScript::calculateWeapons(CBSumRowScript& row, const QString& category)
{
    if (!m_sources.weaponsOfCategory) {
        return;
    }
    const std::optional<std::vector<BookItem>> weapons = m_sources.weaponsOfCategory(category);
    if (!weapons) {
        // Unlike an unknown hero class, an unknown category is logged; the row keeps its earlier
        // figures in both cases.
        Log::error(kCategory, QStringLiteral("Incorrect weapon type name: ") + category);
        return;
    }
    row.reset();
    for (const BookItem& weapon : *weapons) {
        if (weapon.excluded) {
            continue;
        }
        // A weapon counts once, under its first rarity. An empty list gives -1, which is logged
        // and then fails the range test, so the weapon is left out of the totals.
        const int r = weapon.rarities.empty() ? -1 : weapon.rarities.front();
        if (r == -1) {
            Log::error(kCategory, QStringLiteral("Invalid Rarity: ") + weapon.id);
        }
        if (r >= 0 && r <= 4) {
            row.count(r, !booked(weapon, r), weapon.id);
        }
    }
    row.finish(shipped(QStringLiteral("Images/ItemTypes/") + category));
}

void CBSummaryScript::calculateSurvivors(CBSumRowScript& row)
{
    row.reset();
    // There is no item list here: every personality exists at every rarity, so each cell's total
    // is kPersonalities. No ids are passed, since a tap opens a page rather than a missing list.
    for (int r = 0; r < 5; ++r) {
        for (int p = 0; p < MySurvivorsScript::kPersonalities; ++p) {
            row.count(r, !m_prefs.isFlagSet(CollectionKeys::survivorBooked(p, r)));
        }
    }
    row.finish(shipped(QStringLiteral("Images/Shared/Survivor")));
}

void CBSummaryScript::calculateDefenders(CBSumRowScript& row, const std::vector<DefenderGroup>& defenders)
{
    row.reset();
    for (const DefenderGroup& group : defenders) {
        for (int r : group.rarities) {
            // count indexes its arrays directly, so a rarity outside the five columns has to be
            // dropped before the call.
            if (r >= 0 && r <= 4) {
                row.count(r, !m_prefs.isFlagSet(CollectionKeys::defender(group.category, r, CollectionKeys::kBooked)));
            }
        }
    }
    row.finish(shipped(QStringLiteral("Images/Shared/Defender")));
}

void CBSummaryScript::calculateLeads(CBSumRowScript& row, const std::vector<MythicLeadGroup>& groups)
{
    row.reset();
    for (const MythicLeadGroup& group : groups) {
        // Mythic leads are counted one by one by name, while the lower rarities have one lead per
        // group and step. A group with 3 leaders adds 3 to column 4 and 1 to each of columns 0 to
        // 3.
        for (const MythicLead& lead : group.leaders) {
            row.count(
                kMythicColumn, !m_prefs.isFlagSet(CollectionKeys::mythicLead(lead.name, CollectionKeys::kBooked)));
        }
        for (int step = 0; step < kLeadSteps; ++step) {
            row.count(step, !m_prefs.isFlagSet(CollectionKeys::lead(group.category, step, CollectionKeys::kBooked)));
        }
    }
    row.finish(shipped(QStringLiteral("Images/Shared/Leader")));
}

QQmlListProperty<CBSumRowScript> CBSummaryScript::rowsProperty()
{
    return objectListProperty<CBSumRowScript>(this, m_rows);
}

} // namespace lantern
