#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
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

/// GET and POST for every feature. Every request ends: a host that never answers ends as an error
/// after the client's timeout.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual QCoro::Task<HttpResponse> get(QString url, HttpHeaders headers = {}) = 0;
    virtual QCoro::Task<HttpResponse> post(QString url, QByteArray body, HttpHeaders headers = {}) = 0;
};

} // namespace lantern
