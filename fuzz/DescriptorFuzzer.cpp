// The update pipeline's documents: the master descriptor, the video-list descriptor and the
// cosmetics version document, with the checks the pipeline applies to what they name.
#include "FuzzSetup.h"
#include "data/MasterDescriptor.h"
#include "platform/FileStore.h"
#include "pvp/cosmetics/Records.h"

#include <cstdlib>

using namespace lantern;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    const QByteArray text = fuzz::bytes(data, size);
    if (const auto desc = decodeJson<MasterDescriptor>(text)) {
        (void)appVersionNumber(desc->appVersions.android);
        (void)appVersionNumber(desc->appVersions.ios);
        for (const FileDescriptor& file : desc->files) {
            (void)appVersionNumber(file.minVersion);
            // A name the pipeline accepts can never reach outside the data folder.
            if (isPlainFileName(file.type)
                && (file.type.contains(QLatin1Char('/')) || file.type.contains(QLatin1Char('\\'))
                    || file.type == QLatin1String("..") || file.type == QLatin1String("."))) {
                std::abort();
            }
        }
    }
    (void)decodeJson<EmoteMasterDescriptor>(text);
    (void)decodeJson<CosmeticsVersion>(text);
    return 0;
}
