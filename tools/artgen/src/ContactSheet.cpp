/*
 * Lays out drawn pictures on one sheet, sorted into groups. The first pass fills the groups up to
 * their cap, the second counts rows to size the image, and the last paints labels, cells and
 * captions. The groups hold pointers into the caller's vector, so the pictures are not copied and
 * the vector must stay unchanged during the call.
 */
#include "ContactSheet.h"

#include "Canvas.h"

#include <QMap>
#include <QPainter>

namespace artgen {

QImage contactSheet(const std::vector<std::pair<const Item*, QImage>>& pictures, int perFolder, int columns, int cell)
{
    QMap<QString, std::vector<const std::pair<const Item*, QImage>*>> byFolder;
    for (const auto& entry : pictures) {
        const Item& item = *entry.first;
        const QString group = item.target == Target::ServerIcon ? "server icons"
            : item.target == Target::Cdn
            ? (item.hint("variant") == "icon" ? "cdn " + item.hint("type") : "cdn " + item.hint("variant"))
            : item.folder;
        auto& list = byFolder[group];
        if (static_cast<int>(list.size()) < perFolder) list.push_back(&entry);
    }
    const int label = 200, gap = 8, caption = 18;
    const int rowH = cell + caption + gap;
    columns = qMax(1, columns);
    const int width = label + columns * (cell + gap) + gap;
    int rows = 0;
    // Rounds up, so a part-filled row counts whole: 7 pictures in 3 columns give (7 + 2) / 3 = 3
    // rows.
    for (const auto& list : byFolder)
        rows += (static_cast<int>(list.size()) + columns - 1) / columns;
    QImage sheet(width, rows * rowH + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(theme::background);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int row = 0;
    for (auto it = byFolder.begin(); it != byFolder.end(); ++it) {
        p.fillPath(
            textPath(it.key(), 18, QPointF(label / 2.0, gap + row * rowH + cell / 2.0), label - 16), theme::textDim);
        int col = 0;
        for (const auto* entry : it.value()) {
            // Wrapping waits until another picture needs a place, so a group that exactly fills
            // its last row does not leave an empty one behind it.
            if (col == columns) {
                col = 0;
                ++row;
            }
            const int y = gap + row * rowH;
            const int x = label + col * (cell + gap);
            const QImage& img = entry->second;
            // Shrinks or enlarges without distortion: 200 x 100 in a cell of 96 becomes 96 x 48
            // and sits 24 pixels down.
            const QSize fit = img.size().scaled(cell, cell, Qt::KeepAspectRatio);
            const QRect target(x + (cell - fit.width()) / 2, y + (cell - fit.height()) / 2, fit.width(), fit.height());
            p.fillRect(QRect(x, y, cell, cell), theme::surface);
            p.drawImage(target, img);
            p.fillPath(
                textPath(entry->first->name, 12, QPointF(x + cell / 2.0, y + cell + caption / 2.0 + 1), cell - 4),
                theme::textDim);
            ++col;
        }
        ++row;
    }
    return sheet;
}

} // namespace artgen
