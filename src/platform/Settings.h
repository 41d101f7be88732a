#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace lantern {

/// Every server address, store page, key and tunable of the app, with its default in one table
/// (Settings.cpp). A settings file and command-line options override the defaults; a value may
/// refer to another setting as "${name}", so re-rooting the server bases moves every address.
class Settings {
public:
    Settings();

    /// Bounds of a value with its references expanded: a settings file cannot make one grow
    /// without end (references repeated inside references) or chain references in a cycle.
    static constexpr qsizetype kMaxExpandedLength = 4096;
    static constexpr int kMaxReferenceDepth = 8;

    /// The value with "${name}" references expanded; empty (and logged) when the expansion would
    /// pass the bounds above.
    [[nodiscard]] QString get(const QString& key) const;
    /// A numeric setting; every one has an allowed range that `apply` and `loadFile` enforce.
    [[nodiscard]] int getInt(const QString& key) const;
    /// Sets a value without checks (tests and the server re-rooting use it).
    void set(const QString& key, const QString& value);
    /// Sets a known key after checking its value: a numeric setting must be a whole number in
    /// its range. Refused values change nothing and are described in `error`.
    bool apply(const QString& key, const QString& value, QString* error = nullptr);
    /// Whether every value expands within the bounds; the first that does not is described.
    [[nodiscard]] bool checkExpansions(QString* error = nullptr) const;
    [[nodiscard]] bool contains(const QString& key) const { return m_values.contains(key); }
    [[nodiscard]] QStringList keys() const;

    /// Reads a JSON object of text values; unknown keys, numeric values out of their range and
    /// values that expand past the bounds are refused with a message, and a refused file changes
    /// nothing.
    bool loadFile(const QString& path, QString* error = nullptr);
    /// Re-roots all maker and provider addresses under one base (must end in "/").
    void setServerBase(QString base);
    /// Each root whose value is no longer its default, as (default, current value): addresses
    /// that downloaded documents name on the default hosts follow these moves.
    [[nodiscard]] QList<QPair<QString, QString>> movedRoots() const;

    /// The running app's version text.
    [[nodiscard]] static QString appVersion();

private:
    /// Expands `value`, appending to `out`; false (with the reason) when a bound is passed.
    bool expand(const QString& value, int depth, QString& out, QString* error) const;

    QHash<QString, QString> m_values;
};

} // namespace lantern
