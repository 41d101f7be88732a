#include "pvp/cosmetics/CosmeticsSearchIndex.h"

namespace lantern {
namespace {

    // Joins the searched texts of an item; a query with this character is checked text by text,
    // so no match can span two texts.
    constexpr QChar kSeparator = QChar(0x1F);

    /// The description as searched: "false" stands for none.
    QString searchedDescription(const CosmeticsResponse& item)
    {
        return item.description == QLatin1String("false") ? QString() : item.description;
    }

} // namespace

bool CosmeticsSearchIndex::matches(const CosmeticsResponse& item, const QString& query)
{
    return item.name.toLower().contains(query) || searchedDescription(item).toLower().contains(query)
        || item.price.toLower().contains(query);
}

void CosmeticsSearchIndex::reset(Items items)
{
    m_items = items ? std::move(items) : std::make_shared<const std::vector<CosmeticsResponse>>();
    m_texts.clear();
    m_texts.reserve(m_items->size());
    for (const CosmeticsResponse& item : *m_items) {
        m_texts.push_back((item.name + kSeparator + searchedDescription(item) + kSeparator + item.price).toLower());
    }
    m_hasLast = false;
    m_lastQuery.clear();
    m_lastResults.clear();
}

std::vector<int> CosmeticsSearchIndex::search(const QString& query)
{
    if (!m_items) {
        reset(nullptr);
    }
    std::vector<int> results;
    if (query.contains(kSeparator)) {
        for (int i = 0; i < int(m_items->size()); ++i) {
            if (matches((*m_items)[size_t(i)], query)) {
                results.push_back(i);
            }
        }
    } else if (m_hasLast && query.contains(m_lastQuery)) {
        // Every match of a longer query is a match of the shorter one it contains.
        for (const int i : m_lastResults) {
            if (m_texts[size_t(i)].contains(query)) {
                results.push_back(i);
            }
        }
    } else {
        for (int i = 0; i < int(m_texts.size()); ++i) {
            if (m_texts[size_t(i)].contains(query)) {
                results.push_back(i);
            }
        }
    }
    m_lastQuery = query;
    m_lastResults = results;
    m_hasLast = true;
    return results;
}

} // namespace lantern
