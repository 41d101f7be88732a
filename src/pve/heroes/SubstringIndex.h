#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace lantern {

/// Finds, among entries of a fixed number of text fields, those in which some field contains a
/// query as a substring, both compared in lower case. It is built once per data set: entries are
/// added, then `finish` lays out, per pair of neighbouring characters, the entries that hold it.
/// A query of two or more characters then checks only the entries that hold its rarest pair, so
/// a keystroke costs a lookup and a few short checks instead of a pass over every entry.
class SubstringIndex {
public:
    explicit SubstringIndex(int fieldsPerEntry = 1);

    /// Adds the next entry (numbered from 0 in the order of adding); `fields` holds at most
    /// `fieldsPerEntry` texts, which are lower-cased here.
    void add(std::initializer_list<QString> fields);
    /// Builds the pair lists from the entries added so far; it runs once. Before it, and once
    /// entries are added after it, `find` still answers, by checking every entry.
    void finish();
    /// The numbers, in ascending order, of the entries with a field that contains `loweredQuery`
    /// (already lower-cased by the caller). An empty query matches every entry.
    [[nodiscard]] std::vector<int> find(const QString& loweredQuery) const;
    [[nodiscard]] int size() const { return m_entries; }
    /// The lower case the index compares in (QString::toLower, with a quick path for ASCII).
    [[nodiscard]] static QString lowered(const QString& text);

private:
    // Characters fall into 38 classes (letters, digits, the blank, everything else), so the pair
    // table stays small; a pair of classes is a superset of the pairs of characters in it and the
    // final substring check sorts the candidates out.
    static constexpr int kClasses = 38;
    static constexpr int kPairs = kClasses * kClasses;
    [[nodiscard]] static int charClass(QChar c);
    [[nodiscard]] static int pairKey(QChar a, QChar b) { return charClass(a) * kClasses + charClass(b); }
    [[nodiscard]] bool matches(int entry, const QString& loweredQuery) const;

    int m_fieldsPerEntry;
    int m_entries = 0;
    std::vector<QString> m_fields; // entry i's fields at [i * m_fieldsPerEntry, (i + 1) * m_fieldsPerEntry)
    // While adding: each entry's distinct pairs, one after the other, with where each entry's run
    // starts, and how many entries hold each pair.
    std::vector<std::uint16_t> m_entryPairs;
    std::vector<std::uint32_t> m_entryStart;
    std::array<std::uint32_t, kPairs> m_pairCount {};
    std::array<int, kPairs> m_lastEntry; // the last entry that counted each pair
    // After finish: the entries of pair k at m_postings[m_pairStart[k] .. m_pairStart[k + 1]).
    std::vector<int> m_postings;
    std::array<std::uint32_t, kPairs + 1> m_pairStart {};
    int m_finished = 0; // entries covered by the pair lists
};

} // namespace lantern
