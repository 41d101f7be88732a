// The supporter roster: its version document, the roster file itself and the version probe that
// decides whether a downloaded roster may replace the one in use.
#include "FuzzSetup.h"
#include "data/Records.h"
#include "platform/Json.h"

using namespace lantern;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    const QByteArray text = fuzz::bytes(data, size);
    (void)decodeJson<EternalVersions>(text);
    (void)decodeJson<DataHolder<EternalEntry>>(text);
    (void)documentVersion(text);
    return 0;
}
