#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace lantern {

/// Every server address, store page, key and tunable of the app, with its default in one table
/// (Settings.cpp). A settings file and command-line options override the defaults; a value may
/// refer to another setting as "${name}", so re-rooting the server bases moves every address.
class Settings {
public:
    Settings();

    /// The value with "${name}" references expanded.
    [[nodiscard]] QString get(const QString& key) const;
    [[nodiscard]] int getInt(const QString& key) const;
    void set(const QString& key, const QString& value);
    [[nodiscard]] bool contains(const QString& key) const { return m_values.contains(key); }
    [[nodiscard]] QStringList keys() const;

    /// Reads a JSON object of text values; unknown keys are refused with a message.
    bool loadFile(const QString& path, QString* error = nullptr);
    /// Re-roots all maker and provider addresses under one base (must end in "/").
    void setServerBase(QString base);

    /// The running app's version text.
    [[nodiscard]] static QString appVersion();

private:
    QHash<QString, QString> m_values;
};

} // namespace lantern
