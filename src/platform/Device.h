#pragma once

#include <QObject>
#include <QString>

namespace lantern {

/// The phone facilities the app uses beyond the UI: the system browser, the share sheet, short
/// toasts, the store's review prompt, mail, the operating-system description, and what the back
/// key does on an empty panel stack. The desktop form is `DesktopDevice`.
class Device : public QObject {
    Q_OBJECT
public:
    enum class Platform { Desktop, Android, IOS };

    /// How long a toast stays when its sender names no duration.
    static constexpr int kToastMs = 2500;

    using QObject::QObject;

    virtual void openUrl(const QString& url) = 0;
    virtual void share(const QString& text, const QString& url, const QString& subject) = 0;
    virtual void toast(const QString& message, int durationMs = kToastMs) = 0;
    virtual void requestReview() = 0;
    virtual void composeMail(const QString& address, const QString& subject) = 0;
    [[nodiscard]] virtual QString osDescription() const = 0;
    [[nodiscard]] virtual Platform platform() const = 0;
    /// Back on an empty stack: Android keeps the app running in the background; elsewhere it quits.
    virtual void leaveApp() = 0;

    [[nodiscard]] bool isIOS() const { return platform() == Platform::IOS; }
    [[nodiscard]] bool isAndroid() const { return platform() == Platform::Android; }

Q_SIGNALS:
    /// A toast to show for `durationMs`; the view layer displays it as plain text.
    void toastRequested(const QString& message, int durationMs);
};

/// Desktop forms: the system browser, the clipboard in place of a share sheet, a log line in place
/// of the store review, the mail client through a mailto: link.
class DesktopDevice final : public Device {
    Q_OBJECT
public:
    using Device::Device;

    void openUrl(const QString& url) override;
    void share(const QString& text, const QString& url, const QString& subject) override;
    void toast(const QString& message, int durationMs = kToastMs) override;
    void requestReview() override;
    void composeMail(const QString& address, const QString& subject) override;
    [[nodiscard]] QString osDescription() const override;
    [[nodiscard]] Platform platform() const override { return Platform::Desktop; }
    void leaveApp() override;
};

} // namespace lantern
