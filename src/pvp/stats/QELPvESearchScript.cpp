#include "pvp/stats/QELPvESearchScript.h"

#include "app/DialogPanelScript.h"
#include "platform/Log.h"
#include "pvp/stats/Records.h"
#include "pvp/stats/StatsClient.h"
#include "services/FirebaseControl.h"

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("stats");

    /// A profile whose rows are decoded one by one, so that a bad row leaves the rows before it.
    struct StWProfileRows {
        QString displayName;
        std::vector<nlohmann::json> stats;
    };
    LANTERN_JSON(StWProfileRows, displayName, stats)

} // namespace

QELPvESearchScript::QELPvESearchScript(StatsClient& stats, PrefStore& prefs, Clock& clock, FirebaseControl& analytics,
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
    getNewValues(*name, generation());
}

QCoro::Task<> QELPvESearchScript::getNewValues(QString searchName, quint64 generation)
{
    QPointer<QELPvESearchScript> self(this);
    m_addVisible = false;
    m_removeVisible = false;
    clearContent();
    const HttpResponse response = co_await m_stats.stwProfile(searchName);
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
    const auto parsed = decodeJson<StWProfileRows>(text, &parseError);
    if (!parsed) {
        showTransportError(QStringLiteral("Unreadable PvE profile answer: %1").arg(parseError));
        return;
    }
    if (parsed->displayName.isEmpty()) {
        m_profileHint = true;
        setStatus(QStringLiteral("No Profile found..."), true);
        finishSearch();
        return;
    }
    m_uncollected.clear();
    QList<QObject*> shown;
    QString failure;
    for (const nlohmann::json& item : parsed->stats) {
        ValuePair pair;
        try {
            pair = item.get<ValuePair>();
        } catch (const nlohmann::json::exception& e) {
            failure = QString::fromUtf8(e.what());
            break;
        }
        StWStatsRowPrefab* view = rowView(shown.size());
        view->loadInfo(pair.name, pair.value, pair.icon);
        shown.append(view);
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
    finishSearch();
    profileShown(parsed->displayName);
    Log::debug(kCategory, QStringLiteral("PvE-Rows: %1").arg(m_rowCount));
    m_profileVisible = true;
    Q_EMIT viewChanged();
}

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
    if (m_openAlarm) {
        m_openAlarm(m_uncollected);
    }
}

} // namespace lantern
