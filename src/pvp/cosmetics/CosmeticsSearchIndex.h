#pragma once

#include "pvp/cosmetics/Records.h"

#include <QString>
#include <memory>
#include <vector>

namespace lantern {

/// Text search over a catalogue snapshot: an item matches when its name, description or price,
/// in lower case, contains the query. The lower-case texts are made once per snapshot, and a
/// query that contains the previous one (the player typed another letter) only looks at the
/// previous matches, so each keystroke costs a fraction of a full scan.
class CosmeticsSearchIndex {
public:
    using Items = std::shared_ptr<const std::vector<CosmeticsResponse>>;

    /// Indexes `items` (an empty snapshot when none).
    void reset(Items items);
    [[nodiscard]] const Items& items() const { return m_items; }

    /// The positions of the items matching `query` (already lower case and trimmed), in
    /// catalogue order.
    [[nodiscard]] std::vector<int> search(const QString& query);

    /// Whether one item matches `query`: the rule itself, without the index.
    [[nodiscard]] static bool matches(const CosmeticsResponse& item, const QString& query);

private:
    Items m_items;
    /// Per item: name, description and price in lower case, joined by a separator no query holds.
    std::vector<QString> m_texts;
    QString m_lastQuery;
    std::vector<int> m_lastResults;
    bool m_hasLast = false;
};

} // namespace lantern
