#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>

namespace lantern {

/// Row objects as a list the views take as a model: each entry is the row object itself, which a
/// delegate declares as its typed `modelData` (a list of objects is no type the views can check).
[[nodiscard]] inline QVariantList viewRows(const QList<QObject*>& rows)
{
    QVariantList out;
    out.reserve(rows.size());
    for (QObject* row : rows) {
        out.append(QVariant::fromValue(row));
    }
    return out;
}

} // namespace lantern
