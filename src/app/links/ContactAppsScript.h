#pragma once

#include "app/links/Records.h"
#include "app/links/SocialAppCard.h"
#include "app/links/SocialButton.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>
#include <vector>

namespace lantern {

class ContactAppImgHandler;
class Device;
class AnalyticsGateway;
class HttpClient;
class Panel;
class Scheduler;
class Settings;

/// The page of the maker's other apps and contacts. It shows the shipped list at once and asks
/// the second server for a newer one each time it opens. Apps are ordered by a sorting value
/// (highlighted first, this app's own entry last among equals, apps of this game and games
/// before others) and only those with a store link for this platform get a card.
class ContactAppsScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The links wiring makes the apps page")
    Q_PROPERTY(QQmlListProperty<lantern::SocialAppCard> cards READ cardList NOTIFY contentChanged)
    Q_PROPERTY(QQmlListProperty<lantern::SocialButton> buttons READ buttonList NOTIFY contentChanged)
    Q_PROPERTY(int contactStripWidth READ contactStripWidth NOTIFY sizesChanged)
    Q_PROPERTY(int cardAreaHeight READ cardAreaHeight NOTIFY sizesChanged)
    Q_PROPERTY(int listVersion READ listVersion NOTIFY contentChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshChanged)
    Q_PROPERTY(bool refreshFailed READ refreshFailed NOTIFY refreshChanged)
public:
    static constexpr const char* kSelfApp = "skarveld-lantern";
    static constexpr const char* kContext = "skarveld";
    static constexpr const char* kShippedSet = "Data/qorvudev";
    static constexpr int kCardHeight = 300;
    static constexpr int kFitDelayMs = 1000;

    ContactAppsScript(HttpClient& http, Scheduler& scheduler, Device& device, AnalyticsGateway& analytics,
        const Settings& settings, ContactAppImgHandler& icons, QObject* parent = nullptr);
    ~ContactAppsScript() override;

    /// The panel `Show` opens, when set.
    void setPanel(Panel* panel) { m_panel = panel; }

    /// When the view starts: reads the shipped list.
    void start();
    /// The menu entry: builds the page if needed, refreshes the list and opens the panel.
    Q_INVOKABLE void Show();
    /// Asks the server for the list and takes it when its version is newer.
    QCoro::Task<> DownloadLatest();
    /// Rebuilds the cards and buttons when the list changed since the last build.
    void createContent();

    /// 10 when highlighted, minus 5 for this app, plus 2 for this game's apps, plus 1 for games.
    [[nodiscard]] static int GetSortingValue(const SocialApp& app);
    /// The store address of `app` for `platform`, or an empty text.
    [[nodiscard]] static QString linkFor(const SocialApp& app, const QString& platform);
    /// "ios" on iOS, "android" elsewhere.
    [[nodiscard]] QString platform() const;

    [[nodiscard]] const SocialData& socialData() const { return m_socialData; }
    [[nodiscard]] const std::vector<SocialAppCard*>& cards() const { return m_cards; }
    [[nodiscard]] const std::vector<SocialButton*>& buttons() const { return m_buttons; }
    [[nodiscard]] int contactStripWidth() const { return m_contactStripWidth; }
    [[nodiscard]] int cardAreaHeight() const { return m_cardAreaHeight; }
    [[nodiscard]] int listVersion() const { return m_socialData.version; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] bool refreshFailed() const { return m_refreshFailed; }

Q_SIGNALS:
    void contentChanged();
    void sizesChanged();
    void refreshChanged();

private:
    void clearContent();
    void fitSizes();
    void setRefresh(bool refreshing, bool failed);
    /// The cards and buttons for the view, read straight from the vectors.
    template <class T> QQmlListProperty<T> listOf(std::vector<T*>& items)
    {
        return { this, &items,
            [](QQmlListProperty<T>* list) { return qsizetype(static_cast<std::vector<T*>*>(list->data)->size()); },
            [](QQmlListProperty<T>* list, qsizetype i) {
                return static_cast<std::vector<T*>*>(list->data)->at(size_t(i));
            } };
    }
    QQmlListProperty<SocialAppCard> cardList() { return listOf(m_cards); }
    QQmlListProperty<SocialButton> buttonList() { return listOf(m_buttons); }

    HttpClient& m_http;
    Scheduler& m_scheduler;
    Device& m_device;
    AnalyticsGateway& m_analytics;
    const Settings& m_settings;
    ContactAppImgHandler& m_icons;
    Panel* m_panel = nullptr;

    SocialData m_socialData;
    bool m_creationNeeded = true;
    std::vector<SocialAppCard*> m_cards;
    std::vector<SocialButton*> m_buttons;
    quint64 m_buildGeneration = 0;
    bool m_fitted = false;
    int m_contactStripWidth = 0;
    int m_cardAreaHeight = 0;
    int m_refreshesInFlight = 0;
    bool m_refreshing = false;
    bool m_refreshFailed = false;
};

} // namespace lantern
