/*
 * Counts the booked and missing items of one summary row and turns them into cell texts. A count
 * runs as reset, then count for each item, then finish, which rebuilds the texts and emits
 * changed; until then the old texts stay in place. The missing ids gathered on the way feed the
 * drill-down, which viewCell refuses before the first finish.
 */
#include "pve/collection/CBSumRowScript.h"

#include "app/widgets/ColorResolveScript.h"

#include <QSet>

namespace lantern {

CBSumRowScript::CBSumRowScript(QString title, Columns columns, bool dashForEmptyLow, QObject* parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_columns(columns)
    , m_dashForEmptyLow(dashForEmptyLow)
{
    // One slot more than the rarity columns, for the sum, so finish can assign every cell by
    // index.
    for (int c = 0; c <= kSum; ++c) {
        m_texts << QString();
        m_complete << false;
    }
}

void CBSumRowScript::reset()
{
    m_total = {};
    m_missing = {};
    for (QStringList& ids : m_missingIds) {
        ids.clear();
    }
}

void CBSumRowScript::count(int column, bool missing, const QString& missingId)
{
    // The column must be 0 to 4, as it indexes the arrays directly; the sum has no counter and is
    // added up in finish.
    ++m_total[size_t(column)];
    if (missing) {
        ++m_missing[size_t(column)];
        // A null id, the default argument, still counts as missing but leaves the list alone.
        if (!missingId.isNull()) {
            m_missingIds[size_t(column)].append(missingId);
        }
    }
}

void CBSumRowScript::finish(const QString& icon)
{
    m_icon = icon;
    int total = 0;
    int missing = 0;
    for (int c = 0; c < kColumns; ++c) {
        const int t = m_total[size_t(c)];
        const int m = m_missing[size_t(c)];
        total += t;
        missing += m;
        // With the dash option an empty column 0 or 1 reads "-", while an empty column further
        // right reads "0/0". Otherwise 7 items with 2 missing read "5/7".
        const bool dash = m_dashForEmptyLow && t == 0 && (c == 0 || c == 1);
        m_texts[c] = dash ? QStringLiteral("-") : QString::number(t - m) + QLatin1Char('/') + QString::number(t);
        // An empty cell has nothing missing, so it is complete as well.
        m_complete[c] = m == 0;
    }
    m_texts[kSum] = QString::number(total - missing) + QLatin1Char('/') + QString::number(total);
    m_complete[kSum] = missing == 0;
    m_calculated = true;
    Q_EMIT changed();
}

QStringList CBSumRowScript::joinedMissing(std::initializer_list<int> order) const
{
    QStringList out;
    // The set only tells whether an id was seen; the list keeps the order, which a QSet would
    // lose.
    QSet<QString> seen;
    for (int c : order) {
        for (const QString& id : m_missingIds[size_t(c)]) {
            if (!seen.contains(id)) {
                seen.insert(id);
                out.append(id);
            }
        }
    }
    return out;
}

void CBSumRowScript::viewCell(int column)
{
    if (!m_calculated || !m_drill || column < 0 || column > kSum) {
        return;
    }
    m_drill(column);
}

QStringList CBSumRowScript::columnNames() const
{
    QStringList names;
    for (int c = 0; c < kColumns; ++c) {
        names << ColorResolveScript::getRarityForRarityInt(rarityOf(c));
    }
    names << QStringLiteral("All");
    return names;
}

} // namespace lantern
