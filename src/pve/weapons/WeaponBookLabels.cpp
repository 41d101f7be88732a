/*
 * Derives one label per weapon and uses it both to list the distinct labels and to group weapons
 * under them. grouped takes its sequence of groups from ordered and fills them using the same
 * label function, so the two results agree. The category names passed in decide whether a weapon
 * is labelled by its section or by its page.
 */
#include "pve/weapons/WeaponBookLabels.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

namespace lantern {

WeaponBookLabels::Label WeaponBookLabels::label(const STWWeapon& w, const QStringList& categories)
{
    // The page has to equal a category name exactly, including case.
    if (categories.contains(w.cbPage)) {
        return { w.cbSection, true };
    }
    return { w.cbPage, false };
}

QStringList WeaponBookLabels::ordered(const std::vector<const STWWeapon*>& weapons, const QStringList& categories)
{
    QStringList sections;
    QStringList pages;
    for (const STWWeapon* w : weapons) {
        const Label l = label(*w, categories);
        QStringList& group = l.fromSection ? sections : pages;
        if (!group.contains(l.text)) {
            group << l.text;
        }
    }
    sort(sections);
    sort(pages);
    // A text that is a section label for one weapon and a page label for another is listed once,
    // where it first appears in this order.
    for (const QString& page : std::as_const(pages)) {
        // Appending after both sorts keeps pages behind sections: sections A, C and pages B, C
        // give A, C, B.
        if (!sections.contains(page)) {
            sections << page;
        }
    }
    return sections;
}

std::vector<std::pair<QString, std::vector<const STWWeapon*>>> WeaponBookLabels::grouped(
    const std::vector<const STWWeapon*>& weapons, const QStringList& categories)
{
    std::vector<std::pair<QString, std::vector<const STWWeapon*>>> groups;
    for (const QString& text : ordered(weapons, categories)) {
        // Groups are created empty first, so their order does not depend on which weapon comes
        // first.
        groups.push_back({ text, {} });
    }
    for (const STWWeapon* w : weapons) {
        const QString text = label(*w, categories).text;
        for (auto& group : groups) {
            // ordered saw the same weapons and categories, so a matching group exists, and labels
            // are distinct, so the first match is the only one.
            if (group.first == text) {
                group.second.push_back(w);
                break;
            }
        }
    }
    return groups;
}

void WeaponBookLabels::sort(QStringList& list)
{
    QCollator collator;
    // Labels the collator treats as equal keep their earlier order.
    std::stable_sort(list.begin(), list.end(),
        [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

QStringList WeaponBookLabels::categoriesOf(const std::vector<STWWeapon>& weapons)
{
    QStringList out;
    // The set answers whether a category was seen; the list keeps the order.
    QSet<QString> seen;
    for (const STWWeapon& w : weapons) {
        if (!seen.contains(w.weaponCategory)) {
            seen.insert(w.weaponCategory);
            out << w.weaponCategory;
        }
    }
    return out;
}

} // namespace lantern
