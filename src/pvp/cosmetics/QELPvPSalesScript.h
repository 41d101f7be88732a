#pragma once

#include "app/widgets/ObjectListProperty.h"
#include "app/widgets/SizeHelper.h"
#include "pvp/cosmetics/PvPSalePrefabScript.h"
#include "pvp/cosmetics/Records.h"
#include "pvp/cosmetics/SalesGroupPrefabScript.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>
#include <vector>

namespace lantern {

class Clock;
class Device;
class AnalyticsGateway;
class HttpClient;
class Panel;
class PrefStore;
class Scheduler;
class Settings;
class ShopNotifications;
class YoutubeRepoScript;

/// The item shop: fetches the day's shop from the item-shop web API, groups its items into the
/// shop's own sections in the order they come, and shows each as a shop card. Refreshes are
/// limited to one per 2 minutes after a load; after the first load the push topic for shop
/// updates is offered once. Texts from the API are shown as plain text.
class QELPvPSalesScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the item shop")
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY buttonsChanged)
    Q_PROPERTY(bool refreshVisible READ refreshVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool shareVisible READ shareVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool contentVisible READ contentVisible NOTIFY contentChanged)
    Q_PROPERTY(QQmlListProperty<lantern::SalesGroupPrefabScript> groups READ groupsList NOTIFY contentChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentChanged)
    Q_PROPERTY(QString lastUpdateText READ lastUpdateText NOTIFY contentChanged)
    Q_PROPERTY(QString shopDate READ shopDate NOTIFY contentChanged)
    Q_PROPERTY(bool secondaryVisible READ secondaryVisible NOTIFY secondaryChanged)
    Q_PROPERTY(bool shopSubscribed READ shopSubscribed NOTIFY buttonsChanged)
public:
    static constexpr qint64 kRefreshGuardMs = 2LL * 60 * 1000;
    static constexpr int kSecondaryDelayMs = 5000;
    static constexpr int kStatusBodyLimit = 150;
    static constexpr VerticalLayout kGroupsLayout { 20, 40, 24 };
    static constexpr const char* kOverrideKey = "BR_SHOP_OVERRIDE_URL";
    static constexpr const char* kApiUrlSetting = "shopApiUrl";
    static constexpr const char* kApiKeySetting = "shopApiKey";
    static constexpr const char* kShareUrlSetting = "shopShareUrl";
    static constexpr const char* kWait = "Please wait at least 2 minutes";
    static constexpr const char* kRefreshing = "Refreshing sales data...";
    static constexpr const char* kShareText = "Check out the Skarveld Item Shop!";

    /// The services the shop uses beyond the cards.
    struct Services {
        Clock& clock;
        Scheduler& scheduler;
        HttpClient& http;
        PrefStore& prefs;
        const Settings& settings;
        Device& device;
        AnalyticsGateway& analytics;
    };

    QELPvPSalesScript(Services services, const YoutubeRepoScript& videos, CosmeticCardContext cards,
        ShopNotifications& notifications, QObject* parent = nullptr);
    ~QELPvPSalesScript() override;

    void setPanel(Panel* panel);

    /// The menu entry: loads on the first showing, and shows the panel.
    Q_INVOKABLE void show();
    /// The refresh button: starts a load unless the last one was less than 2 minutes ago.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void ShareShop();
    /// The bell: the shop-updates topic on or off.
    Q_INVOKABLE void toggleNotifications();
    Q_INVOKABLE void clearContent();

    /// Parses a shop answer and builds its groups; false when nothing could be shown.
    bool ProcessjsonSKBR(const QByteArray& data);
    /// Takes the section's items, in the section's order, out of `items`; ids without an item
    /// are skipped.
    [[nodiscard]] static std::vector<CosmeticsResponse> GetSectionItems(
        const ShopSection& section, std::vector<CosmeticsResponse>& items);
    [[nodiscard]] bool isValidForShare() const;
    /// The address the shop is fetched from: the override when one is set.
    [[nodiscard]] QString endpoint() const;

    [[nodiscard]] QString statusText() const { return m_status; }
    [[nodiscard]] bool statusIsError() const { return m_status.startsWith(QLatin1String("ERROR: ")); }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool refreshVisible() const { return m_refreshVisible; }
    [[nodiscard]] bool shareVisible() const { return m_shareVisible; }
    [[nodiscard]] bool contentVisible() const { return m_contentVisible; }
    [[nodiscard]] QList<QObject*> groups() const { return m_groups; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] QString lastUpdateText() const;
    [[nodiscard]] QString shopDate() const { return m_shopDate; }
    [[nodiscard]] bool secondaryVisible() const { return m_secondaryVisible; }
    [[nodiscard]] bool shopSubscribed() const;
    [[nodiscard]] QDateTime lastUpdate() const { return m_lastUpdate; }
    [[nodiscard]] bool firstShow() const { return m_firstShow; }

Q_SIGNALS:
    void statusChanged();
    void buttonsChanged();
    void contentChanged();
    void secondaryChanged();

private:
    [[nodiscard]] QQmlListProperty<SalesGroupPrefabScript> groupsList()
    {
        return objectListProperty<SalesGroupPrefabScript>(this, m_groups);
    }
    QCoro::Task<> getNewValuesSKBR();
    QCoro::Task<> DelayedSAC();
    void setStatus(const QString& text);
    void setButtons(bool refresh, bool share, bool busy);
    void setContent(QList<QObject*> groups, bool visible);
    void logNextFrame(const QString& text);

    Services m_s;
    const YoutubeRepoScript& m_videos;
    CosmeticCardContext m_cards;
    ShopNotifications& m_notifications;
    QPointer<Panel> m_panel;

    bool m_firstShow = true;
    QDateTime m_lastUpdate;
    bool m_loaded = false;
    QString m_status;
    bool m_busy = false;
    bool m_refreshVisible = true;
    bool m_shareVisible = false;
    bool m_contentVisible = false;
    QList<QObject*> m_groups;
    double m_contentHeight = 0;
    QString m_shopDate;
    bool m_secondaryVisible = false;
    // A newer load makes older fetches and delayed panels end without touching the view.
    quint64 m_generation = 0;
};

} // namespace lantern
