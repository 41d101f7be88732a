#include "platform/QtHttpClient.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace lantern {

QtHttpClient::QtHttpClient(int timeoutMs, qint64 maxBytes)
    : m_nam(std::make_unique<QNetworkAccessManager>())
    , m_timeoutMs(timeoutMs)
    , m_maxBytes(maxBytes)
{
    m_nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QtHttpClient::~QtHttpClient() = default;

// The answer goes through a named local: GCC 12 mishandles `co_return co_await ...` temporaries.
QCoro::Task<HttpResponse> QtHttpClient::get(QString url, HttpHeaders headers)
{
    HttpResponse response = co_await send("GET", std::move(url), {}, std::move(headers));
    co_return response;
}

QCoro::Task<HttpResponse> QtHttpClient::post(QString url, QByteArray body, HttpHeaders headers)
{
    HttpResponse response = co_await send("POST", std::move(url), std::move(body), std::move(headers));
    co_return response;
}

QCoro::Task<HttpResponse> QtHttpClient::send(QByteArray verb, QString url, QByteArray body, HttpHeaders headers)
{
    // Addresses come from servers and data files; Qt's network manager would also read file:,
    // qrc: and data: addresses, so only web addresses are fetched.
    const QUrl target(url);
    if (!target.isValid() || !(target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https"))
        || target.host().isEmpty()) {
        HttpResponse refused{{}, QStringLiteral("Refused address: %1").arg(url), 0};
        co_return refused;
    }
    QNetworkRequest request{target};
    request.setTransferTimeout(m_timeoutMs);
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    if (verb == "POST" && !request.hasRawHeader("Content-Type")) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    }
    QNetworkReply* reply = verb == "POST" ? m_nam->post(request, body) : m_nam->get(request);
    bool tooLarge = false;
    const qint64 maxBytes = m_maxBytes;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes, &tooLarge](qint64 received, qint64) {
        if (received > maxBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    co_await qCoro(reply).waitForFinished();

    HttpResponse response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge) {
        response.error = QStringLiteral("Response larger than %1 bytes").arg(maxBytes);
    } else {
        response.body = reply->readAll();
        if (reply->error() != QNetworkReply::NoError) {
            response.error = reply->error() == QNetworkReply::OperationCanceledError
                                 ? QStringLiteral("Request timed out")
                                 : reply->errorString();
        }
    }
    reply->deleteLater();
    co_return response;
}

} // namespace lantern
