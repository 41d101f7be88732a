/*
 * Declares the two data sets in the store: the colours as a list with a named consumer, the
 * resources as an array.
 */
#include "app/widgets/WidgetsDataSets.h"

#include "app/widgets/Records.h"
#include "data/DataControlScript.h"

namespace lantern {

void WidgetsDataSets::declare(DataControlScript& store)
{
    store.declareList<ColorEntry>(QStringLiteral("colors"), { { QString::fromLatin1(kColorResolver) } });
    store.declareArray<Resource>(QStringLiteral("Data/resources"));
}

} // namespace lantern
