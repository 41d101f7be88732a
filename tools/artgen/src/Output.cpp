/*
 * Maps catalogue items to file paths, encodes pictures and updates the files whose bytes differ.
 * pathFor is the shared step: write and stale both take their paths from it, and an empty result
 * makes write refuse the item and stale skip it. Encoding is a separate call, so the bytes handed
 * to write should be made with the item's own target. write also fills the tallies as it goes.
 */
#include "Output.h"

#include "Quantizer.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QSet>

namespace artgen {

Output::Output(OutputRoots roots, ColourBudget colours)
    : roots_(std::move(roots))
    , colours_(colours)
{
}

QString Output::rootOf(Target target) const
{
    switch (target) {
    case Target::Shipped:
        return roots_.shipped;
    case Target::ServerIcon:
        return roots_.serverIcons;
    case Target::Cdn:
        return roots_.cdn;
    case Target::AppData:
        return roots_.appData;
    }
    return {};
}

QString Output::pathFor(const Item& item) const
{
    // The catalogue admits only plain segments; checked again here because this is the one
    // place that turns data into a file path.
    if (item.relativePath.isEmpty() || !std::all_of(item.relativePath.begin(), item.relativePath.end(), isPlainSegment))
        return {};
    return QDir(rootOf(item.target)).filePath(item.relativePath.join('/'));
}

QByteArray Output::encode(const QImage& image, Target target) const
{
    const int colours = target == Target::Shipped                   ? colours_.shipped
        : target == Target::ServerIcon || target == Target::AppData ? colours_.server
                                                                    : colours_.cdn;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // smallest file: zlib's strongest setting
    writer.write(colours > 0 ? quantize(image, colours) : image.convertToFormat(QImage::Format_ARGB32));
    return bytes;
}

// Needs a non-empty relativePath for Cdn, which write ensures by calling pathFor first. A shipped
// folder loses its trailing slash: "Images/Heroes/" becomes "resources/Images/Heroes".
QString Output::tallyKey(const Item& item) const
{
    switch (item.target) {
    case Target::Shipped:
        return "resources/" + item.folder.chopped(1);
    case Target::ServerIcon:
        return "content server app-data/icons";
    case Target::Cdn:
        return "content server cdn/" + item.relativePath.first();
    case Target::AppData:
        return "content server app-data";
    }
    return {};
}

bool Output::write(const Item& item, const QByteArray& bytes, QString* error)
{
    const QString path = pathFor(item);
    if (path.isEmpty()) {
        *error = "refusing a path that is not made of plain names: " + item.relativePath.join('/');
        return false;
    }
    const QString folder = QFileInfo(path).path();
    Tally& tally = tallies_[tallyKey(item)];
    // Files and bytes are counted whether or not the file changes, so the totals describe the full
    // set.
    ++tally.files;
    tally.bytes += bytes.size();

    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return true;
    // Released before the replacement, because Windows does not let a file be renamed over one
    // that is open.
    existing.close();
    // Counted ahead of the dry-run exit, so a dry run reports how many files would change.
    ++tally.written;
    if (dryRun_) return true;
    if (!QDir().mkpath(folder)) {
        *error = "cannot create " + folder;
        return false;
    }
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
    // previous picture in place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *error = path + ": " + out.errorString();
        return false;
    }
    return true;
}

// Collects the expected paths and their folders, then lists the PNG files found there that are not
// expected. A folder that no item maps to is not searched.
QStringList Output::stale(const std::vector<Item>& items) const
{
    QSet<QString> produced;
    QSet<QString> folders;
    for (const Item& item : items) {
        const QString path = pathFor(item);
        if (path.isEmpty()) continue;
        produced.insert(QFileInfo(path).absoluteFilePath());
        // Cosmetic pictures live in one folder per item: scan the whole cdn tree instead.
        folders.insert(
            item.target == Target::Cdn ? QFileInfo(roots_.cdn).absoluteFilePath() : QFileInfo(path).absolutePath());
    }
    QStringList out;
    for (const QString& folder : folders) {
        const bool deep = folder == QFileInfo(roots_.cdn).absoluteFilePath();
        QDirIterator it(
            folder, { "*.png" }, QDir::Files, deep ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (it.hasNext()) {
            const QString file = QFileInfo(it.next()).absoluteFilePath();
            if (!produced.contains(file)) out.push_back(file);
        }
    }
    // The iteration order of a QSet can differ between runs, so sorting keeps the list stable.
    out.sort();
    return out;
}

} // namespace artgen
