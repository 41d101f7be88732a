/*
 * Declares a flat list model that owns its topic rows and also derives the size of the frame
 * around them. The row height is fixed at construction, so the frame's height depends only on the
 * row count and shares the `countChanged` signal.
 */
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace lantern {

class TopicPrefabScript;

/// The rows of one section of the notifications panel and the section frame's size (1010 wide,
/// the row height × rows + 110 high).
class TopicListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The notifications panel holds its sections")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double frameWidth READ frameWidth CONSTANT)
    Q_PROPERTY(double frameHeight READ frameHeight NOTIFY countChanged)
public:
    enum Role { PrefabRole = Qt::UserRole + 1, TopicRole, TitleRole, IconRole, OnRole };
    static constexpr double kFrameWidth = 1010;
    static constexpr double kFramePadding = 110;

    explicit TopicListModel(double rowHeight, QObject* parent = nullptr);
    // Defined in the .cpp file, where the row type is complete; `unique_ptr` cannot delete a type
    // that is only forward declared.
    ~TopicListModel() override;

    /// Replaces the rows (the model owns them).
    void setRows(std::vector<std::unique_ptr<TopicPrefabScript>> rows);
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] TopicPrefabScript* at(int row) const;
    [[nodiscard]] double frameWidth() const { return kFrameWidth; }
    // With a row height of 100, three rows give 100 × 3 + 110 = 410; an empty section still gives
    // 110.
    [[nodiscard]] double frameHeight() const { return m_rowHeight * count() + kFramePadding; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    double m_rowHeight;
    std::vector<std::unique_ptr<TopicPrefabScript>> m_rows;
};

} // namespace lantern
