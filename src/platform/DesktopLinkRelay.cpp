/*
 * Passes a link from a later launch to the app already running, as one newline-ended UTF-8 line
 * per connection on a local socket. listen claims the socket name, accept reads and normalises the
 * line before emitting linkReceived, and sendToRunning is the sending end. Both ends must use the
 * same name.
 */
#include "platform/DesktopLinkRelay.h"

#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("links");
}

DesktopLinkRelay::DesktopLinkRelay(QString socketName, QObject* parent)
    : QObject(parent)
    , m_name(std::move(socketName))
{
}

DesktopLinkRelay::~DesktopLinkRelay() = default;

QString DesktopLinkRelay::socketNameFor(const QString& dataDir)
{
    // Relative and absolute spellings of a directory give the same name, but symbolic links are
    // not resolved. The first 16 of the 64 hex digits keep the name short.
    const QByteArray path = QDir(dataDir).absolutePath().toUtf8();
    return QStringLiteral("skarveld-lantern-")
        + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16));
}

QString DesktopLinkRelay::normalise(const QString& link)
{
    // The limit counts UTF-8 bytes, as on the socket, not characters.
    if (link.toUtf8().size() > kMaxLinkBytes) {
        return {};
    }
    QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        return {};
    }
    if (url.scheme() == QLatin1String(kScheme)) {
        url.setScheme(QStringLiteral("https"));
        return url.toString(QUrl::FullyEncoded);
    }
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) {
        return link;
    }
    return {};
}

bool DesktopLinkRelay::listen()
{
    if (m_server) {
        return true;
    }
    // A socket that answers belongs to a running app; one left by an app that died answers
    // nobody and is replaced. (Listening with restricted access would silently take over a live
    // socket, so the probe comes first.)
    {
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(200)) {
            return false;
        }
    }
    // On Unix a leftover socket file would make listen fail, even with nobody behind it.
    QLocalServer::removeServer(m_name);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        Log::warning(kCat, QStringLiteral("Cannot receive links on %1: %2").arg(m_name, server->errorString()));
        delete server;
        return false;
    }
    // Set only on success, so a failed listen can be tried again.
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &DesktopLinkRelay::accept);
    return true;
}

void DesktopLinkRelay::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A line may arrive in pieces, so this waits for the newline, but gives up on a sender
            // that exceeds the limit without one.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxLinkBytes) {
                    socket->abort();
                }
                return;
            }
            // The 2 extra bytes leave room for a line ending after a 4096-byte link. A 4097-byte
            // link still arrives over the limit, so normalise refuses it instead of seeing a
            // shortened one.
            const QString link = normalise(QString::fromUtf8(socket->readLine(kMaxLinkBytes + 2)).trimmed());
            socket->disconnectFromServer();
            if (link.isEmpty()) {
                Log::warning(kCat, QStringLiteral("Ignored a link from another launch that is none of ours"));
                return;
            }
            Q_EMIT linkReceived(link);
        });
    }
}

bool DesktopLinkRelay::sendToRunning(const QString& socketName, const QString& link, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(link.toUtf8() + '\n');
    // A short link may leave at once, and then there is nothing left to wait for.
    socket.flush();
    // True means the bytes were handed over, not that the receiver accepted the link.
    const bool sent = socket.bytesToWrite() == 0 || socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

} // namespace lantern
