// lantern-artgen: draws the app's placeholder pictures from the picture manifest and the
// cosmetics data sets. See README.md next to this folder for the options.
#include "Canvas.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "Output.h"
#include "Palette.h"
#include "painters/Painters.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

using namespace artgen;

namespace {

// Collects the data sets in a fixed order: the three bundled ones as paths without a file
// extension, then the served JSON files sorted by name.
QStringList cosmeticsSets(const QString& repo)
{
    QStringList sets;
    for (const char* name : { "cosmetics-major", "cosmetics-minor", "cosmetics-upcoming" })
        sets << QDir(repo).filePath(QStringLiteral("resources/Data/") + name);
    // The content server's newer copies name pictures that the app only meets after an update.
    const QDir served(QDir(repo).filePath("tools/contentserver/content/app-data/prod"));
    // entryList gives bare file names, so each one is joined to the folder again below. A missing
    // folder gives an empty list, which leaves just the three bundled sets.
    for (const QString& file : served.entryList({ "cosmetics-*.json" }, QDir::Files, QDir::Name))
        sets << served.filePath(file);
    return sets;
}

} // namespace

int main(int argc, char** argv)
{
    // This has to happen before QGuiApplication is built, because the constructor picks the
    // platform plugin. Offscreen lets the tool run without a display, and a platform already
    // chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName("lantern-artgen");

    QCommandLineParser cli;
    cli.setApplicationDescription("Draws the placeholder pictures of Skarveld Lantern.");
    cli.addHelpOption();
    // The default root is compiled in, so a binary started from elsewhere still works on the tree
    // it was built from unless --repo is given.
    const QCommandLineOption repoOpt("repo", "Repository root (default: the one this was built from).", "dir",
        QStringLiteral(LANTERN_ARTGEN_REPO_ROOT));
    const QCommandLineOption onlyOpt("only",
        "Draw only items whose folder (cdn/<type>/<variant> for cosmetics) contains TEXT (repeatable).", "text");
    const QCommandLineOption sheetOpt("contact-sheet", "Also write a contact sheet PNG to FILE.", "file");
    const QCommandLineOption perFolderOpt("sheet-per-folder", "Pictures per folder on the contact sheet.", "n", "12");
    const QCommandLineOption columnsOpt("sheet-columns", "Pictures per row on the contact sheet.", "n", "12");
    const QCommandLineOption cdnRootOpt("cdn-root",
        "Draw only cosmetic pictures whose address starts with URL (default: every address, one host).", "url");
    const QCommandLineOption dryOpt("dry-run", "Draw and count, write nothing.");
    const QCommandLineOption pruneOpt("prune", "Delete PNG files in the output folders that no item produces.");
    const QCommandLineOption rawOpt("no-quantize", "Write 32-bit PNGs instead of 8-bit palette ones (for review).");
    cli.addOptions({ repoOpt, onlyOpt, sheetOpt, perFolderOpt, columnsOpt, cdnRootOpt, dryOpt, pruneOpt, rawOpt });
    // Ends the program itself on --help or an unknown option, so nothing below runs with a command
    // line that did not parse.
    cli.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString repo = QDir(cli.value(repoOpt)).absolutePath();

    QString error;
    // A missing font stops the run here, before anything is drawn or written.
    if (!loadDisplayFont(QDir(repo).filePath("resources/Fonts/DisplayFont.ttf"), &error)) {
        err << error << "\n";
        return 1;
    }
    Palette palette;
    // Unlike the font, missing rarity colours only cause a warning and do not change the exit
    // code.
    if (!palette.loadRarities(QDir(repo).filePath("resources/Data/colors"), &error))
        err << "warning: " << error << " (using the built-in rarity colours)\n";

    Sources sources;
    sources.manifest = QDir(repo).filePath("resources/picture-manifest.json");
    sources.cosmeticsSets = cosmeticsSets(repo);
    sources.cdnRoot = cli.value(cdnRootOpt);
    Catalogue catalogue = buildCatalogue(sources);
    // Problems go to stderr and make the exit code 1 at the end, although the remaining items are
    // still drawn. The notes below are informative and leave the exit code alone.
    for (const QString& problem : catalogue.problems)
        err << "skipped: " << problem << "\n";
    for (const QString& note : catalogue.notes)
        out << "note: " << note << "\n";

    const QString content = QDir(repo).filePath("tools/contentserver/content");
    ColourBudget colours;
    if (cli.isSet(rawOpt)) colours = { 0, 0, 0 };
    Output output({ QDir(repo).filePath("resources"), QDir(content).filePath("app-data/icons"),
                      QDir(content).filePath("cdn"), QDir(content).filePath("app-data") },
        colours);
    // The loop below still paints, encodes and calls write in a dry run, so the flag must be set
    // before it starts.
    output.setDryRun(cli.isSet(dryOpt));

    const QStringList only = cli.values(onlyOpt);
    const bool sheet = cli.isSet(sheetOpt);
    // Holds pointers into catalogue.items, so that container must not be changed until the contact
    // sheet has been made.
    std::vector<std::pair<const Item*, QImage>> drawn;
    int failures = 0;
    for (const Item& item : catalogue.items) {
        // One matching text is enough when --only is repeated. The match is a case-sensitive
        // search anywhere in the label, and without --only each item passes.
        if (!only.isEmpty()
            && std::none_of(only.begin(), only.end(), [&](const QString& o) { return item.label().contains(o); }))
            continue;
        const QByteArray png = output.encode(paintItem(item, palette), item.target);
        // A failed write is reported and counted, and the loop goes on with the next item.
        if (!output.write(item, png, &error)) {
            err << "error: " << error << "\n";
            ++failures;
        }
        // The sheet shows the pictures as written, after the palette reduction.
        if (sheet) drawn.emplace_back(&item, QImage::fromData(png, "png"));
    }

    qint64 total = 0;
    int files = 0, written = 0;
    for (auto it = output.tallies().begin(); it != output.tallies().end(); ++it) {
        out << QString("%1  %2 files  %3 KiB  (%4 changed)\n")
                   .arg(it.key(), -48)
                   .arg(it->files, 4)
                   .arg(it->bytes / 1024, 6)
                   .arg(it->written);
        // Bytes are added up before the division, so the total can exceed the sum of the rows: two
        // rows of 1600 bytes show 1 KiB each, while the total shows 3.
        total += it->bytes;
        files += it->files;
        written += it->written;
    }
    out << QString("total: %1 files, %2 KiB, %3 changed%4\n")
               .arg(files)
               .arg(total / 1024)
               .arg(written)
               .arg(cli.isSet(dryOpt) ? " (dry run: nothing written)" : "");

    // A run narrowed by --only neither lists nor deletes stale files. The check compares against
    // the catalogue, not against what was drawn.
    if (only.isEmpty()) {
        const QStringList stale = output.stale(catalogue.items);
        for (const QString& file : stale) {
            // Deleting needs --prune without --dry-run; any other combination only lists the file.
            if (cli.isSet(pruneOpt) && !cli.isSet(dryOpt)) {
                QFile::remove(file);
                out << "removed stale " << file << "\n";
            } else {
                out << "stale (no item draws it; --prune deletes it): " << file << "\n";
            }
        }
    }
    if (sheet) {
        const QImage image = contactSheet(drawn, cli.value(perFolderOpt).toInt(), cli.value(columnsOpt).toInt(), 128);
        // Saved directly and not through Output, so the sheet is absent from the totals above.
        // QImage picks the format from the file extension, and an unknown one fails and counts as
        // an error.
        if (!image.save(cli.value(sheetOpt))) {
            err << "error: cannot write the contact sheet " << cli.value(sheetOpt) << "\n";
            ++failures;
        } else {
            out << "contact sheet: " << cli.value(sheetOpt) << "\n";
        }
    }
    // The && binds tighter than the ?:, so 0 needs both no failed write and no catalogue problem.
    return failures == 0 && catalogue.problems.isEmpty() ? 0 : 1;
}
