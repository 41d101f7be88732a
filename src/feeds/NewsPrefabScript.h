#pragma once

#include "feeds/Records.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class Device;
class AnalyticsGateway;

/// One article row of the news panel: title, message and date; without a message the message
/// line is hidden and the row shrinks to its title-and-date height. A tap reports "ViewNews" and
/// opens the article, an insider article with the app's tracking parameter.
class NewsPrefabScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The news lists hold their rows")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString posted READ posted CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(bool hasMessage READ hasMessage CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
public:
    static constexpr const char* kInsiderType = "SkarveldInsider";
    static constexpr const char* kTrackingParameter = "utm_source=LanternForSkarveld";
    static constexpr double kShortHeight = 170;
    static constexpr double kFullHeight = 260;

    NewsPrefabScript(AnalyticsGateway& analytics, Device& device, QObject* parent = nullptr);

    void init(const NewsArticle& article);
    Q_INVOKABLE void clicked();

    [[nodiscard]] QString title() const { return m_article.title; }
    [[nodiscard]] QString message() const { return m_article.message; }
    [[nodiscard]] QString posted() const { return m_article.posted; }
    [[nodiscard]] QString type() const { return m_article.type; }
    [[nodiscard]] bool hasMessage() const { return !m_article.message.isEmpty(); }
    [[nodiscard]] double rowHeight() const { return hasMessage() ? kFullHeight : kShortHeight; }
    /// Where a tap leads.
    [[nodiscard]] QString targetUrl() const;

private:
    AnalyticsGateway& m_analytics;
    Device& m_device;
    NewsArticle m_article;
};

} // namespace lantern
