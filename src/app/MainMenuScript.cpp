/*
 * Keeps the chosen mode in a preference and passes each change on to the views and the data store.
 * Both start() and switchMenu() end in adjustMenu(), so the data store must be set before start()
 * for the first load to happen. The welcome handlers tie a choice to the dialog's transition, and
 * delayed work goes through the scheduler behind a guarded pointer.
 */
#include "app/MainMenuScript.h"

#include "app/Panel.h"
#include "data/DataStoreApi.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"

namespace lantern {
namespace {
    const QString kMenuPve = QStringLiteral("MENU_PVE");
}

MainMenuScript::MainMenuScript(PrefStore& prefs, AnalyticsGateway& analytics, Scheduler& scheduler, Device& device,
    const Settings& settings, Panel* welcomeDialog, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_analytics(analytics)
    , m_scheduler(scheduler)
    , m_device(device)
    , m_settings(settings)
    , m_welcome(welcomeDialog)
{
}

void MainMenuScript::start()
{
    // With nothing stored the default of 1 selects PvE; a stored value other than 1 selects PvP.
    m_pveMenu = m_prefs.getInt(kMenuPve, 1) == 1;
    adjustMenu();
    // The start event reports the mode shown five seconds in, so a quick switch counts.
    QPointer<MainMenuScript> self(this);
    m_scheduler.callLater(5000, [self] {
        // The pointer turns null if this object is destroyed within the five seconds, and the
        // event is then dropped.
        if (self) {
            self->m_analytics.Analytic(QStringLiteral("AppStart"), QStringLiteral("menu"),
                self->m_pveMenu ? QStringLiteral("pve") : QStringLiteral("pvp"));
        }
    });
}

QString MainMenuScript::title() const
{
    return QString::fromUtf8(m_pveMenu ? kPvEText : kPvPText);
}

void MainMenuScript::adjustMenu()
{
    // Signalled before the load and even without a data store, so title and entries follow the
    // mode in either case.
    Q_EMIT modeChanged();
    if (!m_dataStore) {
        return;
    }
    if (m_pveMenu) {
        m_dataStore->LoadPvE();
    } else {
        m_dataStore->LoadPvP();
    }
}

void MainMenuScript::switchMenu()
{
    m_pveMenu = !m_pveMenu;
    m_prefs.setInt(kMenuPve, m_pveMenu ? 1 : 0);
    adjustMenu();
}

void MainMenuScript::showWelcome()
{
    if (m_welcome) {
        m_welcome->startTransition();
    }
}

// True for a dialog that is closing and for one already closed, as forward() is false in both.
// Without a dialog it is false, so the welcome handlers still run.
bool MainMenuScript::welcomeClosing() const
{
    // The dialog's buttons stay on screen while it fades out: a second tap then must neither
    // reopen the dialog nor switch the mode back.
    return m_welcome && !m_welcome->forward();
}

void MainMenuScript::welcomePvE()
{
    if (welcomeClosing()) {
        return;
    }
    m_prefs.setInt(QStringLiteral("QEL_AUTO"), 1);
    if (m_welcome) {
        m_welcome->startTransition();
    }
    m_analytics.Analytic(QStringLiteral("WelcomeDialog"), QStringLiteral("mode"), QStringLiteral("pve"));
}

void MainMenuScript::welcomePvP()
{
    if (welcomeClosing()) {
        return;
    }
    switchMenu();
    if (m_welcome) {
        m_welcome->startTransition();
    }
    m_analytics.Analytic(QStringLiteral("WelcomeDialog"), QStringLiteral("mode"), QStringLiteral("pvp"));
}

void MainMenuScript::showOfficialMobile()
{
    m_analytics.Analytic(QStringLiteral("WelcomeDialog"), QStringLiteral("lookingforgame"), QStringLiteral("site"));
    m_device.openUrl(m_settings.get(QStringLiteral("officialMobileUrl")));
}

void MainMenuScript::ItemShopDeepLink()
{
    // isOpen() needs the dialog at rest, so one still fading in or out is left alone and the mode
    // stays as it is.
    if (m_welcome && m_welcome->isOpen()) {
        m_welcome->startTransition();
        switchMenu();
    }
    QPointer<MainMenuScript> self(this);
    m_scheduler.callLater(2000, [self] {
        // The opener is looked up when the two seconds are over, so one set during the wait still
        // counts.
        if (self && self->m_openShop) {
            self->m_openShop();
        }
    });
}

} // namespace lantern
