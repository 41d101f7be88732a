/*
 * Fills the update prompt, opens its panel and handles its three answers. ShowDialog has to come
 * first, because it stores the version that SkipVersion builds its key from. Each answer closes
 * the panel and reports its action to analytics.
 */
#include "app/UpdateDialogScript.h"

#include "app/Panel.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"

namespace lantern {

UpdateDialogScript::UpdateDialogScript(PrefStore& prefs, AnalyticsGateway& analytics, Device& device,
    const Settings& settings, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_analytics(analytics)
    , m_device(device)
    , m_settings(settings)
    , m_panel(panel)
{
}

QString UpdateDialogScript::storeButtonText() const
{
    return m_device.isIOS() ? QStringLiteral("View in the App Store") : QStringLiteral("View in Google Play");
}

void UpdateDialogScript::ShowDialog(const QString& version, const QString& latest, const QString& patchNotes)
{
    m_latest = latest;
    m_versionText
        = QStringLiteral("You are using version: ") + version + QStringLiteral("\nLatest version is: ") + latest;
    m_notesText = QStringLiteral("Latest Patch Notes:\n") + patchNotes;
    // Signalled before the panel opens, so bound views already have the new texts.
    Q_EMIT contentChanged();
    m_panel->open();
}

void UpdateDialogScript::SkipVersion()
{
    // The version is part of the key: skipping 2.1 sets SKIP_VERSION_2.1, and another version has
    // a key of its own.
    m_prefs.setInt(QStringLiteral("SKIP_VERSION_") + m_latest, 1);
    m_panel->close();
    m_analytics.Analytic(QStringLiteral("UpdateDialog"), QStringLiteral("action"), QStringLiteral("skip"));
}

void UpdateDialogScript::GoToStore()
{
    // Splits the platforms as storeButtonText does: whatever is not iOS gets the Android address.
    m_device.openUrl(
        m_settings.get(m_device.isIOS() ? QStringLiteral("iosStoreUrl") : QStringLiteral("androidStoreUrl")));
    m_panel->close();
    m_analytics.Analytic(QStringLiteral("UpdateDialog"), QStringLiteral("action"), QStringLiteral("view"));
}

void UpdateDialogScript::NeverShow()
{
    m_panel->close();
    m_prefs.setInt(QStringLiteral("NEVER_SHOW_UPDATE"), 1);
    m_prefs.save();
    m_analytics.Analytic(QStringLiteral("UpdateDialog"), QStringLiteral("action"), QStringLiteral("never"));
}

} // namespace lantern
