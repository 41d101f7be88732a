/*
 * Turns typed text into catalogue matches, a status line and a live grid of cards. Matches are
 * positions in the snapshot the index holds, so the view button and the grid are handed that same
 * snapshot with them. A search rebuilds the index first when the catalogue's revision has moved
 * on.
 */
#include "pvp/cosmetics/CosmeticsSearchScript.h"

#include "pvp/cosmetics/CosmeticsListScript.h"

namespace lantern {

CosmeticsSearchScript::CosmeticsSearchScript(
    CosmeticsListScript& catalogue, CosmeticCardContext cards, const YoutubeRepoScript& videos, QObject* parent)
    : QObject(parent)
    , m_catalogue(catalogue)
    , m_liveGrid(cards, videos)
{
}

CosmeticsSearchScript::~CosmeticsSearchScript() = default;

void CosmeticsSearchScript::setStatus(bool showButton, const QString& message)
{
    m_buttonVisible = showButton;
    m_status = message;
    Q_EMIT statusChanged();
}

void CosmeticsSearchScript::Search(const QString& text)
{
    const QString q = text.toLower().trimmed();
    if (q.size() < kMinLength) {
        // " A " becomes "a", one character, and ends here. The matches go before setStatus because
        // resultCount is announced through statusChanged.
        m_results.clear();
        setStatus(false, QString::fromLatin1(kTooShort));
        return;
    }
    // The flag forces the first build: a catalogue still at revision 0 would equal the initial
    // m_indexedRevision.
    if (!m_indexed || m_indexedRevision != m_catalogue.revision()) {
        m_index.reset(m_catalogue.items());
        m_indexedRevision = m_catalogue.revision();
        m_indexed = true;
    }
    m_results = m_index.search(q);
    if (m_results.empty()) {
        setStatus(false, QString::fromLatin1(kNoResults));
    } else {
        setStatus(true,
            QStringLiteral("Found ") + QString::number(m_results.size()) + QStringLiteral(" matches, tap to view."));
    }
}

void CosmeticsSearchScript::ShowResult()
{
    if (!m_results.empty()) {
        m_catalogue.ShowSearchResults(m_index.items(), m_results);
    }
}

void CosmeticsSearchScript::OnInputValueChanged(const QString& text)
{
    if (text != m_text) {
        m_text = text;
        Q_EMIT textChanged();
    }
    // Runs even for unchanged text, so a catalogue reloaded since the last search is indexed
    // again.
    Search(text);
    if (m_results.empty()) {
        m_liveGrid.clear();
        return;
    }
    const bool useCache = m_catalogue.isSettingEnabled(QString::fromLatin1(CosmeticsListScript::CACHE_KEY));
    const bool autoLoad = m_catalogue.isSettingEnabled(QString::fromLatin1(CosmeticsListScript::AUTO_KEY));
    m_liveGrid.show(m_index.items(), m_results, useCache, autoLoad);
}

std::vector<CosmeticsResponse> CosmeticsSearchScript::resultItems() const
{
    std::vector<CosmeticsResponse> items;
    // Until the first search of sufficient length the index has no snapshot.
    if (!m_index.items()) {
        return items;
    }
    for (const int i : m_results) {
        items.push_back((*m_index.items())[size_t(i)]);
    }
    return items;
}

} // namespace lantern
