/*
 * Reduces an image to an indexed one with a limited colour table, by median cut. quantize counts
 * the distinct visible colours and uses them as they are if they fit; otherwise it splits boxes of
 * colours until the budget is reached and takes one average per box. Each pixel is then mapped to
 * its nearest table entry. Fully transparent pixels stay out of the counting and share a table
 * slot of their own, index 0.
 */
#include "Quantizer.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

namespace artgen {

namespace {

    struct Entry {
        std::array<int, 4> c; // r, g, b, a (unpremultiplied)
        int count;
    };

    struct Box {
        std::vector<Entry> entries;
        long long weight = 0;

        // Returns the channel with the largest range and stores that range in spread. On a tie the
        // earlier channel wins, because only a strictly larger range replaces it.
        int widestChannel(int* spread) const
        {
            int best = 0;
            *spread = -1;
            for (int ch = 0; ch < 4; ++ch) {
                int lo = 255, hi = 0;
                for (const Entry& e : entries) {
                    lo = std::min(lo, e.c[ch]);
                    hi = std::max(hi, e.c[ch]);
                }
                if (hi - lo > *spread) {
                    *spread = hi - lo;
                    best = ch;
                }
            }
            return best;
        }

        // Alpha is averaged by pixel count alone. One pixel with red 200 at alpha 255 and one with
        // red 0 at alpha 1 weigh 256 and 2, giving red 198 and alpha 128.
        [[nodiscard]] QRgb average() const
        {
            long long sum[4] = { 0, 0, 0, 0 };
            long long total = 0;
            for (const Entry& e : entries) {
                // Colours weighted by coverage, so faint edge pixels do not pull the hue.
                const long long w = static_cast<long long>(e.count) * (e.c[3] + 1);
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += e.c[ch] * w;
                sum[3] += static_cast<long long>(e.c[3]) * e.count;
                total += w;
            }
            long long n = 0;
            for (const Entry& e : entries)
                n += e.count;
            auto ch = [&](int i) { return static_cast<int>((sum[i] + total / 2) / std::max(1LL, total)); };
            return qRgba(ch(0), ch(1), ch(2), static_cast<int>((sum[3] + n / 2) / std::max(1LL, n)));
        }
    };

} // namespace

// maxColours must not exceed 256, since each pixel's index is stored in one byte.
QImage quantize(const QImage& source, int maxColours)
{
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> histogram; // ordered, so the result never depends on hashing
    bool hasClear = false;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                hasClear = true;
            else
                ++histogram[row[x]];
        }
    }
    // The clear entry takes one slot when it is needed, so 64 colours leave 63 for visible ones.
    const int budget = maxColours - (hasClear ? 1 : 0);

    std::vector<QRgb> palette;
    if (static_cast<int>(histogram.size()) <= budget) {
        for (const auto& [colour, count] : histogram)
            palette.push_back(colour);
    } else {
        std::vector<Box> boxes(1);
        for (const auto& [colour, count] : histogram) {
            boxes[0].entries.push_back({ { qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour) }, count });
            boxes[0].weight += count;
        }
        while (static_cast<int>(boxes.size()) < budget) {
            // Split the box with the most pixels times its spread: busy, varied areas get colours.
            int pick = -1;
            long long bestScore = 0;
            for (size_t i = 0; i < boxes.size(); ++i) {
                // A single colour cannot be split. Distinct colours differ in some channel, so the
                // other boxes score above zero.
                if (boxes[i].entries.size() < 2) continue;
                int spread = 0;
                boxes[i].widestChannel(&spread);
                const long long score = boxes[i].weight * spread;
                if (score > bestScore) {
                    bestScore = score;
                    pick = static_cast<int>(i);
                }
            }
            if (pick < 0) break;
            Box& box = boxes[static_cast<size_t>(pick)];
            int spread = 0;
            const int ch = box.widestChannel(&spread);
            std::stable_sort(box.entries.begin(), box.entries.end(),
                [ch](const Entry& a, const Entry& b) { return a.c[ch] < b.c[ch]; });
            // Moves the cut along until the lower part holds about half the pixels: counts 2, 2,
            // 2, 2 split after the second. Stopping short of the last entry, and the minimum of 1
            // for counts such as 5, 1, 1, 1, keep both parts from being empty.
            long long half = box.weight / 2, acc = 0;
            size_t cut = 0;
            while (cut < box.entries.size() - 1 && acc + box.entries[cut].count <= half)
                acc += box.entries[cut++].count;
            cut = std::max<size_t>(cut, 1);
            Box upper;
            upper.entries.assign(box.entries.begin() + static_cast<long>(cut), box.entries.end());
            box.entries.resize(cut);
            box.weight = 0;
            for (const Entry& e : box.entries)
                box.weight += e.count;
            for (const Entry& e : upper.entries)
                upper.weight += e.count;
            // box refers into this vector and push_back may move its elements, so box must not be
            // used after this.
            boxes.push_back(std::move(upper));
        }
        for (const Box& b : boxes)
            palette.push_back(b.average());
    }

    QList<QRgb> table;
    if (hasClear) table.push_back(qRgba(0, 0, 0, 0));
    for (QRgb c : palette)
        table.push_back(c);

    // Remembers the answer per colour, so the search through the table runs once for each distinct
    // colour and not for each pixel.
    std::unordered_map<QRgb, int> nearest;
    auto indexOf = [&](QRgb c) {
        if (qAlpha(c) == 0 && hasClear) return 0;
        const auto it = nearest.find(c);
        if (it != nearest.end()) return it->second;
        int best = 0;
        long long bestD = -1;
        // Starts past the clear slot, so a faint but visible pixel is never mapped to full
        // transparency.
        for (int i = hasClear ? 1 : 0; i < table.size(); ++i) {
            const QRgb p = table[i];
            const long long dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p),
                            da = qAlpha(c) - qAlpha(p);
            // Squared distance weighted by channel: a green difference of 10 costs 400, the same
            // in blue costs 100. A colour that is itself in the table costs 0 and is kept exactly.
            const long long d = 2 * dr * dr + 4 * dg * dg + db * db + 3 * da * da;
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = i;
            }
        }
        nearest.emplace(c, best);
        return best;
    };

    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x)
            dst[x] = static_cast<uchar>(indexOf(row[x]));
    }
    return out;
}

} // namespace artgen
