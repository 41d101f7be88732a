/*
 * Picks the first table row whose word occurs in the lower-cased name, so words must be lower case
 * and longer words must precede words they contain.
 */
#include "painters/Keywords.h"

namespace artgen {

const Motif& motifFor(const std::vector<Motif>& table, const QString& name, const Motif& fallback)
{
    const QString n = name.toLower();
    for (const Motif& m : table) {
        if (n.contains(m.word)) return m;
    }
    return fallback;
}

} // namespace artgen
