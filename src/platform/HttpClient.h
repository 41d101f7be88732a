#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

namespace lantern {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

/// What a request brought back. `error` is empty on success; on failure it says why, and `body`
/// holds whatever the server sent with its error status.
struct HttpResponse {
    QByteArray body;
    QString error;
    int status = 0;

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
    [[nodiscard]] QString text() const { return QString::fromUtf8(body); }
};

/// A long-lived GET whose body arrives piece by piece (a server-sent event stream, a push
/// subscription). Pieces come as `received` while the stream lasts; `finished` comes exactly once,
/// when the server ends it (empty error), the connection breaks, or `abort` is called. After
/// `finished` the object may be deleted.
class HttpStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Ends the stream; `finished` follows with the error "Stream aborted" unless it already came.
    virtual void abort() = 0;
    [[nodiscard]] bool isFinished() const { return m_finished; }
    /// A stream that finishes with `error` on the next turn of the event loop.
    [[nodiscard]] static std::unique_ptr<HttpStream> failed(QString error);

Q_SIGNALS:
    /// The server answered with a success status; the body follows as `received`.
    void opened(int status);
    void received(const QByteArray& piece);
    /// The stream is over. On an error status `body` holds what the server sent with it.
    void finished(const lantern::HttpResponse& result);

protected:
    /// Emits `finished` once.
    void finish(const HttpResponse& result);

private:
    bool m_finished = false;
};

/// GET and POST for every feature. Every request ends: a host that never answers ends as an error
/// after the client's timeout.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual QCoro::Task<HttpResponse> get(QString url, HttpHeaders headers = {}) = 0;
    virtual QCoro::Task<HttpResponse> post(QString url, QByteArray body, HttpHeaders headers = {}) = 0;
    /// Opens a streaming GET. A client without streaming answers with a stream that finishes at
    /// once with an error, on the next turn of the event loop.
    virtual std::unique_ptr<HttpStream> openStream(QString url, HttpHeaders headers = {});
};

} // namespace lantern
