/*
 * Builds the rating, ticker and apps-page objects, hands them to the core context to keep, and
 * joins them to the menus, the data feeds and the panels. Construction follows the dependencies:
 * the review before the rating script, the icon handler before the apps page. All signals and
 * panels are connected here, while the three start() calls wait for the main screen.
 */
#include "app/links/LinksWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/links/ContactAppImgHandler.h"
#include "app/links/ContactAppsScript.h"
#include "app/links/RateMeScript.h"
#include "app/links/SupporterTickerScript.h"
#include "app/widgets/CoreContext.h"
#include "data/DataControlScript.h"
#include "platform/Log.h"
#include "platform/StoreReview.h"
#include "services/ads/AdsWiring.h"

#include <QUrl>

namespace lantern {

LinksWired wireLinks(const CoreContext& core, const AdsWired& ads)
{
    const Services& s = core.services;
    Shell* shell = &core.shell;

    StoreReview& review = core.keep(std::make_unique<DesktopStoreReview>(s.prefs, s.clock, s.device, s.settings));
    auto* rate = &core.keep(std::make_unique<RateMeScript>(
        s.prefs, s.clock, s.scheduler, s.device, review, s.analytics, s.settings, ads.controller));
    // Connected before start() can run, because the welcome signal is sent from inside start() on
    // the first launch and would otherwise be lost.
    QObject::connect(rate, &RateMeScript::welcomeRequested, shell, [shell] { shell->mainMenu().showWelcome(); });
    rate->setDialogPanels(shell->makePanel(QStringLiteral("ShareAlert-IsDialog")),
        shell->makePanel(QStringLiteral("ReviewQuestion-IsDialog")));
    core.qml.provide(rate);

    auto* ticker = &core.keep(std::make_unique<SupporterTickerScript>(s.prefs, s.scheduler));
    // Both name feeds are only registered here; the ticker gets its names whenever the data side
    // calls back.
    core.data.onSupporters([ticker](const QStringList& names) { ticker->SetPatreaons(names); });
    core.data.onList<QString>(QStringLiteral("mcredits"),
        [ticker](const std::vector<QString>& names) { ticker->SetMythics(QStringList(names.begin(), names.end())); });
    core.qml.provide(ticker);

    auto& icons = core.keep(std::make_unique<ContactAppImgHandler>(s.http, s.files, s.settings));
    auto* apps = &core.keep(
        std::make_unique<ContactAppsScript>(s.http, s.scheduler, s.device, s.analytics, s.settings, icons));
    // The panel needs the page as its object and the page needs the panel to open it, so the page
    // is made first and receives the panel afterwards through setPanel().
    Panel* panel = shell->addPanel(QStringLiteral("apps"), QStringLiteral("ContactAppsPanel"),
        PanelRegistry::view(QStringLiteral("Lantern.Links"), QStringLiteral("ContactAppsPanel")), apps,
        [apps] { apps->Show(); });
    apps->setPanel(panel);

    const auto open = [apps] { apps->Show(); };
    const QString title = QStringLiteral("Apps & Contacts");
    const QString subtitle = QStringLiteral("More apps by the maker, feedback and socials");
    // Both modes get the same entry and action, so they lead to one shared page.
    shell->mainMenu().pveEntries()->add({ QStringLiteral("apps"), title, subtitle, {}, open });
    shell->mainMenu().pvpEntries()->add({ QStringLiteral("apps"), title, subtitle, {}, open });

    // The rating sequence counts this start before the ticker reads the count.
    shell->onMainScreenStart([rate, ticker, apps] {
        rate->start();
        ticker->start();
        apps->start();
    });
    return { *rate, *ticker, *apps };
}

} // namespace lantern
