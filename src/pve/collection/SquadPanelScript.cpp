/*
 * Turns collection records into squad panels: four static builders compose a title and picture,
 * then add slots for leads, rarity steps, personalities or listed rarities, giving them the
 * preference keys their toggles write. A slot loads its saved flags as addSlot constructs it, so a
 * finished panel already shows the stored state. Toggles come back by slot index through
 * ownedChanged and bookChanged, so the order of the addSlot calls decides which slot an index
 * means. Ownership follows QObject parents: the caller's parent owns the panel, and the panel owns
 * its slots.
 */
#include "pve/collection/SquadPanelScript.h"

#include "app/widgets/ColorResolveScript.h"
#include "app/widgets/ObjectListProperty.h"
#include "images/SpriteResolver.h"
#include "pve/collection/CollectionKeys.h"
#include "pve/collection/Records.h"

#include <algorithm>

namespace lantern {
namespace {

    // Loops bounded by this visit rarities 0 to 4, so rarity 5, which the mythic builder uses,
    // never becomes a defender slot.
    constexpr int kDefenderRarities = 5; // Common to Legendary

    // An empty name gives an empty picture; without that check the bare folder path would go to
    // the resolver as if it named an image.
    QString picture(const char* folder, const QString& name)
    {
        return name.isEmpty() ? QString() : SpriteResolver::sourceFor(QLatin1String(folder) + name);
    }

    // The eight personalities in the order of their numbers, for the survivor slots' pictures.
    const char* const kPersonalityNames[MySurvivorsScript::kPersonalities]
        = { "bold", "calm", "cunning", "devout", "fierce", "jovial", "stoic", "wry" };

} // namespace

SquadPanelScript::SquadPanelScript(QString title, QString picture, QColor background, QObject* parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_picture(std::move(picture))
    , m_background(background)
{
}

// The places property is CONSTANT and nothing is emitted here, so a view that has already read the
// list is not told of a later slot. The builders therefore add all their slots before they return
// the panel.
void SquadPanelScript::addSlot(SquadSlot::Config config, PrefStore& prefs)
{
    m_slots.append(new SquadSlot(std::move(config), prefs, this));
}

// slotAt returns null for an index outside the list, because QList::value falls back to a default
// pointer, so such a toggle is ignored.
void SquadPanelScript::ownedChanged(int i, bool on)
{
    if (SquadSlot* slot = slotAt(i)) {
        slot->setOwned(on);
    }
}

void SquadPanelScript::bookChanged(int i, bool on)
{
    if (SquadSlot* slot = slotAt(i)) {
        slot->setBooked(on);
    }
}

QQmlListProperty<SquadSlot> SquadPanelScript::placesProperty()
{
    return objectListProperty<SquadSlot>(this, m_slots);
}

// Both the panel background and the slots use rarity 5. The preference keys are built from the
// lead's name alone, so renaming a lead in the records detaches it from its saved ticks.
SquadPanelScript* MyMythicSurvivorScript::init(
    const MythicLeadGroup& group, const SquadPanelContext& c, QObject* parent)
{
    auto* panel = new SquadPanelScript(QStringLiteral("Unique ") + group.category, picture("Images/Jobs/", group.img),
        c.colors.getColorForRarity(5), parent);
    for (const MythicLead& lead : group.leaders) {
        panel->addSlot({ lead.name, picture("Images/Personalities/", lead.personality),
                           ColorResolveScript::getRarityForRarityInt(5), c.colors.getColorForRarity(5),
                           CollectionKeys::mythicLead(lead.name, CollectionKeys::kOwned),
                           CollectionKeys::mythicLead(lead.name, CollectionKeys::kBooked) },
            c.prefs);
    }
    return panel;
}

// For example, "Doctors" has seven letters and keeps the first six, "Doctor". Marksmen needs its
// own case because dropping one letter would give "Marksme".
QString MyLeadSurvivorsScript::singularOf(const QString& category)
{
    if (category == QLatin1String("Marksmen")) {
        return QStringLiteral("Marksman");
    }
    return category.left(category.size() - 1);
}

SquadPanelScript* MyLeadSurvivorsScript::init(const MythicLeadGroup& group, const QString& singleName,
    const QString& img, const SquadPanelContext& c, QObject* parent)
{
    auto* panel = new SquadPanelScript(
        QStringLiteral("Lead ") + group.category, picture("Images/Jobs/", img), QColor(), parent);
    // Step and rarity differ by one: step 0 is rarity 1 and step 3 is rarity 4. The name and
    // colour take the rarity while the preference keys take the step, so mixing them up would read
    // and write another slot's flags.
    for (int step = 0; step < 4; ++step) {
        const int rarity = step + 1;
        const QString rarityName = ColorResolveScript::getRarityForRarityInt(rarity);
        panel->addSlot(
            { rarityName + QLatin1Char(' ') + singleName, QString(), rarityName, c.colors.getColorForRarity(rarity),
                CollectionKeys::lead(group.category, step, CollectionKeys::kOwned),
                CollectionKeys::lead(group.category, step, CollectionKeys::kBooked) },
            c.prefs);
    }
    return panel;
}

SquadPanelScript* MySurvivorsScript::init(int rarity, const SquadPanelContext& c, QObject* parent)
{
    const QString rarityName = ColorResolveScript::getRarityForRarityInt(rarity);
    auto* panel = new SquadPanelScript(
        rarityName + QStringLiteral(" Survivors"), QString(), c.colors.getColorForRarity(rarity), parent);
    // The index p selects the name and also goes into the booked key. Reordering kPersonalityNames
    // would therefore attach saved booked flags to different personalities.
    for (int p = 0; p < kPersonalities; ++p) {
        const QString name = QString::fromLatin1(kPersonalityNames[p]);
        // For "bold" the label becomes "Bold" and the picture name "personality-bold". The empty
        // owned key makes hasOwned false, so these slots offer only the booked toggle and setOwned
        // does nothing on them.
        panel->addSlot({ name.left(1).toUpper() + name.mid(1),
                           picture("Images/Personalities/", QStringLiteral("personality-") + name), rarityName,
                           c.colors.getColorForRarity(rarity), QString(), CollectionKeys::survivorBooked(p, rarity) },
            c.prefs);
    }
    return panel;
}

SquadPanelScript* MyDefenderScript::init(const DefenderGroup& group, const SquadPanelContext& c, QObject* parent)
{
    auto* panel = new SquadPanelScript(
        group.category + QStringLiteral(" Defenders"), picture("Images/Defenders/", group.img), QColor(), parent);
    // Slots in rarity order, each rarity once, whatever order the record lists them in.
    for (int r = 0; r < kDefenderRarities; ++r) {
        // Searching the record for r, rather than looping over the record, is what sorts the slots
        // and drops duplicates: a record listing 3, 1, 3 gives two slots, rarity 1 and then 3.
        if (std::find(group.rarities.begin(), group.rarities.end(), r) == group.rarities.end()) {
            continue;
        }
        const QString rarityName = ColorResolveScript::getRarityForRarityInt(r);
        panel->addSlot({ rarityName, QString(), rarityName, c.colors.getColorForRarity(r),
                           CollectionKeys::defender(group.category, r, CollectionKeys::kOwned),
                           CollectionKeys::defender(group.category, r, CollectionKeys::kBooked) },
            c.prefs);
    }
    return panel;
}

// Counts with the same test as init, so the height agrees with the slots made even when the record
// repeats a rarity. Rarities 3, 1, 3 count as two, giving 110 + 240 = 350.
int MyDefenderScript::panelHeight(const DefenderGroup& group)
{
    int shown = 0;
    for (int r = 0; r < kDefenderRarities; ++r) {
        shown += std::find(group.rarities.begin(), group.rarities.end(), r) != group.rarities.end() ? 1 : 0;
    }
    return 110 + 120 * shown;
}

} // namespace lantern
