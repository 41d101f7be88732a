/*
 * Filters the descriptor's message by seen mark, app version and menu mode, then shows it and
 * remembers it as the current one. Dismissing it, or following its link, stores the seen mark for
 * its id. A message that is filtered out changes neither the text nor the panel.
 */
#include "app/ImportantMessageDialogScript.h"

#include "app/Panel.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("dialogs");
    QString trueFalse(bool b)
    {
        return b ? QStringLiteral("True") : QStringLiteral("False");
    }
} // namespace

ImportantMessageDialogScript::ImportantMessageDialogScript(
    PrefStore& prefs, Device& device, QString appVersion, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_device(device)
    , m_appVersion(std::move(appVersion))
    , m_panel(panel)
{
}

void ImportantMessageDialogScript::showIfNeeded(const ImportantMessage& m)
{
    // The message on screen stays the remembered one until the new one shows, so a dismiss or a
    // tap always acts on what the player is reading.
    const bool seen = m_prefs.getInt(QLatin1String(KEY) + QString::number(m.id), 0) == 1;
    Log::debug(kCat, QStringLiteral("IM Seen: ") + trueFalse(seen));
    if (seen) {
        return;
    }
    // An exclusion shorter than two characters is ignored, and the comparison is exact: excluding
    // 1.2 does not exclude 1.2.1.
    if (m.excludeVersion.size() > 1 && m.excludeVersion == m_appVersion) {
        Log::debug(kCat, QStringLiteral("Excluding due to version"));
        return;
    }
    // With no stored choice the menu counts as PvE, so a pve message shows and a pvp one does not.
    // An empty or unknown mode never shows.
    const bool pveShown = m_prefs.getInt(QStringLiteral("MENU_PVE"), 1) == 1;
    const bool byMode = m.mode == QLatin1String("both") || (m.mode == QLatin1String("pve") && pveShown)
        || (m.mode == QLatin1String("pvp") && !pveShown);
    Log::debug(kCat, QStringLiteral("ShowByMode: ") + trueFalse(byMode));
    if (!byMode) {
        return;
    }
    m_im = m;
    m_text = m_im.message + (m_im.url.size() > 1 ? QStringLiteral(" Tap message for more info.") : QString());
    Q_EMIT textChanged();
    m_panel->open();
}

void ImportantMessageDialogScript::openURL()
{
    if (m_im.url.size() > 1) {
        m_device.openUrl(m_im.url);
        // Following the link also counts as having read the message, so it does not return.
        dismiss();
    }
}

void ImportantMessageDialogScript::dismiss()
{
    m_prefs.setInt(QLatin1String(KEY) + QString::number(m_im.id), 1);
    m_panel->close();
}

} // namespace lantern
