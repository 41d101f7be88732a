/*
 * Holds the rule that a stream finishes once, and the fallback for clients without streaming:
 * `openStream` returns a stream whose queued call reports the error through `finish`.
 */
#include "platform/HttpClient.h"

#include <QMetaObject>

namespace lantern {
namespace {

    // A stream that never reached a server: it ends with its error once the caller listens.
    class FailedStream final : public HttpStream {
    public:
        explicit FailedStream(QString error)
        {
            // With `this` as the context object, deleting the stream first also discards the
            // queued call.
            QMetaObject::invokeMethod(
                this,
                [this, error] {
                    finish(HttpResponse { {}, error, 0 });
                },
                Qt::QueuedConnection);
        }
        void abort() override { finish(HttpResponse { {}, QStringLiteral("Stream aborted"), 0 }); }
    };

} // namespace

void HttpStream::finish(const HttpResponse& result)
{
    if (m_finished) {
        return;
    }
    // Set before the signal, so a slot that calls `abort` stops at the check above.
    m_finished = true;
    Q_EMIT finished(result);
}

std::unique_ptr<HttpStream> HttpStream::failed(QString error)
{
    return std::make_unique<FailedStream>(std::move(error));
}

std::unique_ptr<HttpStream> HttpClient::openStream(QString url, HttpHeaders)
{
    return HttpStream::failed(QStringLiteral("Streaming is not supported: %1").arg(url));
}

} // namespace lantern
