#pragma once

#include "feeds/NewsPrefabScript.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace lantern {

/// The article rows of one news list (announcements, forum posts or insider articles) and the
/// list's content height from the rows' fixed heights.
class NewsListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The news panel holds its lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY countChanged)
public:
    enum Role { PrefabRole = Qt::UserRole + 1, TitleRole, MessageRole, PostedRole, HasMessageRole, RowHeightRole };

    using QAbstractListModel::QAbstractListModel;
    ~NewsListModel() override;

    void append(std::unique_ptr<NewsPrefabScript> row);
    void clear();
    /// Fits the content height to the rows (after a fill).
    void measure();

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] NewsPrefabScript* at(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<std::unique_ptr<NewsPrefabScript>> m_rows;
    double m_contentHeight = 0;
};

} // namespace lantern
