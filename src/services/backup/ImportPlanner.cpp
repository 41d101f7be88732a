/*
 * Compares the checked values of an import with the preference store and lists what would change,
 * without writing to the store. plan() first makes a row for each family in the file, then hands
 * each value to the function for its merge kind, which counts one outcome and records a write
 * where the stored value must change. Replace mode ends with a pass that deletes keys the file
 * lacks; it reads the affected families from the rows, so these must exist by then.
 */
#include "services/backup/ImportPlanner.h"

#include "services/backup/KeyFamilyTable.h"

#include <QHash>
#include <QSet>

namespace lantern {
namespace {

    enum class Outcome { Added, Changed, Unchanged, Conflict };

    struct Planning {
        const PrefStore& prefs;
        ImportPlan plan;
        // Holds positions, not pointers, because plan.families may move its rows when it grows.
        QHash<const KeyFamily*, int> index;

        // Adds an empty row on first use, so the order of first calls sets the order of the rows.
        // The reference holds only until another family is added.
        FamilyCounts& counts(const KeyFamily* family)
        {
            auto it = index.find(family);
            if (it == index.end()) {
                it = index.insert(family, int(plan.families.size()));
                plan.families.push_back({ family->id, family->title });
            }
            return plan.families[size_t(*it)];
        }

        // Records the old value and the new one together, so previous[i] belongs to changes[i]. An
        // invalid value stands for a deletion.
        void write(const KeyFamily* family, const QString& key, const QVariant& value)
        {
            plan.previous.push_back(PlayerDataDocument::entryOf(key, prefs.value(key)));
            plan.changes.push_back({ key, value });
            ++counts(family).writes;
        }

        void count(const KeyFamily* family, Outcome outcome)
        {
            FamilyCounts& c = counts(family);
            switch (outcome) {
            case Outcome::Added:
                ++c.added;
                break;
            case Outcome::Changed:
                ++c.changed;
                break;
            case Outcome::Unchanged:
                ++c.unchanged;
                break;
            case Outcome::Conflict:
                ++c.conflicts;
                break;
            }
        }
    };

    // The type is checked because toInt() gives 0 for an absent value, and 0 is the set value of
    // map markers: without the check, a marker never stored would look taken.
    bool isSet(const KeyFamily& family, const QVariant& value)
    {
        return value.typeId() == QMetaType::Int && value.toInt() == family.setValue;
    }

    // For a map marker setValue is 0, so an imported 0 over a stored 1 is Added and written in
    // either mode, while an imported 1 over a stored 0 is written only in Replace mode.
    void planTick(Planning& p, const ImportedValue& in, const QVariant& mine, ImportMode mode)
    {
        const KeyFamily* family = in.family;
        if (isSet(*family, in.value)) {
            if (isSet(*family, mine)) {
                p.count(family, Outcome::Unchanged);
            } else {
                p.count(family, Outcome::Added);
                p.write(family, in.key, in.value);
            }
            return;
        }
        // The file has the tick clear: only "Replace" clears mine.
        if (mode == ImportMode::Replace && isSet(*family, mine)) {
            p.count(family, Outcome::Changed);
            p.write(family, in.key, in.value);
        } else {
            p.count(family, Outcome::Unchanged);
        }
    }

    // In Merge mode, mine [A, B] and theirs [B, C] give [A, B, C]; Replace gives [B, C]. Stored
    // text that does not parse leaves no current list, so the imported names take its place in
    // both modes.
    void planList(Planning& p, const ImportedValue& in, const QVariant& mine, ImportMode mode)
    {
        const KeyFamily* family = in.family;
        const QStringList theirs = KeyFamilyTable::favourites(in.value.toString()).value_or(QStringList());
        const auto current
            = mine.isValid() ? KeyFamilyTable::favourites(mine.toString()) : std::optional<QStringList>();
        QStringList result;
        if (mode == ImportMode::Replace || !current) {
            result = theirs;
        } else {
            result = *current;
            for (const QString& name : theirs) {
                if (!result.contains(name)) {
                    result.append(name);
                }
            }
        }
        if (current && result == *current) {
            p.count(family, Outcome::Unchanged);
            return;
        }
        p.count(family, mine.isValid() ? Outcome::Changed : Outcome::Added);
        p.write(family, in.key, KeyFamilyTable::favouritesText(result));
    }

    void planValue(Planning& p, const ImportedValue& in, const QVariant& mine, ImportMode mode, bool takeImported)
    {
        const KeyFamily* family = in.family;
        // QVariant can find numbers of different types equal, such as an int 1 and a double 1.0,
        // so the types must match too.
        if (mine == in.value && mine.typeId() == in.value.typeId()) {
            p.count(family, Outcome::Unchanged);
            return;
        }
        // Counted whether or not the write follows, so the preview shows the same number for
        // either choice of takeImported.
        p.count(family, Outcome::Conflict);
        if (mode == ImportMode::Replace || takeImported) {
            p.write(family, in.key, in.value);
        }
    }

} // namespace

ImportPlan ImportPlanner::plan(const PrefStore& prefs, const ImportSource& source, ImportMode mode, bool takeImported)
{
    Planning p { prefs, {}, {} };
    // The families appear in the table's order whatever the file's order.
    for (const KeyFamily& family : KeyFamilyTable::standard().families()) {
        for (const ImportedValue& in : source.values) {
            if (in.family == &family) {
                p.counts(&family);
                break;
            }
        }
    }
    QSet<QString> imported;
    for (const ImportedValue& in : source.values) {
        imported.insert(in.key);
        const QVariant mine = prefs.value(in.key);
        switch (in.family->merge) {
        case MergeKind::Tick:
            planTick(p, in, mine, mode);
            break;
        case MergeKind::List:
            planList(p, in, mine, mode);
            break;
        case MergeKind::Value:
            planValue(p, in, mine, mode, takeImported);
            break;
        }
    }
    if (mode == ImportMode::Replace) {
        // Mine that the file lacks, in the families it brings, goes: the family becomes the file's.
        QStringList keys = prefs.keys();
        keys.sort();
        for (const QString& key : keys) {
            const KeyFamily* family = KeyFamilyTable::standard().familyOf(key);
            // If the file brings only weapons and lacks a stored SWORD_OWNED, that key is deleted,
            // but a stored MAP_SHOW_X stays because its family has no row.
            if (family && p.index.contains(family) && !imported.contains(key)) {
                p.count(family, Outcome::Changed);
                p.write(family, key, QVariant());
            }
        }
    }
    return p.plan;
}

} // namespace lantern
