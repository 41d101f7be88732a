/*
 * Fetches one offer document over HTTP and keeps its five texts for a view. A refresh puts up
 * placeholders and starts a coroutine, which hands the response body to the decoder; a good result
 * goes through setLabels, the one place that writes the labels and emits changed. A failed request
 * or decode emits failed instead and leaves the labels as they stand.
 */
#include "pve/missions/DailyLlamaBox.h"

#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "pve/missions/Records.h"

#include <QPointer>

namespace lantern {

DailyLlamaBox::DailyLlamaBox(Clock& clock, HttpClient& http, QString url, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_http(http)
    , m_url(std::move(url))
{
}

void DailyLlamaBox::refresh()
{
    const QString refreshing = QStringLiteral("Refreshing Data...");
    // Price and limit are passed back in by value, so the old ones stay visible until a new offer
    // is read.
    setLabels(refreshing, refreshing, m_price, m_limit, QString());
    loadLlama();
}

QCoro::Task<> DailyLlamaBox::loadLlama()
{
    // The object can be destroyed, or refresh called again, while the request is awaited. The
    // guarded pointer is tested before any member is read; a second call raises the generation
    // from 1 to 2, so the first reply is dropped.
    QPointer<DailyLlamaBox> self(this);
    const quint64 generation = ++m_generation;
    const HttpResponse response = co_await m_http.get(m_url + QStringLiteral("?tick=") + m_clock.ticksText());
    if (!self || generation != m_generation) {
        co_return;
    }
    if (!response.ok()) {
        Q_EMIT failed(QStringLiteral("ERROR: ") + response.error + QStringLiteral(" | ") + response.text());
        co_return;
    }
    ProcessLlamajson(response.body);
}

bool DailyLlamaBox::ProcessLlamajson(const QByteArray& text)
{
    QString error;
    const auto llama = decodeJson<QELLlama>(text, &error, QStringLiteral("daily llama"));
    if (!llama) {
        Log::debug(QStringLiteral("missions"), QStringLiteral("Unable to read the daily llama: ") + error);
        Q_EMIT failed(QStringLiteral("ERROR: ") + error);
        return false;
    }
    setLabels(QStringLiteral("Daily Llama - ") + llama->title, llama->description, llama->price,
        QStringLiteral("Limit: ") + llama->daily_limit, llama->expires_at);
    return true;
}

void DailyLlamaBox::setLabels(QString title, QString description, QString price, QString limit, QString expiry)
{
    m_title = std::move(title);
    m_description = std::move(description);
    m_price = std::move(price);
    m_limit = std::move(limit);
    m_expiry = std::move(expiry);
    Q_EMIT changed();
}

} // namespace lantern
