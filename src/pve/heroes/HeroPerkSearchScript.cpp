/*
 * Runs the hero and perk searches and keeps what each found until its button is pressed. Typed
 * text and picked completions take the same path: query normalises the text, the repo matches it,
 * and showCount updates the result line and the button. The matches stay stored apart from the
 * visible state, and ShowHeroes or ShowPerks later hands them to the navigator.
 */
#include "pve/heroes/HeroPerkSearchScript.h"

namespace lantern {

HeroPerkSearchScript::HeroPerkSearchScript(HeroBrowserContext& context, QObject* parent)
    : QObject(parent)
    , m_ctx(context)
{
    connect(&context.repo, &HeroRepo::dataChanged, this, &HeroPerkSearchScript::refreshCompletion);
    // The connection covers later data only; this call takes in what the repo already holds.
    refreshCompletion();
}

void HeroPerkSearchScript::refreshCompletion()
{
    QStringList heroes;
    for (const auto& hero : m_ctx.repo.heroes()) {
        heroes << hero->name;
    }
    QStringList perks;
    for (const auto& perk : m_ctx.repo.perks()) {
        perks << perk->name;
    }
    // ItemSelected compares against these same ids, so both places must use the same constants.
    m_heroComplete.SetItems(heroes, this, QString::fromLatin1(kHeroesBox));
    m_perkComplete.SetItems(perks, this, QString::fromLatin1(kPerksBox));
}

QString HeroPerkSearchScript::foundText(qsizetype n)
{
    return QStringLiteral("Found ") + QString::number(n) + QStringLiteral(" matches, tap to view.");
}

std::optional<QString> HeroPerkSearchScript::query(const QString& search, bool& button)
{
    QString q = search.toLower().trimmed();
    // The length counts after trimming: " a " is one character and is refused, while " Ab "
    // becomes "ab" and passes. A refused text leaves the stored matches as they were.
    if (q.size() < kMinimumLength) {
        button = false;
        m_resultText = QString::fromLatin1(kTooShort);
        Q_EMIT resultChanged();
        return std::nullopt;
    }
    return q;
}

// `button` is the flag of the search that ran, so the other search's button keeps its state
// although the shared result line is overwritten.
void HeroPerkSearchScript::showCount(qsizetype n, bool& button)
{
    button = n >= 1;
    m_resultText = n >= 1 ? foundText(n) : QString::fromLatin1(kNoResults);
    Q_EMIT resultChanged();
}

void HeroPerkSearchScript::SearchHeroes(const QString& search)
{
    if (const auto q = query(search, m_heroesButton)) {
        m_matchingHeroes = m_ctx.repo.searchHeroes(*q);
        showCount(qsizetype(m_matchingHeroes.size()), m_heroesButton);
    }
}

void HeroPerkSearchScript::SearchPerks(const QString& search)
{
    if (const auto q = query(search, m_perksButton)) {
        m_matchingPerks = m_ctx.repo.searchPerks(*q);
        showCount(qsizetype(m_matchingPerks.size()), m_perksButton);
    }
}

void HeroPerkSearchScript::SearchTypedHeroes()
{
    m_heroComplete.ClearResults();
    SearchHeroes(m_heroComplete.text());
}

void HeroPerkSearchScript::SearchTypedPerks()
{
    m_perkComplete.ClearResults();
    SearchPerks(m_perkComplete.text());
}

void HeroPerkSearchScript::ShowHeroes()
{
    // The same choice as openMatches, made here because the list's title is fixed and not built
    // from a name.
    if (m_matchingHeroes.size() == 1) {
        m_ctx.nav.openHeroDetail(m_matchingHeroes.front());
    } else if (m_matchingHeroes.size() > 1) {
        m_ctx.nav.openHeroList(m_matchingHeroes, QString::fromLatin1(kHeroesTitle));
    }
}

void HeroPerkSearchScript::ShowPerks()
{
    if (!m_matchingPerks.empty()) {
        m_ctx.nav.openPerkList(m_matchingPerks, QString::fromLatin1(kPerksTitle), nullptr);
    }
}

void HeroPerkSearchScript::ItemSelected(const QString& item, const QString& ac_id)
{
    // An id that belongs to neither box is ignored.
    if (ac_id == QLatin1String(kHeroesBox)) {
        SearchHeroes(item);
    } else if (ac_id == QLatin1String(kPerksBox)) {
        SearchPerks(item);
    }
}

} // namespace lantern
