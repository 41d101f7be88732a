// Picture addresses from servers and data sets turned into cache file names: the result is always
// one plain name inside its folder, and distinct raw names stay distinct.
#include "FuzzSetup.h"
#include "images/ImageFileName.h"

#include <algorithm>
#include <cstdlib>

using namespace lantern;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    const QString url = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString raw = rawCacheFileName(url, QStringLiteral("media.shop-provider.example"));
    const QString name = safePictureFileName(raw);
    // Only letters, digits, ".", "-", "_" and the escape's "%"; never a dot-only name.
    const bool plain = std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-')
            || c == QLatin1Char('_') || c == QLatin1Char('%');
    });
    if (name.isEmpty() || name.size() > kMaxPictureFileName || !plain || name.count(QLatin1Char('.')) == name.size()) {
        std::abort();
    }
    const QString other = safePictureFileName(raw + QLatin1Char('x'));
    if (other == name && raw.size() < 100) {
        std::abort();
    }
    return 0;
}
