#include "platform/QtHttpClient.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QEvent>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslSocket>
#include <QThreadPool>

namespace lantern {
namespace {

    // Rounds of aborting the requests left running when the client goes.
    constexpr int kFinalRounds = 10;
    // Marks a request aborted because the client went, so its error does not read as a timeout.
    constexpr char kClosingProperty[] = "lanternClientClosing";

    // Addresses come from servers and data files; Qt's network manager would also read file:,
    // qrc: and data: addresses, so only web addresses are fetched.
    bool isWebAddress(const QUrl& target)
    {
        return target.isValid()
            && (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https"))
            && !target.host().isEmpty();
    }

    /// A streaming reply: success bodies go out piece by piece, error bodies are collected.
    class QtHttpStream final : public HttpStream {
    public:
        QtHttpStream(QNetworkReply* reply, qint64 maxErrorBytes)
            : m_reply(reply)
            , m_maxErrorBytes(maxErrorBytes)
        {
            m_reply->setParent(this);
            QObject::connect(m_reply, &QNetworkReply::readyRead, this, [this] { read(); });
            QObject::connect(m_reply, &QNetworkReply::finished, this, [this] { done(); });
        }
        ~QtHttpStream() override
        {
            if (m_reply && !m_reply->isFinished()) {
                m_reply->disconnect(this);
                m_reply->abort();
            }
        }

        void abort() override
        {
            m_aborted = true;
            if (m_reply && !m_reply->isFinished()) {
                m_reply->abort();
            } else {
                finish(HttpResponse { {}, QStringLiteral("Stream aborted"), status() });
            }
        }

    private:
        [[nodiscard]] int status() const
        {
            return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
        }
        [[nodiscard]] bool success() const { return status() >= 200 && status() < 300; }

        void read()
        {
            if (!m_opened && success()) {
                m_opened = true;
                Q_EMIT opened(status());
            }
            const QByteArray piece = m_reply->readAll();
            if (m_opened) {
                if (!piece.isEmpty()) {
                    Q_EMIT received(piece);
                }
            } else if (m_errorBody.size() < m_maxErrorBytes) {
                m_errorBody += piece.left(m_maxErrorBytes - m_errorBody.size());
            }
        }

        void done()
        {
            read();
            HttpResponse result { m_errorBody, {}, status() };
            if (m_aborted) {
                result.error = QStringLiteral("Stream aborted");
            } else if (m_reply->error() != QNetworkReply::NoError) {
                result.error = m_reply->errorString();
            } else if (!success()) {
                result.error = QStringLiteral("HTTP status %1").arg(status());
            }
            finish(result);
        }

        QNetworkReply* m_reply;
        qint64 m_maxErrorBytes;
        QByteArray m_errorBody;
        bool m_opened = false;
        bool m_aborted = false;
    };

} // namespace

QtHttpClient::QtHttpClient(int timeoutMs, qint64 maxBytes)
    : m_nam(std::make_unique<QNetworkAccessManager>())
    , m_timeoutMs(timeoutMs)
    , m_maxBytes(maxBytes)
{
    m_nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QtHttpClient::~QtHttpClient()
{
    // A request still running would otherwise be deleted with the manager, and the task waiting
    // for it would never be resumed (its frame never freed). Each is aborted instead, and its
    // finish (which reaches the waiting task through a queued call) is delivered now, so the task
    // ends with an error. A task resumed this way may ask again; a few rounds end that.
    for (int round = 0; round < kFinalRounds; ++round) {
        const QList<QNetworkReply*> replies = m_nam->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
        bool aborted = false;
        for (const QPointer<QNetworkReply> reply : replies) {
            if (reply && !reply->isFinished()) {
                reply->setProperty(kClosingProperty, true);
                reply->abort();
                aborted = true;
            }
            if (reply) {
                QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
            }
        }
        if (!aborted) {
            break;
        }
    }
}

void QtHttpClient::prepareTls()
{
    QThreadPool::globalInstance()->start([] { QSslSocket::supportsSsl(); });
}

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

std::unique_ptr<HttpStream> QtHttpClient::openStream(QString url, HttpHeaders headers)
{
    const QUrl target(url);
    if (!isWebAddress(target)) {
        return HttpStream::failed(QStringLiteral("Refused address: %1").arg(url));
    }
    QNetworkRequest request { target };
    request.setTransferTimeout(0);
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    return std::make_unique<QtHttpStream>(m_nam->get(request), m_maxBytes);
}

QCoro::Task<HttpResponse> QtHttpClient::send(QByteArray verb, QString url, QByteArray body, HttpHeaders headers)
{
    const QUrl target(url);
    if (!isWebAddress(target)) {
        HttpResponse refused { {}, QStringLiteral("Refused address: %1").arg(url), 0 };
        co_return refused;
    }
    QNetworkRequest request { target };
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
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes, &tooLarge](qint64 received, qint64) {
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
            if (reply->error() != QNetworkReply::OperationCanceledError) {
                response.error = reply->errorString();
            } else if (reply->property(kClosingProperty).toBool()) {
                response.error = QStringLiteral("Request cancelled: the app is closing");
            } else {
                response.error = QStringLiteral("Request timed out");
            }
        }
    }
    reply->deleteLater();
    co_return response;
}

} // namespace lantern
