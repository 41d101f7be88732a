#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lantern {

/// One row of a PvE profile: a title, a value shown verbatim and an optional shipped icon.
class StWStatsRowPrefab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The PvE profile search makes its rows")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString value READ value NOTIFY changed)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY changed)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY changed)
public:
    /// The folder of the shipped icons a row may name.
    static constexpr const char* kIconFolder = "Images/Shared/";
    /// Turns a shipped picture path such as "Images/Shared/Gold" into an image source.
    using IconLookup = std::function<QString(const QString& picturePath)>;

    explicit StWStatsRowPrefab(IconLookup icons, QObject* parent = nullptr);

    /// The shipped picture at `picturePath`, or the shared placeholder for a name not shipped.
    [[nodiscard]] static QString shippedIcon(const QString& picturePath);

    /// Shows `title` and `value`; an `iconName` of more than one character names the shipped icon
    /// "Images/Shared/" + iconName. A name that is not a plain file name is not looked up.
    void loadInfo(const QString& title, const QString& value, const QString& iconName);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString value() const { return m_value; }
    [[nodiscard]] QString iconSource() const { return m_iconSource; }
    [[nodiscard]] bool hasIcon() const { return !m_iconSource.isEmpty(); }

Q_SIGNALS:
    void changed();

private:
    IconLookup m_icons;
    QString m_title;
    QString m_value;
    QString m_iconSource;
};

} // namespace lantern
