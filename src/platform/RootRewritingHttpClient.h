#pragma once

#include "platform/HttpClient.h"

#include <QList>
#include <QPair>
#include <QString>

namespace lantern {

/// Sends every request through another client, first moving an address that starts with one of
/// the given roots onto that root's replacement. Documents the app downloads name pictures and
/// pages on the maker's hosts; when the settings re-root those hosts (a local server playing them
/// all), the addresses inside the documents follow the settings instead of leaving for the hosts.
/// Only the root itself is replaced: the rest of the address stays as the document wrote it.
class RootRewritingHttpClient final : public HttpClient {
public:
    /// `moves` pairs a root as documents name it (ending in "/") with where it has moved.
    RootRewritingHttpClient(HttpClient& inner, QList<QPair<QString, QString>> moves);

    QCoro::Task<HttpResponse> get(QString url, HttpHeaders headers = {}) override;
    QCoro::Task<HttpResponse> post(QString url, QByteArray body, HttpHeaders headers = {}) override;
    std::unique_ptr<HttpStream> openStream(QString url, HttpHeaders headers = {}) override;

    /// `url` with its root moved, or unchanged when it starts with none of the roots. Scheme and
    /// host compare without regard to case, as they do on the network.
    [[nodiscard]] QString rewrite(const QString& url) const;

private:
    HttpClient& m_inner;
    QList<QPair<QString, QString>> m_moves;
};

} // namespace lantern
