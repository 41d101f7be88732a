#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace lantern {

/// Brings deep links to the desktop app. The app's own URL scheme ("skarveld-lantern://host/path",
/// what the desktop file's URL handler passes as "--link URL") stands for the web link
/// "https://host/path"; web links are taken as they are. A launch while the app already runs hands
/// its link to the running app over a local socket named after the private directory, and exits.
class DesktopLinkRelay : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kScheme = "skarveld-lantern";
    /// The longest link accepted; anything longer is no link of ours.
    static constexpr int kMaxLinkBytes = 4096;

    explicit DesktopLinkRelay(QString socketName, QObject* parent = nullptr);
    ~DesktopLinkRelay() override;

    /// The socket name for a private directory (one running app per directory).
    [[nodiscard]] static QString socketNameFor(const QString& dataDir);
    /// The web link a command-line link stands for; empty when it is none of ours.
    [[nodiscard]] static QString normalise(const QString& link);

    /// Starts receiving links from later launches; false when another app already receives them.
    bool listen();
    /// Hands `link` to the app receiving on `socketName`; false when none answers in `timeoutMs`.
    static bool sendToRunning(const QString& socketName, const QString& link, int timeoutMs = 1000);

Q_SIGNALS:
    /// A link from a later launch, already normalised.
    void linkReceived(const QString& link);

private:
    void accept();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace lantern
