#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace lantern {

class Clock;
class HttpClient;

/// The daily llama offer beside the mission lists: fetches its small document and shows its
/// five labels (title, description, price, purchase limit, expiry) as they come.
class DailyLlamaBox : public QObject {
    Q_OBJECT
public:
    /// `url` is the daily-llama document's address.
    DailyLlamaBox(Clock& clock, HttpClient& http, QString url, QObject* parent = nullptr);

    /// Shows "Refreshing Data..." as title and description, no expiry, and fetches the offer; an
    /// older fetch still running ends without touching the labels.
    void refresh();
    /// Reads an offer document into the labels; false (with `failed`) when it cannot be read.
    bool ProcessLlamajson(const QByteArray& text);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] QString price() const { return m_price; }
    [[nodiscard]] QString limit() const { return m_limit; }
    [[nodiscard]] QString expiry() const { return m_expiry; }

Q_SIGNALS:
    void changed();
    /// The offer could not be fetched or read; the text goes to the panel's status lines.
    void failed(const QString& status);

private:
    QCoro::Task<> loadLlama();
    void setLabels(QString title, QString description, QString price, QString limit, QString expiry);

    Clock& m_clock;
    HttpClient& m_http;
    const QString m_url;
    quint64 m_generation = 0;
    QString m_title;
    QString m_description;
    QString m_price;
    QString m_limit;
    QString m_expiry;
};

} // namespace lantern
