#pragma once

#include <QString>
#include <array>
#include <vector>

namespace lantern {

/// Finds, among entries of a fixed number of text fields, those in which some field contains a
/// query as a substring, both compared in lower case. It is built once per data set; a query of
/// two or more characters checks only the entries that hold its rarest pair of neighbouring
/// characters, so a keystroke costs a few list lookups and short checks instead of a pass over
/// every entry.
class SubstringIndex {
public:
    explicit SubstringIndex(int fieldsPerEntry = 1);

    /// Adds the next entry (numbered from 0 in the order of adding); `fields` holds exactly
    /// `fieldsPerEntry` texts, which are lower-cased here.
    void add(std::initializer_list<QString> fields);
    /// The numbers, in ascending order, of the entries with a field that contains `loweredQuery`
    /// (already lower-cased by the caller). An empty query matches every entry.
    [[nodiscard]] std::vector<int> find(const QString& loweredQuery) const;
    [[nodiscard]] int size() const { return m_entries; }

private:
    // Characters fall into 38 classes (letters, digits, the blank, everything else), so the pair
    // table stays small; a pair of classes is a superset of the pairs of characters in it and the
    // final substring check sorts the candidates out.
    static constexpr int kClasses = 38;
    [[nodiscard]] static int charClass(QChar c);
    [[nodiscard]] static int pairKey(QChar a, QChar b) { return charClass(a) * kClasses + charClass(b); }
    [[nodiscard]] bool matches(int entry, const QString& loweredQuery) const;

    int m_fieldsPerEntry;
    int m_entries = 0;
    std::vector<QString> m_fields; // entry i's fields at [i * m_fieldsPerEntry, (i + 1) * m_fieldsPerEntry)
    std::array<std::vector<int>, kClasses * kClasses> m_pairs;
};

} // namespace lantern
