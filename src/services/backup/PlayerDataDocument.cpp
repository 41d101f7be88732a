/*
 * Turns the player's preferences into a versioned JSON document, and such a document back into
 * checked values. encode() takes the keys that a family owns and whose values it accepts, and
 * groups them in table order. readFile() bounds the size and passes the bytes to decode(), which
 * refuses the document as a whole for its size, form or version, but passes over single bad
 * entries and counts them. Both directions judge keys and values by the KeyFamilyTable rules, and
 * neither writes to the store.
 */
#include "services/backup/PlayerDataDocument.h"

#include "platform/PrefStore.h"
#include "platform/Settings.h"
#include "services/backup/KeyFamilyTable.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

namespace lantern {
namespace {

    // Takes a megabyte as 1024 * 1024 bytes and keeps one decimal: 9437184 bytes give 9.0.
    QString megabytes(qint64 bytes)
    {
        return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
    }

    QString tooLarge(qint64 bytes)
    {
        return QStringLiteral("The file is too large to be a data export (%1 MB, at most %2 MB).")
            .arg(megabytes(bytes), megabytes(PlayerDataDocument::kMaxFileBytes));
    }

} // namespace

QString PlayerDataDocument::formatName()
{
    return QStringLiteral("skarveld-lantern-player-data");
}

// Fills at most one member, chosen by the type of the value. A type not listed, such as a bool,
// gives an entry without a value, just as an absent key does.
PlayerDataEntry PlayerDataDocument::entryOf(const QString& key, const QVariant& value)
{
    PlayerDataEntry entry;
    entry.key = key;
    switch (value.typeId()) {
    case QMetaType::Int:
        entry.value = value.toInt();
        break;
    case QMetaType::QString:
        entry.text = value.toString();
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        entry.real = value.toDouble();
        break;
    default:
        break;
    }
    return entry;
}

QVariant PlayerDataDocument::valueOf(const PlayerDataEntry& entry)
{
    const bool hasInt = entry.value != PlayerDataEntry::kNoValue;
    const bool hasReal = !std::isnan(entry.real);
    // An entry with two values is ambiguous, so it gives an invalid variant as an empty one does;
    // accepts() then refuses it and decode() counts it as skipped.
    if (int(hasInt) + int(entry.text.has_value()) + int(hasReal) != 1) {
        return {};
    }
    if (hasInt) {
        return QVariant(entry.value);
    }
    if (hasReal) {
        return QVariant(float(entry.real));
    }
    return QVariant(*entry.text);
}

nlohmann::json PlayerDataDocument::toJson(const PlayerDataEntry& entry)
{
    nlohmann::json j { { "key", entry.key.toStdString() } };
    if (entry.value != PlayerDataEntry::kNoValue) {
        j["value"] = entry.value;
    } else if (entry.text) {
        j["text"] = entry.text->toStdString();
    } else if (!std::isnan(entry.real)) {
        j["real"] = entry.real;
    }
    return j;
}

QByteArray PlayerDataDocument::encode(const PrefStore& prefs, const QString& exportedAt)
{
    const KeyFamilyTable& table = KeyFamilyTable::standard();
    // This map is ordered by address, so it serves only to collect; the order in the document
    // comes from walking table.families() below.
    std::map<const KeyFamily*, QStringList> byFamily;
    for (const QString& key : prefs.keys()) {
        const KeyFamily* family = table.familyOf(key);
        // A value of the wrong type is left out here, since decode() would refuse it on the way
        // back.
        if (family && KeyFamilyTable::accepts(*family, prefs.value(key))) {
            byFamily[family].append(key);
        }
    }
    nlohmann::json families = nlohmann::json::array();
    for (const KeyFamily& family : table.families()) {
        auto it = byFamily.find(&family);
        if (it == byFamily.end()) {
            continue;
        }
        QStringList keys = it->second;
        // Sorted so that the same data gives its entries in the same order, however the store
        // lists its keys.
        keys.sort();
        nlohmann::json entries = nlohmann::json::array();
        for (const QString& key : keys) {
            entries.push_back(toJson(entryOf(key, prefs.value(key))));
        }
        families.push_back({ { "id", family.id.toStdString() }, { "title", family.title.toStdString() },
            { "entries", std::move(entries) } });
    }
    const nlohmann::json doc { { "format", formatName().toStdString() }, { "formatVersion", kFormatVersion },
        { "appVersion", Settings::appVersion().toStdString() }, { "exportedAt", exportedAt.toStdString() },
        { "families", std::move(families) } };
    return QByteArray::fromStdString(doc.dump(1));
}

std::optional<ImportSource> PlayerDataDocument::decode(const QByteArray& bytes, QString* error)
{
    const auto refuse = [error](const QString& why) -> std::optional<ImportSource> {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    // The size is checked here too because readFile() can hand over one byte past the bound when a
    // file grew after it was measured, and because bytes may come from another caller.
    if (bytes.size() > kMaxFileBytes) {
        return refuse(tooLarge(bytes.size()));
    }
    // Counting the entries first refuses a file of countless tiny entries before it is parsed.
    if (bytes.count("\"key\"") > kMaxEntries) {
        return refuse(QStringLiteral("The file holds more than %1 entries; that is not a data export of this app.")
                          .arg(kMaxEntries));
    }
    QString why;
    jsondecode::DecodeReport report;
    const auto file = decodeJson<PlayerDataFile>(bytes, &why, QString(), &report);
    if (!file) {
        return refuse(QStringLiteral("The file is damaged or not a data export (%1).").arg(why));
    }
    // The format name is judged before the newest version, so a foreign file is reported as no
    // export rather than as one that is too new.
    if (file->format != formatName() || file->formatVersion < 1) {
        return refuse(QStringLiteral("This file is not a data export of Skarveld Lantern."));
    }
    if (file->formatVersion > kFormatVersion) {
        return refuse(QStringLiteral("This export was made by a newer version of the app (format %1; this version "
                                     "reads up to format %2). Update the app to import it.")
                          .arg(file->formatVersion)
                          .arg(kFormatVersion));
    }
    ImportSource source;
    source.formatVersion = file->formatVersion;
    source.appVersion = file->appVersion;
    source.exportedAt = file->exportedAt;
    // Format 1 held one flat list; format 2 groups by family. Either way each key's family comes
    // from the key itself, never from what the file claims.
    std::vector<const PlayerDataEntry*> entries;
    if (file->formatVersion == 1) {
        for (const PlayerDataEntry& entry : file->entries) {
            entries.push_back(&entry);
        }
    } else {
        for (const PlayerDataFamily& family : file->families) {
            for (const PlayerDataEntry& entry : family.entries) {
                entries.push_back(&entry);
            }
        }
    }
    // The earlier count was of raw text; this one is of the entries that parsing produced, in
    // either format.
    if (qsizetype(entries.size()) > kMaxEntries) {
        return refuse(QStringLiteral("The file holds more than %1 entries; that is not a data export of this app.")
                          .arg(kMaxEntries));
    }
    const KeyFamilyTable& table = KeyFamilyTable::standard();
    QSet<QString> seen;
    const auto skip = [&source](const QString& key) {
        ++source.skipped;
        // Only the first five refused keys are kept as examples, while the count goes on.
        if (source.skippedExamples.size() < kKeptExamples) {
            // Shown to the player: control characters are made visible, long keys cut.
            QString shown;
            for (const QChar c : key.left(40)) {
                shown += c.isPrint() ? QString(c) : QStringLiteral("?");
            }
            source.skippedExamples.append(shown);
        }
    };
    for (const PlayerDataEntry* entry : entries) {
        const KeyFamily* family = table.familyOf(entry->key);
        const QVariant value = valueOf(*entry);
        // The first accepted entry for a key wins. Only accepted keys go into seen, so a key whose
        // first entry has a bad value can still be taken from a later one.
        if (!family || !KeyFamilyTable::accepts(*family, value) || seen.contains(entry->key)) {
            skip(entry->key);
            continue;
        }
        seen.insert(entry->key);
        // The family pointer leads into the shared static table, so it outlives the source.
        source.values.push_back({ entry->key, family, value });
    }
    return source;
}

std::optional<ImportSource> PlayerDataDocument::readFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    // exists() is true for a folder as well, so isFile() is needed to refuse one.
    if (!info.exists() || !info.isFile()) {
        if (error) {
            *error = QStringLiteral("There is no file at %1.").arg(path);
        }
        return std::nullopt;
    }
    // Measuring first avoids loading a huge file into memory just to refuse it.
    if (info.size() > kMaxFileBytes) {
        if (error) {
            *error = tooLarge(info.size());
        }
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = QStringLiteral("Could not read %1: %2").arg(path, file.errorString());
        }
        return std::nullopt;
    }
    // Read one byte past the bound, in case the file grew since it was measured.
    return decode(file.read(kMaxFileBytes + 1), error);
}

} // namespace lantern
