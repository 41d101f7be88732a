#pragma once

#include "Catalogue.h"

#include <QImage>
#include <QMap>

namespace artgen {

/// The folders the generator writes into; nothing is ever written outside them.
struct OutputRoots {
    QString shipped; ///< resources/
    QString serverIcons; ///< tools/contentserver/content/app-data/icons/
    QString cdn; ///< tools/contentserver/content/cdn/
    QString appData; ///< tools/contentserver/content/app-data/
};

/// Palette sizes of the written PNGs per target; 0 writes 32-bit colour. The shipped pictures
/// keep more colours for their gradients; the hundreds of remote cosmetic pictures fewer, so
/// the content tree stays small.
struct ColourBudget {
    int shipped = 64;
    int server = 64;
    int cdn = 40;
};

/// Encodes pictures as PNG and writes each one only when its bytes changed, so a re-run leaves
/// the working tree untouched. Counts files and bytes per output folder for the summary.
class Output {
public:
    Output(OutputRoots roots, ColourBudget colours);

    /// Count and compare, but never touch a file.
    void setDryRun(bool dryRun) { dryRun_ = dryRun; }

    [[nodiscard]] QString pathFor(const Item& item) const;
    /// Writes the encoded picture unless the file already holds these bytes; returns false with
    /// `error` set when the file cannot be written.
    bool write(const Item& item, const QByteArray& png, QString* error);
    /// PNG files in the folders the catalogue writes to that no item produces any more.
    [[nodiscard]] QStringList stale(const std::vector<Item>& items) const;

    /// The PNG bytes of a picture, reduced to the target's palette size.
    [[nodiscard]] QByteArray encode(const QImage& image, Target target) const;

    struct Tally {
        int files = 0;
        int written = 0;
        qint64 bytes = 0;
    };
    [[nodiscard]] const QMap<QString, Tally>& tallies() const { return tallies_; }

private:
    [[nodiscard]] QString rootOf(Target target) const;
    [[nodiscard]] QString tallyKey(const Item& item) const;

    OutputRoots roots_;
    ColourBudget colours_;
    bool dryRun_ = false;
    QMap<QString, Tally> tallies_; ///< by output folder
};

} // namespace artgen
