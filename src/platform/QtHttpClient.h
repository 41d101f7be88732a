#pragma once

#include "platform/HttpClient.h"

#include <QNetworkAccessManager>
#include <memory>

namespace lantern {

/// The HTTP client on Qt's network stack, with a timeout on every request and a bound on the
/// size of a response.
class QtHttpClient final : public HttpClient {
public:
    QtHttpClient(int timeoutMs, qint64 maxBytes);
    ~QtHttpClient() override;

    QCoro::Task<HttpResponse> get(QString url, HttpHeaders headers = {}) override;
    QCoro::Task<HttpResponse> post(QString url, QByteArray body, HttpHeaders headers = {}) override;
    /// A streaming GET without the transfer timeout (the caller watches for silence) and without
    /// the size bound on a success status; an error body is kept up to the bound.
    std::unique_ptr<HttpStream> openStream(QString url, HttpHeaders headers = {}) override;

    /// Loads the TLS backend (the plugin and the TLS library it opens) on a worker thread, so
    /// that the first secure request does not load it on the UI thread. Safe to call more than
    /// once; later calls find it loaded.
    static void prepareTls();

private:
    QCoro::Task<HttpResponse> send(QByteArray verb, QString url, QByteArray body, HttpHeaders headers);

    std::unique_ptr<QNetworkAccessManager> m_nam;
    int m_timeoutMs;
    qint64 m_maxBytes;
};

} // namespace lantern
