/*
 * Answers substring queries over lower-cased text fields by narrowing the entries through pairs of
 * neighbouring character classes. `add` stores the fields and notes each entry's distinct pairs,
 * `finish` turns those notes into one entry list per pair, and `find` walks the list of the
 * query's rarest pair and confirms each candidate against the real text. While the lists do not
 * cover every entry, `find` checks all entries instead.
 */
#include "pve/heroes/SubstringIndex.h"

#include <algorithm>

namespace lantern {

SubstringIndex::SubstringIndex(int fieldsPerEntry)
    : m_fieldsPerEntry(std::max(1, fieldsPerEntry))
{
    // Entry numbers start at 0, so -1 marks a pair that no entry has counted yet.
    m_lastEntry.fill(-1);
}

namespace {
    // Upper-case letters land in class 37 with punctuation, so text and query must both be lowered
    // before they are classed.
    constexpr std::array<std::uint8_t, 128> kAsciiClass = [] {
        std::array<std::uint8_t, 128> table {};
        for (int u = 0; u < 128; ++u) {
            table[size_t(u)] = (u >= 'a' && u <= 'z') ? std::uint8_t(u - 'a')
                : (u >= '0' && u <= '9')              ? std::uint8_t(26 + (u - '0'))
                : u == ' '                            ? std::uint8_t(36)
                                                      : std::uint8_t(37);
        }
        return table;
    }();
} // namespace

int SubstringIndex::charClass(QChar c)
{
    const char16_t u = c.unicode();
    return u < 128 ? kAsciiClass[u] : 37;
}

QString SubstringIndex::lowered(const QString& text)
{
    // Names and descriptions are nearly always plain ASCII, whose lower case needs no table.
    QString out(text.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = src[i];
        // One character beyond ASCII discards the partial copy and lowers the whole text again.
        if (c >= 0x80) {
            return text.toLower();
        }
        dst[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
    }
    return out;
}

void SubstringIndex::add(std::initializer_list<QString> fields)
{
    const int entry = m_entries++;
    m_entryStart.push_back(std::uint32_t(m_entryPairs.size()));
    int added = 0;
    for (const QString& field : fields) {
        if (added++ == m_fieldsPerEntry) {
            break;
        }
        QString low = lowered(field);
        const QChar* c = low.constData();
        int previous = low.isEmpty() ? 0 : charClass(c[0]);
        for (qsizetype i = 1; i < low.size(); ++i) {
            const int current = charClass(c[i]);
            // The key is a base-38 number: "ra" gives 17 * 38 + 0 = 646.
            const int key = previous * kClasses + current;
            previous = current;
            // A pair that repeats within an entry, even across its fields, counts once, so no
            // entry appears twice in a pair's list.
            if (m_lastEntry[size_t(key)] != entry) {
                m_lastEntry[size_t(key)] = entry;
                ++m_pairCount[size_t(key)];
                m_entryPairs.push_back(std::uint16_t(key));
            }
        }
        m_fields.push_back(std::move(low));
    }
    // Empty fields fill up the entry, because `matches` finds its fields by a fixed stride.
    for (; added < m_fieldsPerEntry; ++added) {
        m_fields.emplace_back();
    }
}

void SubstringIndex::finish()
{
    if (m_finished > 0) {
        return; // laid out once; later entries are found by checking them all
    }
    // Running sums turn counts into offsets: counts 2, 0, 3 give starts 0, 2, 2 and the end 5.
    std::uint32_t start = 0;
    for (int k = 0; k < kPairs; ++k) {
        m_pairStart[size_t(k)] = start;
        start += m_pairCount[size_t(k)];
    }
    m_pairStart[kPairs] = start;
    m_postings.assign(start, 0);
    std::array<std::uint32_t, kPairs> next;
    std::copy(m_pairStart.begin(), m_pairStart.end() - 1, next.begin());
    // A closing offset gives the last entry's run an end too.
    m_entryStart.push_back(std::uint32_t(m_entryPairs.size()));
    // Going through the entries in ascending order keeps each pair's list ascending, which `find`
    // passes on in its result.
    for (int entry = 0; entry < m_entries; ++entry) {
        for (std::uint32_t i = m_entryStart[size_t(entry)]; i < m_entryStart[size_t(entry) + 1]; ++i) {
            m_postings[next[m_entryPairs[i]]++] = entry;
        }
    }
    m_finished = m_entries;
    m_entryPairs = {};
    m_entryStart = {};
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
    // A query below two characters has no pair to look up.
    if (loweredQuery.size() < 2 || m_finished != m_entries) {
        for (int entry = 0; entry < m_entries; ++entry) {
            if (matches(entry, loweredQuery)) {
                out.push_back(entry);
            }
        }
        return out;
    }
    // Every match must hold all the query's pairs, so the shortest list is enough; a pair that no
    // entry holds has an empty list and yields no result.
    int rarest = -1;
    for (qsizetype i = 0; i + 1 < loweredQuery.size(); ++i) {
        const int key = pairKey(loweredQuery[i], loweredQuery[i + 1]);
        if (rarest < 0 || m_pairCount[size_t(key)] < m_pairCount[size_t(rarest)]) {
            rarest = key;
        }
    }
    for (std::uint32_t i = m_pairStart[size_t(rarest)]; i < m_pairStart[size_t(rarest) + 1]; ++i) {
        // The pair only proves that the classes occur: "a-" and "a." share a key, so the text
        // itself decides.
        if (matches(m_postings[i], loweredQuery)) {
            out.push_back(m_postings[i]);
        }
    }
    return out;
}

} // namespace lantern
