#pragma once

#include "app/links/Records.h"
#include "platform/Device.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class ContactAppImgHandler;
class AnalyticsGateway;
class Settings;

/// One contact button of the apps page. A square button by default; an icon wider than high makes
/// it that many whole times as wide. A tap opens the contact's address, or for "email" a new mail
/// to the support address.
class SocialButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The apps page makes its contact buttons")
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY iconChanged)
    Q_PROPERTY(QString iconName READ iconName CONSTANT)
    Q_PROPERTY(int width READ width NOTIFY iconChanged)
    Q_PROPERTY(int height READ height NOTIFY iconChanged)
public:
    static constexpr int kSize = 200;
    static constexpr const char* kEmail = "email";

    SocialButton(Device& device, AnalyticsGateway& analytics, const Settings& settings, QObject* parent = nullptr);

    void Setup(const SocialContact& contact, ContactAppImgHandler& icons);
    Q_INVOKABLE void Clicked();

    /// The support mail's subject, percent-encoded for a mail address.
    [[nodiscard]] static QString mailSubject(Device::Platform platform, const QString& appVersion);

    [[nodiscard]] QString iconSource() const { return m_iconSource; }
    [[nodiscard]] QString iconName() const { return m_contact.icon; }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

Q_SIGNALS:
    void iconChanged();

private:
    void iconLoaded(const QImage& picture, const QString& source);

    Device& m_device;
    AnalyticsGateway& m_analytics;
    const Settings& m_settings;
    SocialContact m_contact;
    QString m_iconSource;
    int m_width = kSize;
    int m_height = kSize;
};

} // namespace lantern
