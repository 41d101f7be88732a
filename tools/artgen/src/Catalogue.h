#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace artgen {

/// Where a picture goes.
enum class Target {
    Shipped, ///< resources/<folder><name>.png, inside the app package
    ServerIcon, ///< the content server's icon folder, for names only the server's data knows
    Cdn, ///< the content server's stand-in for the remote cosmetic pictures
    AppData, ///< the content server's app-data folder: icons only the served apps list names
};

/// One picture to draw: its folder and name, the manifest's hints and where it is written.
struct Item {
    Target target = Target::Shipped;
    QString folder; ///< the manifest folder ("Images/Heroes/", "app-data/"), "Images/Menu/" or "cdn"
    QString name; ///< picture name without extension
    QString kind; ///< the manifest's "kind" ("ninja", "wall trap", "reward"...) or "cosmetic"
    QJsonObject hints; ///< rarity, cls, category, type, color, group; for cosmetics id and variant
    QStringList relativePath; ///< path segments below the target's root, file name last

    [[nodiscard]] QString hint(const char* key) const { return hints.value(QLatin1String(key)).toString(); }
    /// The folder, or "cdn/<type>/<variant>" for a cosmetic picture: what `--only` matches.
    [[nodiscard]] QString label() const
    {
        return target == Target::Cdn && kind == "cosmetic" ? folder + "/" + hint("type") + "/" + hint("variant")
                                                           : folder;
    }
};

/// What the generator reads: the picture manifest and the cosmetics sets.
struct Sources {
    QString manifest; ///< resources/picture-manifest.json
    QStringList cosmeticsSets; ///< shipped and served cosmetics data files
    QString cdnRoot; ///< when set, only image addresses below this root are drawn
};

struct Catalogue {
    std::vector<Item> items;
    QStringList problems; ///< entries that were skipped, with the reason
    QStringList notes; ///< facts worth reporting (duplicates, hosts seen)
};

/// Reads every source and lists the pictures to draw, in a stable order.
Catalogue buildCatalogue(const Sources& sources);

/// True for a path segment that is an ordinary name: not empty, not "." or "..", no leading dot,
/// no slashes, backslashes, colons or control characters.
bool isPlainSegment(const QString& segment);

/// The keys of the menu tile icons.
const QStringList& menuKeys();

} // namespace artgen
