// The rich-text converter on any text (descriptor messages, data-set texts), at a base size taken
// from the input: the output never asks for a font size outside the clamped range.
#include "FuzzSetup.h"
#include "app/RichText.h"

#include <QRegularExpression>
#include <cstdlib>
#include <cstring>

using namespace lantern;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    double base = 40.0;
    if (size >= sizeof(double)) {
        std::memcpy(&base, data, sizeof(double));
        data += sizeof(double);
        size -= sizeof(double);
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString html = RichText::toHtml(text, base);
    static const QRegularExpression sizes(QStringLiteral("font-size:(-?\\d+)px"));
    for (auto it = sizes.globalMatch(html); it.hasNext();) {
        const int px = it.next().captured(1).toInt();
        if (px < RichText::kMinPx || px > RichText::kMaxPx) {
            std::abort();
        }
    }
    (void)RichText::toPlain(text);
    return 0;
}
