/*
 * Fetches the set of leaderboards and shows the one that matches the two drop-downs. loadAndShow
 * and the drop-down handlers call fetchData while m_data is empty; once it is filled, drop-down
 * changes go straight to displayData, which picks a board and fills a reused pool of row objects.
 * A generation counter lets only the newest fetch change the state. The phase is not stored but
 * derived from the busy flag, the error flag and the row count.
 */
#include "pvp/stats/QELLeaderboardScript.h"

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "pvp/stats/StatsClient.h"

#include <array>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("stats");

    // Keys and labels are matched by position: index 1 is "defaultduo" here and "Duos" in
    // kTeamLabels. Reordering one table means reordering its partner, for teams and inputs alike.
    const std::array<const char*, 3> kTeamKeys { "defaultsolo", "defaultduo", "defaultsquad" };
    const std::array<const char*, 3> kInputKeys { "keyboardmouse", "gamepad", "touch" };
    const std::array<const char*, 3> kTeamLabels { "Solo", "Duos", "Squads" };
    const std::array<const char*, 3> kInputLabels { "Keyboard & Mouse", "Controller", "Touch" };

    // A position outside the table falls back to the first entry, so with three entries both -1
    // and 3 act like 0.
    template <size_t N> QString pick(const std::array<const char*, N>& table, int position)
    {
        return QLatin1String(position >= 0 && position < int(N) ? table[size_t(position)] : table[0]);
    }

    template <size_t N> QStringList listOf(const std::array<const char*, N>& table)
    {
        QStringList out;
        for (const char* text : table) {
            out << QLatin1String(text);
        }
        return out;
    }

} // namespace

QELLeaderboardScript::QELLeaderboardScript(
    StatsClient& stats, Clock& clock, AnalyticsGateway& analytics, DialogPanelScript& dialog, QObject* parent)
    : QObject(parent)
    , m_stats(stats)
    , m_clock(clock)
    , m_analytics(analytics)
    , m_dialog(dialog)
    , m_rows(this)
{
    // phase reads the status, the busy flag and the row count, so a change in any of them has to
    // be passed on as phaseChanged.
    connect(this, &QELLeaderboardScript::statusChanged, this, &QELLeaderboardScript::phaseChanged);
    connect(this, &QELLeaderboardScript::busyChanged, this, &QELLeaderboardScript::phaseChanged);
    connect(&m_rows, &ObjectListModel::countChanged, this, &QELLeaderboardScript::phaseChanged);
}

QELLeaderboardScript::~QELLeaderboardScript() = default;

void QELLeaderboardScript::setSearch(QELPvPSearchScript* search)
{
    m_search = search;
    // Updates the rows that exist already; rows made later get m_search in displayData.
    for (LeaderboardEntryScript* entry : m_entries) {
        entry->setScript(search);
    }
}

QString QELLeaderboardScript::getTeam(int position)
{
    return pick(kTeamKeys, position);
}

QString QELLeaderboardScript::getInput(int position)
{
    return pick(kInputKeys, position);
}

QStringList QELLeaderboardScript::teamLabels() const
{
    return listOf(kTeamLabels);
}

QStringList QELLeaderboardScript::inputLabels() const
{
    return listOf(kInputLabels);
}

QString QELLeaderboardScript::teamLabel() const
{
    return pick(kTeamLabels, m_teamIndex);
}

QString QELLeaderboardScript::inputLabel() const
{
    return pick(kInputLabels, m_inputIndex);
}

void QELLeaderboardScript::loadAndShow()
{
    // m_data is filled only by a usable answer, so opening the panel again after a failure
    // retries. The panel opens without waiting for the answer.
    if (!m_data) {
        fetchData();
    }
    if (m_panel) {
        m_panel->open();
    }
}

void QELLeaderboardScript::teamChosen(int index)
{
    m_teamIndex = index;
    Q_EMIT selectionChanged();
    DDChanged();
}

void QELLeaderboardScript::inputChosen(int index)
{
    m_inputIndex = index;
    Q_EMIT selectionChanged();
    DDChanged();
}

void QELLeaderboardScript::DDChanged()
{
    if (m_data) {
        displayData();
    } else {
        // This may start while an earlier fetch is still waiting; the newer one then takes over.
        fetchData();
    }
    m_analytics.Analytic(QStringLiteral("LeadboardQuery"), QStringLiteral("platformSearch"), inputLabel().trimmed());
}

QCoro::Task<> QELLeaderboardScript::fetchData()
{
    // The object may be destroyed during the wait, so self is tested before any member is touched.
    QPointer<QELLeaderboardScript> self(this);
    const quint64 generation = ++m_fetchGeneration;
    setStatus(QStringLiteral("Retrieving data..."));
    setBusy(true);
    const HttpResponse response = co_await m_stats.leaderboard();
    // If fetch 2 starts while fetch 1 waits, the first answer finds 1 against 2 and leaves. It
    // must not clear the busy flag, which now belongs to fetch 2.
    if (!self || generation != m_fetchGeneration) {
        co_return;
    }
    setBusy(false);
    if (!response.ok()) {
        Log::warning(kCategory, QStringLiteral("Leaderboard request failed: %1").arg(response.error));
        setStatus(QStringLiteral("ERROR: ") + response.error + QStringLiteral(" | ") + response.text(), true);
        co_return;
    }
    QString parseError;
    auto parsed = decodeJson<BRLeaderboardResponse>(response.body, &parseError);
    if (!parsed) {
        Log::warning(kCategory, QStringLiteral("Unreadable leaderboard answer: %1").arg(parseError));
        setStatus(QStringLiteral("ERROR: ") + QLatin1String(StatsClient::kUnreadableAnswer) + QStringLiteral(" | ")
                + response.text(),
            true);
        co_return;
    }
    // m_data stays empty here, so the next drop-down change asks again.
    if (parsed->leaderboards.empty()) {
        setStatus(QStringLiteral("Empty result, please report."), true);
        co_return;
    }
    // Must come before displayData, which looks the board up in m_data.
    m_data = std::move(*parsed);
    // loadedAt is announced by statusChanged, so it is set before the final setStatus.
    m_loadedAt = m_clock.now().toString(QStringLiteral("H:mm"));
    displayData();
    setStatus(QStringLiteral("Leaderboard loaded."));
}

// The result points into m_data and is valid only until a later fetch replaces that.
const BRLeaderboard* QELLeaderboardScript::findLeaderboard() const
{
    if (!m_data) {
        return nullptr;
    }
    const QString input = getInput(m_inputIndex);
    const QString team = getTeam(m_teamIndex);
    for (const BRLeaderboard& board : m_data->leaderboards) {
        if (board.inputMode == input && board.teamMode == team) {
            return &board;
        }
    }
    return nullptr;
}

void QELLeaderboardScript::displayData()
{
    setTitle((QStringLiteral("Wins Leaderboard for ") + teamLabel() + QStringLiteral(" - ") + inputLabel()).trimmed());
    const BRLeaderboard* board = findLeaderboard();
    if (!board) {
        setTitle(QStringLiteral("Failed to find leaderboard"));
        return;
    }
    // The pool is filled to kMaxRows once and then reused, so changing the board only rewrites
    // existing rows.
    while (m_entries.size() < size_t(kMaxRows)) {
        auto* entry = new LeaderboardEntryScript(this);
        entry->setScript(m_search);
        m_entries.push_back(entry);
    }
    QList<QObject*> shown;
    // The rank is the position in the answer plus one. A board of 12 entries shows 12 rows, one of
    // 80 shows the first 50.
    for (int i = 0; i < kMaxRows && size_t(i) < board->entries.size(); ++i) {
        m_entries[size_t(i)]->init(board->entries[size_t(i)], i + 1);
        shown.append(m_entries[size_t(i)]);
    }
    m_rows.setItems(shown);
}

LeaderboardEntryScript* QELLeaderboardScript::row(int i) const
{
    return qobject_cast<LeaderboardEntryScript*>(m_rows.at(i));
}

void QELLeaderboardScript::help()
{
    m_dialog.showPanel(QLatin1String(kHelpTitle), QLatin1String(kHelpText));
}

QString QELLeaderboardScript::phase() const
{
    // The order matters: a running fetch hides an earlier error, and an error is reported even
    // when rows from an earlier load are present.
    if (m_busy) {
        return QStringLiteral("loading");
    }
    if (m_statusIsError) {
        return QStringLiteral("error");
    }
    return m_rows.count() == 0 ? QStringLiteral("empty") : QStringLiteral("ready");
}

void QELLeaderboardScript::setStatus(const QString& text, bool isError)
{
    m_status = text.left(kStatusLimit);
    m_statusIsError = isError;
    Q_EMIT statusChanged();
}

void QELLeaderboardScript::setTitle(const QString& text)
{
    m_title = text;
    Q_EMIT titleChanged();
}

void QELLeaderboardScript::setBusy(bool on)
{
    // Overlapping fetches set the flag to true repeatedly; only a real change is signalled.
    if (m_busy != on) {
        m_busy = on;
        Q_EMIT busyChanged();
    }
}

void QELLeaderboardScript::setPanel(Panel* panel)
{
    m_panel = panel;
}

} // namespace lantern
