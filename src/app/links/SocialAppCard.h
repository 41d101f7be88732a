#pragma once

#include "app/links/Records.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class ContactAppImgHandler;
class Device;
class AnalyticsGateway;

/// One card of the apps page: the app's name in its colour, its description and icon; a tap
/// opens its store page for this platform.
class SocialAppCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The apps page makes its cards")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY iconChanged)
    Q_PROPERTY(QString iconName READ iconName CONSTANT)
    Q_PROPERTY(bool hasLink READ hasLink CONSTANT)
public:
    SocialAppCard(Device& device, AnalyticsGateway& analytics, QObject* parent = nullptr);

    /// Fills the card from `app`; `link` is its store address for this platform.
    void Setup(const SocialApp& app, const QString& link, ContactAppImgHandler& icons);
    Q_INVOKABLE void Clicked();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] QString iconSource() const { return m_iconSource; }
    [[nodiscard]] QString iconName() const { return m_iconName; }
    [[nodiscard]] QString link() const { return m_link; }
    [[nodiscard]] bool hasLink() const { return !m_link.isEmpty(); }

Q_SIGNALS:
    void iconChanged();

private:
    Device& m_device;
    AnalyticsGateway& m_analytics;
    QString m_title;
    QString m_description;
    QString m_iconSource;
    QString m_iconName;
    QString m_link;
};

} // namespace lantern
