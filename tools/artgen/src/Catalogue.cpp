/*
 * Turns the JSON sources into one flat list of pictures to draw. buildCatalogue passes a single
 * Catalogue through the manifest, menu and cosmetics steps, and each appends its items; the two
 * that read files also record problems there instead of stopping. Names and addresses from the
 * data are cut into path segments and tested with isPlainSegment before an item is added, so
 * relativePath holds only plain names. Duplicates are looked for among the cosmetic addresses
 * only.
 */
#include "Catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrl>
#include <algorithm>

namespace artgen {

namespace {

    // Reads and parses the whole file; on failure it appends the path and the reason to problems
    // and returns false, so a caller can skip one bad source and carry on with the rest.
    bool readJson(const QString& path, QJsonDocument* doc, QStringList* problems)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            problems->push_back(path + ": " + file.errorString());
            return false;
        }
        QJsonParseError error;
        *doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (doc->isNull()) {
            problems->push_back(path + ": " + error.errorString());
            return false;
        }
        return true;
    }

    // Expects an object whose keys are folders and whose values are arrays of entries. QJsonObject
    // iterates in key order, so items come out sorted by folder and then in array order; a value
    // that is not an array yields no items.
    void addManifest(const QString& path, Catalogue& out)
    {
        QJsonDocument doc;
        if (!readJson(path, &doc, &out.problems)) return;
        const QJsonObject folders = doc.object();
        for (auto it = folders.begin(); it != folders.end(); ++it) {
            const QString folder = it.key();
            // A relative folder of plain names with its trailing slash ("Images/Heroes/").
            const QStringList folderParts = folder.chopped(folder.endsWith('/') ? 1 : 0).split('/');
            // Worked out once per folder but reported per entry below, so each skipped picture is
            // named. "Images/Heroes/" splits into Images and Heroes and passes; "Images//Heroes/"
            // fails on its empty middle segment.
            const bool folderOk
                = folder.endsWith('/') && std::all_of(folderParts.begin(), folderParts.end(), isPlainSegment);
            for (const QJsonValue& v : it.value().toArray()) {
                const QJsonObject entry = v.toObject();
                Item item;
                item.folder = folder;
                item.name = entry.value("name").toString();
                item.kind = entry.value("kind").toString();
                item.hints = entry;
                const QString file = item.name + ".png";
                // The name and the file name are both tested because each test catches cases the
                // other misses: "a " fails but "a .png" would pass, and a 198-character name
                // passes but reaches 202 with its extension.
                if (!folderOk || !isPlainSegment(item.name) || !isPlainSegment(file)) {
                    out.problems.push_back("manifest entry skipped, not a plain name: " + folder + item.name);
                    continue;
                }
                // The first segment picks the target and is then dropped, as the target's root
                // already stands for it: "cdn/guides/" with the name x gives guides/x.png. These
                // prefixes win over the serverOnly flag.
                if (folderParts.first() == "cdn") {
                    // Remote pictures that the data names by address (guides, the newer map,
                    // news thumbnails): the content tree's stand-in for the picture host.
                    item.target = Target::Cdn;
                    item.relativePath = folderParts.mid(1);
                    item.relativePath.push_back(file);
                } else if (folderParts.first() == "app-data") {
                    // Icons that the served apps-and-contacts list names beside itself.
                    item.target = Target::AppData;
                    item.relativePath = folderParts.mid(1);
                    item.relativePath.push_back(file);
                } else if (entry.value("serverOnly").toBool()) {
                    item.target = Target::ServerIcon;
                    item.relativePath = { file };
                } else {
                    item.target = Target::Shipped;
                    item.relativePath = folderParts;
                    item.relativePath.push_back(file);
                }
                out.items.push_back(std::move(item));
            }
        }
    }

    // Walks set, list, entry and image variant in a fixed order and makes one item per distinct
    // picture path. When several entries name the same path, the first one met supplies the name,
    // rarity and type.
    void addCosmetics(const Sources& sources, Catalogue& out)
    {
        QSet<QString> seen;
        QSet<QString> hosts;
        int duplicates = 0;
        for (const QString& set : sources.cosmeticsSets) {
            QJsonDocument doc;
            if (!readJson(set, &doc, &out.problems)) continue;
            const QJsonObject root = doc.object();
            for (const char* listKey : { "cosmetics", "upcoming" }) {
                for (const QJsonValue& v : root.value(QLatin1String(listKey)).toArray()) {
                    const QJsonObject c = v.toObject();
                    const QJsonObject images = c.value("images").toObject();
                    for (const char* variant : { "icon", "png", "featured" }) {
                        const QString address = images.value(QLatin1String(variant)).toString().trimmed();
                        if (address.isEmpty() || address == "false") continue;
                        const QUrl url(address, QUrl::StrictMode);
                        if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "http")
                            || url.host().isEmpty() || url.hasQuery() || url.hasFragment()) {
                            out.problems.push_back(set + ": not a plain picture address: " + address);
                            continue;
                        }
                        // Addresses outside the chosen root are passed over without a problem
                        // entry, since leaving them out is what the setting asks for.
                        if (!sources.cdnRoot.isEmpty() && !address.startsWith(sources.cdnRoot)) continue;
                        // Decoding comes before the test, so an escaped character is judged as
                        // what it stands for: %2e%2e becomes .. and is refused. The path opens
                        // with a slash, so mid(1) drops the empty part before it; other empty
                        // parts are kept and fail the test.
                        const QStringList parts = url.path(QUrl::FullyDecoded).split('/', Qt::KeepEmptyParts).mid(1);
                        if (parts.isEmpty() || !std::all_of(parts.begin(), parts.end(), isPlainSegment)
                            || !parts.last().endsWith(".png")) {
                            out.problems.push_back(set + ": picture address with an unsafe path skipped: " + address);
                            continue;
                        }
                        const QString key = parts.join('/');
                        if (seen.contains(key)) {
                            ++duplicates;
                            continue;
                        }
                        seen.insert(key);
                        hosts.insert(url.host());
                        Item item;
                        item.target = Target::Cdn;
                        item.folder = "cdn";
                        item.name = c.value("name").toString();
                        item.kind = "cosmetic";
                        item.hints = QJsonObject { { "rarity", c.value("rarity").toString() },
                            { "type", c.value("type").toString() }, { "id", c.value("id").toString() },
                            { "variant", QString::fromLatin1(variant) } };
                        item.relativePath = parts;
                        out.items.push_back(std::move(item));
                    }
                }
            }
        }
        if (duplicates > 0)
            out.notes.push_back(
                QString::number(duplicates) + " cosmetic picture addresses appear in more than one set");
        if (hosts.size() > 1) {
            QStringList list(hosts.begin(), hosts.end());
            list.sort();
            out.problems.push_back("cosmetic pictures name several hosts (" + list.join(", ")
                + "); pass --cdn-root to draw only one of them");
        }
    }

    void addMenu(Catalogue& out)
    {
        for (const QString& key : menuKeys()) {
            Item item;
            item.folder = "Images/Menu/";
            item.name = key;
            item.kind = "menu";
            item.relativePath = { "Images", "Menu", key + ".png" };
            out.items.push_back(std::move(item));
        }
    }

} // namespace

const QStringList& menuKeys()
{
    static const QStringList keys { "missions", "heroes", "weapons", "traps", "info", "tips", "pvptips", "resources",
        "settings", "data", "cosmetics", "shop", "stats", "compare", "leaderboard", "profile", "research", "map",
        "news", "challenges", "notifications", "stwvideos", "brvideos" };
    return keys;
}

bool isPlainSegment(const QString& segment)
{
    // The leading-dot test covers . and .. as well as hidden names, and the trim test refuses
    // outer whitespace.
    if (segment.isEmpty() || segment.size() > 200 || segment.startsWith('.') || segment.trimmed() != segment)
        return false;
    for (const QChar ch : segment) {
        if (ch == '/' || ch == '\\' || ch == ':' || ch.category() == QChar::Other_Control) return false;
    }
    return true;
}

Catalogue buildCatalogue(const Sources& sources)
{
    Catalogue out;
    addManifest(sources.manifest, out);
    addMenu(out);
    addCosmetics(sources, out);
    return out;
}

} // namespace artgen
