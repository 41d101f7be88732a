#pragma once

#include "app/MenuModel.h"
#include "app/Panel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lantern {

class DataStoreApi;
class Device;
class AnalyticsGateway;
class PrefStore;
class Scheduler;
class Settings;

/// The mode menu: shows the PvE or the PvP menu as last chosen, switches on a tap of the title,
/// asks the data store to load the shown mode's data, and owns the first-run welcome dialog.
class MainMenuScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes the mode menu")
    Q_PROPERTY(bool pveMenu READ pveMenu NOTIFY modeChanged)
    Q_PROPERTY(QString title READ title NOTIFY modeChanged)
    Q_PROPERTY(lantern::MenuModel* pveEntries READ pveEntries CONSTANT)
    Q_PROPERTY(lantern::MenuModel* pvpEntries READ pvpEntries CONSTANT)
    /// The entries of the mode shown.
    Q_PROPERTY(lantern::MenuModel* entries READ entries NOTIFY modeChanged)
    Q_PROPERTY(lantern::Panel* welcomeDialog READ welcomeDialog CONSTANT)
public:
    static constexpr const char* kPvEText
        = "<#14c1fa>Save the World (PvE) Mode </color>\n<size=-10><#f90236>-Tap for Battle Royale (PvP)</color></size>";
    static constexpr const char* kPvPText
        = "<#f90236>Battle Royale (PvP) Mode </color>\n<size=-10><#14c1fa>-Tap for Save the World (PvE)</color></size>";

    MainMenuScript(PrefStore& prefs, AnalyticsGateway& analytics, Scheduler& scheduler, Device& device,
        const Settings& settings, Panel* welcomeDialog, QObject* parent = nullptr);

    void setDataStore(DataStoreApi* store) { m_dataStore = store; }
    /// Opens the item shop (wired when the shop exists).
    void setShopOpener(std::function<void()> opener) { m_openShop = std::move(opener); }

    /// When the main screen starts: apply the stored mode and schedule the start event.
    void start();

    Q_INVOKABLE void switchMenu();
    /// A tap on the entry at `index` of the mode shown.
    Q_INVOKABLE void activate(int index) { entries()->activate(index); }
    Q_INVOKABLE void showWelcome();
    Q_INVOKABLE void welcomePvE();
    Q_INVOKABLE void welcomePvP();
    Q_INVOKABLE void showOfficialMobile();
    Q_INVOKABLE void ItemShopDeepLink();

    [[nodiscard]] bool pveMenu() const { return m_pveMenu; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] MenuModel* pveEntries() { return &m_pveEntries; }
    [[nodiscard]] MenuModel* pvpEntries() { return &m_pvpEntries; }
    [[nodiscard]] MenuModel* entries() { return m_pveMenu ? &m_pveEntries : &m_pvpEntries; }
    [[nodiscard]] Panel* welcomeDialog() const { return m_welcome; }

Q_SIGNALS:
    void modeChanged();

private:
    void adjustMenu();
    [[nodiscard]] bool welcomeClosing() const;

    PrefStore& m_prefs;
    AnalyticsGateway& m_analytics;
    Scheduler& m_scheduler;
    Device& m_device;
    const Settings& m_settings;
    QPointer<Panel> m_welcome;
    DataStoreApi* m_dataStore = nullptr;
    std::function<void()> m_openShop;
    bool m_pveMenu = true;
    MenuModel m_pveEntries;
    MenuModel m_pvpEntries;
};

} // namespace lantern
