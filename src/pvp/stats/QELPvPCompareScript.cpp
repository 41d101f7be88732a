/*
 * Fetches the statistics of two players independently and lines them up mode by mode on one set of
 * cards. A search runs from searchProfile() through getNewValues() to Processjson(), which stores
 * the profile in that player's slot and tries the comparison; a stale answer goes to
 * getNewValuesTimed() instead, which waits and asks again. Each slot has its own generation and
 * retry state, while the status text, the cards and m_staleRun are shared by both sides.
 */
#include "pvp/stats/QELPvPCompareScript.h"

#include "app/Panel.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Log.h"
#include "pvp/stats/FavoriteNames.h"
#include "pvp/stats/StatsClient.h"

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("stats");

    // Matched by position: entry i labels blocks[i] in performCompare(), so both lists must keep
    // the same order and length.
    const std::array<const char*, 5> kModes { "total", "solo", "duos", "squads", "ltm" };

} // namespace

QELPvPCompareScript::QELPvPCompareScript(
    StatsClient& stats, Scheduler& scheduler, AnalyticsGateway& analytics, QObject* parent)
    : QObject(parent)
    , m_stats(stats)
    , m_analytics(analytics)
    , m_slot { Slot(scheduler), Slot(scheduler) }
    , m_cards(this)
{
    setFavoriteOptions({ QLatin1String(FavoriteNames::kPlaceholder) });
    // phase() is worked out from the busy state, the alert flag and the card count, so a change in
    // any of the three has to be passed on as phaseChanged.
    connect(this, &QELPvPCompareScript::statusChanged, this, &QELPvPCompareScript::phaseChanged);
    connect(this, &QELPvPCompareScript::searchEnabledChanged, this, &QELPvPCompareScript::phaseChanged);
    connect(&m_cards, &ObjectListModel::countChanged, this, &QELPvPCompareScript::phaseChanged);
}

QELPvPCompareScript::~QELPvPCompareScript() = default;

void QELPvPCompareScript::setPanel(Panel* panel)
{
    m_panel = panel;
    if (panel) {
        connect(panel, &Panel::forwardChanged, this, [this] {
            if (m_panel && !m_panel->forward()) {
                stopStaleRetries();
            }
        });
    }
}

void QELPvPCompareScript::setName1(const QString& name)
{
    if (m_name[0] != name) {
        m_name[0] = name;
        Q_EMIT namesChanged();
    }
}

void QELPvPCompareScript::setName2(const QString& name)
{
    if (m_name[1] != name) {
        m_name[1] = name;
        Q_EMIT namesChanged();
    }
}

void QELPvPCompareScript::setFavoriteOptions(const QStringList& options)
{
    for (FavoritesDropDown& dropDown : m_favorites) {
        dropDown.setOptions(options);
    }
}

void QELPvPCompareScript::setProfile1(const BRStatsResponse& profile)
{
    m_slot[0].profile = profile;
    setName1(profile.epicName);
}

void QELPvPCompareScript::favoriteChanged1(int index)
{
    favoriteChanged(index, true);
}

void QELPvPCompareScript::favoriteChanged2(int index)
{
    favoriteChanged(index, false);
}

void QELPvPCompareScript::favoriteChanged(int index, bool player1)
{
    FavoritesDropDown& dropDown = m_favorites[player1 ? 0 : 1];
    // Entry 0 is the placeholder and starts no search. With three options, only indexes 1 and 2
    // pass.
    if (index <= 0 || index >= dropDown.options().size()) {
        return;
    }
    dropDown.select(index);
    (player1 ? m_name[0] : m_name[1]) = dropDown.currentText();
    Q_EMIT namesChanged();
    searchProfile(player1);
}

void QELPvPCompareScript::searchProfile(bool player1)
{
    const QString name = (player1 ? m_name[0] : m_name[1]).trimmed();
    if (name.isEmpty()) {
        setStatus(QStringLiteral("Input Field Empty..."));
        return;
    }
    m_analytics.Analytic(QStringLiteral("CompareSearch"), QStringLiteral("type"), QStringLiteral("PvP"));
    Slot& side = slot(player1);
    side.stale.reset();
    setStatus(QStringLiteral("Retrieving data..."));
    setRunning(player1, true);
    // The new number makes older answers for this player fail isCurrent(): with search 4 still
    // waiting, this one becomes 5 and the answer to 4 is dropped. The task starts at once and runs
    // on after its handle is discarded.
    getNewValues(name, player1, ++side.generation);
}

QCoro::Task<> QELPvPCompareScript::getNewValues(QString name, bool player1, quint64 generation)
{
    QPointer<QELPvPCompareScript> self(this);
    clearContent();
    const HttpResponse response = co_await m_stats.brStats(name);
    // The object is tested before its members are touched. A superseded search leaves without
    // clearing the running flag, which now belongs to the newer one.
    if (!self || !isCurrent(player1, generation)) {
        co_return;
    }
    if (!response.ok()) {
        Log::warning(kCategory, QStringLiteral("Compare search failed: %1").arg(response.error));
        setStatus(QStringLiteral("ERROR: ") + response.error, true);
        setRunning(player1, false);
        co_return;
    }
    Processjson(response.body, player1, generation);
}

void QELPvPCompareScript::Processjson(const QByteArray& text, bool player1, quint64 generation)
{
    QString parseError;
    const auto parsed = decodeJson<BRStatsResponse>(text, &parseError);
    if (parsed && parsed->error.size() > 1) {
        setStatus(QStringLiteral("Error: ") + parsed->error, true);
        setRunning(player1, false);
        return;
    }
    // A successful answer always names the player; one that does not is no profile to compare.
    if (!parsed || parsed->epicName.trimmed().isEmpty()) {
        Log::warning(kCategory,
            QStringLiteral("Unreadable compare answer: %1")
                .arg(parsed ? QStringLiteral("no player name") : parseError));
        setStatus(QStringLiteral("ERROR: ") + QLatin1String(StatsClient::kUnreadableAnswer), true);
        setRunning(player1, false);
        return;
    }
    Slot& side = slot(player1);
    // Returns before the slot is written, so an earlier profile of this player stays in place. The
    // running flag also stays set, which keeps searching disabled through the countdown.
    if (parsed->stale) {
        getNewValuesTimed(parsed->epicName, side.stale.nextWaitSeconds(), player1, generation);
        return;
    }
    side.profile = *parsed;
    setStatus(QStringLiteral("Profile Found: ") + parsed->epicName);
    setRunning(player1, false);
    performCompare();
}

QCoro::Task<> QELPvPCompareScript::getNewValuesTimed(QString username, int waitTime, bool player1, quint64 generation)
{
    Slot& side = slot(player1);
    if (side.stale.exhausted()) {
        setStatus(QLatin1String(StaleRetry::kGaveUpText), true);
        setRunning(player1, false);
        co_return;
    }
    // Needed besides the wanted test below: if the panel closed while the request was on its way,
    // m_staleRun was bumped before the copy is taken, and the countdown would not notice.
    if (m_panel && !m_panel->forward()) {
        setStatus(QLatin1String(StaleRetry::kStoppedText), true);
        setRunning(player1, false);
        co_return;
    }
    QPointer<QELPvPCompareScript> self(this);
    const quint64 staleRun = m_staleRun;
    // Named callbacks: GCC 12 mishandles non-trivial temporaries inside a co_await expression.
    const std::function<void(const QString&)> status = [this](const QString& text) { setStatus(text, true); };
    const std::function<bool()> wanted = [self, player1, generation, staleRun] {
        return self && self->isCurrent(player1, generation) && self->m_staleRun == staleRun;
    };
    const bool counted = co_await side.stale.countdown(waitTime, status, wanted);
    if (!self || !isCurrent(player1, generation)) {
        co_return;
    }
    if (!counted) {
        setStatus(QLatin1String(StaleRetry::kStoppedText), true);
        setRunning(player1, false);
        co_return;
    }
    // Keeps the generation, so the retry counts as the same search. Another stale answer starts
    // its countdown as a separate task from Processjson(), so these awaits do not nest.
    co_await getNewValues(username, player1, generation);
}

bool QELPvPCompareScript::isCurrent(bool player1, quint64 generation) const
{
    return m_slot[player1 ? 0 : 1].generation == generation;
}

// Countdowns compare m_staleRun with the copy they took, so one increment ends those of both
// players. A request already sent is not stopped.
void QELPvPCompareScript::stopStaleRetries()
{
    ++m_staleRun;
}

void QELPvPCompareScript::performCompare()
{
    if (!m_slot[0].profile) {
        setStatus(QStringLiteral("No Player 1 yet..."));
        return;
    }
    if (!m_slot[1].profile) {
        setStatus(QStringLiteral("No Player 2 yet..."));
        return;
    }
    const BRStatsResponse& p1 = *m_slot[0].profile;
    const BRStatsResponse& p2 = *m_slot[1].profile;
    setStatus(p1.epicName + QStringLiteral(" vs ") + p2.epicName);
    const std::array<std::pair<const BRStats*, const BRStats*>, 5> blocks { {
        { &p1.totals.totals, &p2.totals.totals },
        { &p1.totals.solo, &p2.totals.solo },
        { &p1.totals.duos, &p2.totals.duos },
        { &p1.totals.squads, &p2.totals.squads },
        { &p1.totals.ltm, &p2.totals.ltm },
    } };
    // The first comparison creates five views and later ones create none; their parent is this
    // object, which deletes them.
    while (m_cardViews.size() < blocks.size()) {
        m_cardViews.push_back(new PvPCompareProfilePrefabScript(this));
    }
    QList<QObject*> cards;
    for (size_t i = 0; i < blocks.size(); ++i) {
        m_cardViews[i]->load(*blocks[i].first, p1.epicName, *blocks[i].second, p2.epicName, QLatin1String(kModes[i]));
        cards.append(m_cardViews[i]);
    }
    m_cards.setItems(cards);
    Q_EMIT scrollToTop();
}

void QELPvPCompareScript::clearContent()
{
    m_cards.clear();
}

void QELPvPCompareScript::setStatus(const QString& text, bool alert)
{
    // Both fields are set before the signal, because phase() reads the alert flag in response to
    // it. Leaving out the alert argument clears an earlier error.
    m_status = text;
    m_statusAlert = alert;
    Q_EMIT statusChanged();
}

QString QELPvPCompareScript::phase() const
{
    // Tested first because a stale countdown sets alert texts while its search is still running,
    // and that must read as loading, not as an error.
    if (busy()) {
        return QStringLiteral("loading");
    }
    if (m_statusAlert) {
        return QStringLiteral("error");
    }
    return m_cards.count() == 0 ? QStringLiteral("empty") : QStringLiteral("ready");
}

void QELPvPCompareScript::setRunning(bool player1, bool running)
{
    // Signals only when the combined state flips: if player 2 starts while player 1 is running,
    // searching was already disabled and nothing is emitted.
    const bool before = searchEnabled();
    slot(player1).running = running;
    if (before != searchEnabled()) {
        Q_EMIT searchEnabledChanged();
    }
}

} // namespace lantern
