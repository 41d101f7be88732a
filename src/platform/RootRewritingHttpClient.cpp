/*
 * Swaps the root of each address, then hands the request to the inner client and returns that
 * client's task or stream as it is.
 */
#include "platform/RootRewritingHttpClient.h"

namespace lantern {

// Keeps only a reference to `inner`, which must outlive this object.
RootRewritingHttpClient::RootRewritingHttpClient(HttpClient& inner, QList<QPair<QString, QString>> moves)
    : m_inner(inner)
    , m_moves(std::move(moves))
{
}

QString RootRewritingHttpClient::rewrite(const QString& url) const
{
    // The first match wins, so a longer root must precede a shorter one it begins with; an empty
    // root would match every address.
    for (const auto& [from, to] : m_moves) {
        // A root always ends in "/", so "https://cdn.host.example/" never matches
        // "https://cdn.host.example.other/".
        if (!from.isEmpty() && url.startsWith(from, Qt::CaseInsensitive)) {
            return to + url.mid(from.size());
        }
    }
    return url;
}

QCoro::Task<HttpResponse> RootRewritingHttpClient::get(QString url, HttpHeaders headers)
{
    return m_inner.get(rewrite(url), std::move(headers));
}

QCoro::Task<HttpResponse> RootRewritingHttpClient::post(QString url, QByteArray body, HttpHeaders headers)
{
    return m_inner.post(rewrite(url), std::move(body), std::move(headers));
}

std::unique_ptr<HttpStream> RootRewritingHttpClient::openStream(QString url, HttpHeaders headers)
{
    return m_inner.openStream(rewrite(url), std::move(headers));
}

} // namespace lantern
