#include "pve/heroes/SubstringIndex.h"

#include <algorithm>

namespace lantern {

SubstringIndex::SubstringIndex(int fieldsPerEntry)
    : m_fieldsPerEntry(std::max(1, fieldsPerEntry))
{
}

int SubstringIndex::charClass(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') return u - u'a';
    if (u >= u'0' && u <= u'9') return 26 + (u - u'0');
    if (u == u' ') return 36;
    return 37;
}

void SubstringIndex::add(std::initializer_list<QString> fields)
{
    const int entry = m_entries++;
    int added = 0;
    for (const QString& field : fields) {
        if (added++ == m_fieldsPerEntry) {
            break;
        }
        QString lowered = field.toLower();
        for (qsizetype i = 0; i + 1 < lowered.size(); ++i) {
            std::vector<int>& list = m_pairs[size_t(pairKey(lowered[i], lowered[i + 1]))];
            // Entries arrive in ascending order, so a repeat of this entry can only be the last one.
            if (list.empty() || list.back() != entry) {
                list.push_back(entry);
            }
        }
        m_fields.push_back(std::move(lowered));
    }
    for (; added < m_fieldsPerEntry; ++added) {
        m_fields.emplace_back();
    }
}

bool SubstringIndex::matches(int entry, const QString& loweredQuery) const
{
    const size_t first = size_t(entry) * size_t(m_fieldsPerEntry);
    for (size_t f = first; f < first + size_t(m_fieldsPerEntry); ++f) {
        if (m_fields[f].contains(loweredQuery)) {
            return true;
        }
    }
    return false;
}

std::vector<int> SubstringIndex::find(const QString& loweredQuery) const
{
    std::vector<int> out;
    if (loweredQuery.size() < 2) {
        for (int entry = 0; entry < m_entries; ++entry) {
            if (matches(entry, loweredQuery)) {
                out.push_back(entry);
            }
        }
        return out;
    }
    const std::vector<int>* rarest = nullptr;
    for (qsizetype i = 0; i + 1 < loweredQuery.size(); ++i) {
        const std::vector<int>& list = m_pairs[size_t(pairKey(loweredQuery[i], loweredQuery[i + 1]))];
        if (!rarest || list.size() < rarest->size()) {
            rarest = &list;
        }
    }
    for (const int entry : *rarest) {
        if (matches(entry, loweredQuery)) {
            out.push_back(entry);
        }
    }
    return out;
}

} // namespace lantern
