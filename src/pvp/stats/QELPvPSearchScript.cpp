/*
 * Looks up one player, shows the statistics of the chosen mode and passes the profile on to the
 * comparison. searchProfile() leads through getNewValues() to Processjson(), which stores the
 * totals in m_currentStats; the filter then decides which part of them fills the stats block. A
 * stale answer is shown right away while getNewValuesTimed() waits and asks again under the same
 * generation. start() belongs before OpenUrl() and Share(), since it reads their addresses from
 * the preferences.
 */
#include "pvp/stats/QELPvPSearchScript.h"

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "pvp/stats/QELPvPCompareScript.h"
#include "pvp/stats/StatsClient.h"

#include <QUrl>

namespace lantern {

QELPvPSearchScript::QELPvPSearchScript(StatsClient& stats, PrefStore& prefs, Scheduler& scheduler, Clock& clock,
    Device& device, AnalyticsGateway& analytics, DialogPanelScript& dialog, QObject* parent)
    : ProfileSearchScript(prefs, clock, QLatin1String(FAV_KEY), parent)
    , m_stats(stats)
    , m_prefs(prefs)
    , m_device(device)
    , m_analytics(analytics)
    , m_dialog(dialog)
    , m_filter(this)
    , m_statsBlock(this)
    , m_stale(scheduler)
{
    m_filter.init([this] { applyFiltering(); });
}

QELPvPSearchScript::~QELPvPSearchScript() = default;

void QELPvPSearchScript::setCompare(QELPvPCompareScript* compare)
{
    m_compare = compare;
    if (m_compare) {
        // Covers a comparison attached after the drop-downs were built; later changes reach it
        // through updateDD().
        m_compare->setFavoriteOptions(favoriteNames().options());
    }
}

void QELPvPSearchScript::setPanel(Panel* panel)
{
    m_panel = panel;
    if (panel) {
        connect(panel, &Panel::forwardChanged, this, [this] {
            if (viewClosed()) {
                stopStaleRetries();
            }
        });
    }
}

bool QELPvPSearchScript::viewClosed() const
{
    // With no panel set this is false, so stale answers are still asked again.
    return m_panel && !m_panel->forward();
}

void QELPvPSearchScript::start()
{
    m_addVisible = false;
    m_removeVisible = false;
    m_profileHint = false;
    m_errorHint = false;
    m_statsVisible = false;
    m_ltmNote = false;
    m_shareVisible = false;
    updateDD();
    setupFiltering();
    m_statsUrl = m_prefs.getString(QLatin1String(kSiteUrlKey));
    m_sharingUrl = m_prefs.getString(QLatin1String(kShareUrlKey));
    m_creditText = m_prefs.getString(QLatin1String(kSiteTextKey), QLatin1String(kDefaultSiteText));
    // Sent after the address is read as well as the text, because creditLinkVisible is derived
    // from the address length.
    Q_EMIT creditChanged();
    Q_EMIT viewChanged();
}

QStringList QELPvPSearchScript::updateDD()
{
    const QStringList options = ProfileSearchScript::updateDD();
    if (m_compare) {
        m_compare->setFavoriteOptions(options);
    }
    return options;
}

void QELPvPSearchScript::searchProfile()
{
    m_filterVisible = false;
    m_statsVisible = false;
    m_ltmNote = false;
    m_shareVisible = false;
    const auto name = beginSearch();
    if (!name) {
        return;
    }
    m_analytics.Analytic(QStringLiteral("ProfileSearch"), QStringLiteral("type"), QStringLiteral("PvP"));
    m_stale.reset();
    setStatus(QStringLiteral("Retrieving data..."));
    getNewValues(*name, generation());
}

QCoro::Task<> QELPvPSearchScript::getNewValues(QString searchName, quint64 generation)
{
    QPointer<QELPvPSearchScript> self(this);
    m_addVisible = false;
    m_removeVisible = false;
    // Matters for a stale re-ask, since searchProfile() has already hidden the stats: a name that
    // differs from lastSearch() only in case, such as "abc" and "ABC", leaves them on screen
    // during the request.
    if (!lastSearch().isEmpty() && lastSearch().compare(searchName, Qt::CaseInsensitive) != 0) {
        m_statsVisible = false;
    }
    Q_EMIT viewChanged();
    const HttpResponse response = co_await m_stats.brStats(searchName);
    // self is tested first because generation() reads this object, which may be gone after the
    // wait. An outdated answer changes nothing.
    if (!self || generation != this->generation()) {
        co_return;
    }
    if (!response.ok()) {
        showTransportError(QStringLiteral("Stats search failed: %1 | %2").arg(response.error, response.text()));
        co_return;
    }
    Processjson(response.body, searchName, generation);
}

void QELPvPSearchScript::Processjson(const QByteArray& text, const QString& searchName, quint64 generation)
{
    QString parseError;
    const auto parsed = decodeJson<BRStatsResponse>(text, &parseError);
    if (!parsed) {
        showTransportError(QStringLiteral("Unreadable stats answer: %1").arg(parseError));
        return;
    }
    m_removeVisible = isFavorite(searchName);
    if (parsed->error.size() >= 2) {
        setStatus(QStringLiteral("Error: ") + parsed->error);
        m_profileHint = true;
        finishSearch();
        return;
    }
    // A successful answer always names the player; one that does not (members of the wrong
    // type, say) is no profile to show or to ask again for.
    if (parsed->epicName.trimmed().isEmpty()) {
        showTransportError(QStringLiteral("Stats answer without a player name"));
        return;
    }
    if (parsed->stale) {
        // Checked before a countdown starts: a close during the request bumped m_staleRun before
        // getNewValuesTimed() copies it, so the countdown would not notice.
        if (viewClosed()) {
            setStatus(QLatin1String(StaleRetry::kStoppedText), true);
            finishSearch();
        } else {
            getNewValuesTimed(parsed->epicName, m_stale.nextWaitSeconds(), generation);
        }
    }
    // Stale totals are stored and shown as well; a stale answer leaves ending the search to the
    // countdown or to the branch above. This must come before setupFiltering(), which reads the
    // match counts from m_currentStats.
    m_currentStats = parsed->totals;
    if (!parsed->stale) {
        setStatus(QStringLiteral("Profile Loaded: ") + parsed->epicName);
        finishSearch();
    }
    setupFiltering();
    m_statsVisible = true;
    m_ltmNote = true;
    m_shareVisible = isValidForShare();
    profileShown(parsed->epicName);
    if (m_compare) {
        m_compare->setProfile1(*parsed);
    }
}

QCoro::Task<> QELPvPSearchScript::getNewValuesTimed(QString username, int waitTime, quint64 generation)
{
    if (m_stale.exhausted()) {
        setStatus(QLatin1String(StaleRetry::kGaveUpText), true);
        finishSearch();
        co_return;
    }
    QPointer<QELPvPSearchScript> self(this);
    // The countdown is no longer wanted once this copy differs from m_staleRun, which is how
    // closing the panel stops it.
    const quint64 staleRun = m_staleRun;
    // Named callbacks: GCC 12 mishandles non-trivial temporaries inside a co_await expression.
    const std::function<void(const QString&)> status = [this](const QString& text) { setStatus(text, true); };
    const std::function<bool()> wanted = [self, generation, staleRun] {
        return self && self->generation() == generation && self->m_staleRun == staleRun;
    };
    setRetrying(true);
    const bool counted = co_await m_stale.countdown(waitTime, status, wanted);
    // Tested apart from the generation, because the retry flag is cleared even when a newer search
    // has taken over, and that needs a living object.
    if (!self) {
        co_return;
    }
    setRetrying(false);
    if (generation != this->generation()) {
        co_return;
    }
    if (!counted) {
        setStatus(QLatin1String(StaleRetry::kStoppedText), true);
        finishSearch();
        co_return;
    }
    co_await getNewValues(username, generation);
}

void QELPvPSearchScript::stopStaleRetries()
{
    // Ends a countdown, not a request already on its way; with the panel closed, Processjson()
    // does not ask again if that answer is stale.
    ++m_staleRun;
}

bool QELPvPSearchScript::isValidForShare() const
{
    // An unset preference counts as 0, so sharing stays off until the stored value is exactly 1. A
    // system description containing "API-26" turns it off whatever the preference says.
    return m_prefs.getInt(QLatin1String(kSharingEnabledKey), 0) == 1
        && !m_device.osDescription().contains(QLatin1String("API-26"));
}

void QELPvPSearchScript::setupFiltering()
{
    if (m_currentStats) {
        // A mode counts as available from its first match on: 12 solo, 0 duos, 3 squads and 0
        // limited-time matches give true, false, true, false.
        m_filter.reset(m_currentStats->solo.matches > 0, m_currentStats->duos.matches > 0,
            m_currentStats->squads.matches > 0, m_currentStats->ltm.matches > 0);
    } else {
        m_filter.reset(false, false, false, false);
    }
    m_filterVisible = m_currentStats.has_value();
    Q_EMIT viewChanged();
    // Comes after reset(), since applyFiltering() asks the filter which mode is selected.
    if (m_currentStats) {
        applyFiltering();
    }
}

void QELPvPSearchScript::applyFiltering()
{
    if (!m_currentStats) {
        return;
    }
    if (m_filter.isTotalSelected()) {
        m_statsBlock.load(m_currentStats->totals, QStringLiteral("totals"));
    } else if (m_filter.isSoloSelected()) {
        m_statsBlock.load(m_currentStats->solo, QStringLiteral("solo"));
    } else if (m_filter.isDuoSelected()) {
        m_statsBlock.load(m_currentStats->duos, QStringLiteral("duos"));
    } else if (m_filter.isSquadsSelected()) {
        m_statsBlock.load(m_currentStats->squads, QStringLiteral("squads"));
    } else if (m_filter.isLTMSelected()) {
        m_statsBlock.load(m_currentStats->ltm, QStringLiteral("ltm"));
    }
}

void QELPvPSearchScript::showLBData(const BRLeaderboardEntry& entry)
{
    setInputText(entry.name);
    // Opened first: a stale answer is only asked again while the panel is open.
    if (m_panel) {
        m_panel->open();
    }
    searchProfile();
}

void QELPvPSearchScript::OpenUrl()
{
    // The same limit as in creditLinkVisible(), so the link shows exactly when this call would
    // open it.
    if (m_statsUrl.size() > 3) {
        m_device.openUrl(m_statsUrl);
    }
}

void QELPvPSearchScript::Share()
{
    // Checked again because m_shareVisible was set when the profile was shown, and the preference
    // may have changed since.
    if (lastSearch().isEmpty() || !isValidForShare()) {
        return;
    }
    // Every character outside the unreserved set is escaped, spaces as "%20".
    const QString link = m_sharingUrl + QString::fromLatin1(QUrl::toPercentEncoding(lastSearch()));
    const QString text = QStringLiteral("Check out ") + lastSearch() + QStringLiteral(" Skarveld Stats!");
    m_analytics.Analytic(QStringLiteral("ShareStats"), QStringLiteral("mode"), QStringLiteral("PvP"));
    m_device.share(text, link, QString());
}

void QELPvPSearchScript::help()
{
    m_dialog.showPanel(QLatin1String(kHelpTitle), QLatin1String(kHelpText));
}

} // namespace lantern
