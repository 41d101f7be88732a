/*
 * Looks up one profile by name and shows its statistics as rows. searchProfile begins a search and
 * hands the name and generation to getNewValues, which clears the old rows, waits for the answer
 * and gives the body to Processjson. That decodes it, fills reused row views and sets the status.
 * Along the way it keeps the value of one particular row, which openResearchAlarm later passes to
 * its callback.
 */
#include "pvp/stats/QELPvESearchScript.h"

#include "app/DialogPanelScript.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Log.h"
#include "pvp/stats/Records.h"
#include "pvp/stats/StatsClient.h"

#include <algorithm>
#include <optional>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("stats");

    /// The position of the first row the decoder had to leave partly at its initial values
    /// ("/stats[3]/value" gives 3), or none when every row decoded as it stands.
    std::optional<qsizetype> firstBadRow(const jsondecode::DecodeReport& report)
    {
        static const QString prefix = QStringLiteral("/stats[");
        for (const QString& path : report.paths) {
            // Reports about members outside the stats list do not shorten the rows.
            if (!path.startsWith(prefix)) {
                continue;
            }
            const qsizetype end = path.indexOf(QLatin1Char(']'), prefix.size());
            bool ok = false;
            const qsizetype row = path.mid(prefix.size(), end - prefix.size()).toLongLong(&ok);
            if (ok) {
                return row;
            }
        }
        return std::nullopt;
    }

} // namespace

QELPvESearchScript::QELPvESearchScript(StatsClient& stats, PrefStore& prefs, Clock& clock, AnalyticsGateway& analytics,
    DialogPanelScript& dialog, StWStatsRowPrefab::IconLookup icons, QObject* parent)
    : ProfileSearchScript(prefs, clock, QLatin1String(FAV_KEY), parent)
    , m_stats(stats)
    , m_analytics(analytics)
    , m_dialog(dialog)
    , m_icons(std::move(icons))
    , m_rows(this)
{
}

QELPvESearchScript::~QELPvESearchScript() = default;

void QELPvESearchScript::start()
{
    hideButton();
    updateDD();
    m_profileHint = false;
    m_errorHint = false;
    Q_EMIT viewChanged();
}

void QELPvESearchScript::hideButton()
{
    m_addVisible = false;
    m_removeVisible = false;
    m_profileVisible = false;
    Q_EMIT viewChanged();
}

void QELPvESearchScript::searchProfile()
{
    const auto name = beginSearch();
    if (!name) {
        return;
    }
    m_analytics.Analytic(QStringLiteral("ProfileSearch"), QStringLiteral("type"), QStringLiteral("PvE"));
    setStatus(QStringLiteral("Retrieving data..."));
    m_profileVisible = false;
    Q_EMIT viewChanged();
    // The generation is read after beginSearch and travels with the request, so the answer can be
    // matched to this search.
    getNewValues(*name, generation());
}

// searchName is taken by value because the coroutine outlives the caller's local string.
QCoro::Task<> QELPvESearchScript::getNewValues(QString searchName, quint64 generation)
{
    QPointer<QELPvESearchScript> self(this);
    m_addVisible = false;
    m_removeVisible = false;
    // Runs before the wait, so the old rows are gone while the request is under way.
    clearContent();
    const HttpResponse response = co_await m_stats.stwProfile(searchName);
    // Drops the answer when the object was destroyed or the generation has changed during the
    // wait.
    if (!self || generation != this->generation()) {
        co_return;
    }
    if (!response.ok()) {
        showTransportError(QStringLiteral("PvE profile search failed: %1 | %2").arg(response.error, response.text()));
        co_return;
    }
    Processjson(response.body, searchName);
}

void QELPvESearchScript::Processjson(const QByteArray& text, const QString& searchName)
{
    m_removeVisible = isFavorite(searchName);
    QString parseError;
    jsondecode::DecodeReport report;
    // Members of the wrong type do not make the decoding fail; they are listed in the report and
    // handled below.
    const auto parsed = decodeJson<StWProfile>(text, &parseError, QString(), &report);
    if (!parsed) {
        showTransportError(QStringLiteral("Unreadable PvE profile answer: %1").arg(parseError));
        return;
    }
    // An answer that decodes but has no display name counts as an unknown player and ends the
    // search without rows.
    if (parsed->displayName.isEmpty()) {
        m_profileHint = true;
        setStatus(QStringLiteral("No Profile found..."), true);
        finishSearch();
        return;
    }
    // A row with a member of the wrong type ends the rows there, and the status says the answer
    // did not have the expected fields.
    const std::optional<qsizetype> badRow = firstBadRow(report);
    // With five rows and the first bad one at 3, rows 0 to 2 are shown. The minimum keeps the loop
    // inside the decoded list whatever position the report names.
    const qsizetype usable
        = badRow ? std::min(*badRow, qsizetype(parsed->stats.size())) : qsizetype(parsed->stats.size());
    QString failure;
    // This counts wrong members anywhere in the answer, so the error status can appear even though
    // all rows are shown.
    if (report.dropped > 0) {
        failure = QStringLiteral("ignored %1 member(s) of the wrong type: %2")
                      .arg(report.dropped)
                      .arg(report.paths.join(QStringLiteral(", ")));
    }
    // Otherwise a profile without the research row would keep the value of the one before.
    m_uncollected.clear();
    QList<QObject*> shown;
    for (qsizetype i = 0; i < usable; ++i) {
        const ValuePair& pair = parsed->stats[size_t(i)];
        StWStatsRowPrefab* view = rowView(shown.size());
        view->loadInfo(pair.name, pair.value, pair.icon);
        shown.append(view);
        // Compares without regard to case or surrounding spaces. If the title occurs twice, the
        // later value wins.
        if (pair.name.trimmed().compare(QLatin1String(kUncollectedResearchTitle), Qt::CaseInsensitive) == 0) {
            m_uncollected = pair.value.trimmed();
        }
    }
    m_rowCount = int(shown.size());
    m_rows.setItems(shown);
    if (failure.isEmpty()) {
        setStatus(QStringLiteral("Profile Loaded: ") + parsed->displayName);
    } else {
        Log::warning(kCategory, QStringLiteral("Exception: ") + failure);
        setStatus(QStringLiteral("Error processing data(fields may be incorrect), please report."), true);
    }
    // Reached after a partial answer too: the usable rows stay visible beside the error status.
    finishSearch();
    profileShown(parsed->displayName);
    Log::debug(kCategory, QStringLiteral("PvE-Rows: %1").arg(m_rowCount));
    m_profileVisible = true;
    Q_EMIT viewChanged();
}

// Returns the view at position i, or appends one new view. Positions must therefore be asked for
// in order without gaps, as the loop in Processjson does.
StWStatsRowPrefab* QELPvESearchScript::rowView(qsizetype i)
{
    if (i < qsizetype(m_rowViews.size())) {
        return m_rowViews[size_t(i)];
    }
    auto* view = new StWStatsRowPrefab(m_icons, this);
    m_rowViews.push_back(view);
    return view;
}

void QELPvESearchScript::clearContent()
{
    m_rowCount = 0;
    // Empties only the shown list; the views stay in m_rowViews for the next profile.
    m_rows.clear();
}

StWStatsRowPrefab* QELPvESearchScript::row(int i) const
{
    return qobject_cast<StWStatsRowPrefab*>(m_rows.at(i));
}

void QELPvESearchScript::help()
{
    m_dialog.showPanel(QLatin1String(kHelpTitle), QLatin1String(kHelpText));
}

void QELPvESearchScript::openResearchAlarm()
{
    // The callback is optional. It receives the trimmed text as the answer gave it, not a parsed
    // number.
    if (m_openAlarm) {
        m_openAlarm(m_uncollected);
    }
}

} // namespace lantern
