#pragma once

#include "feeds/YoutubeNewsPrefabScript.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace lantern {

/// Video cells laid out two to a row: a row is started when none is open and closed when it
/// holds two cells, so five videos make rows of two, two and one. Rows have the roles "leftCell" and
/// "rightCell" (null for a row's missing second cell) and "cells".
class VideoGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The video panels hold their grids")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int cellCount READ cellCount NOTIFY countChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY countChanged)
public:
    enum Role { LeftRole = Qt::UserRole + 1, RightRole, CellsRole };
    static constexpr int kCellsPerRow = 2;
    /// A row's height: the 320 × 180 thumbnail and two text lines.
    static constexpr double kRowHeight = 300;

    using QAbstractListModel::QAbstractListModel;
    ~VideoGridModel() override;

    /// Replaces every cell with one per video, in order.
    void setVideos(const std::vector<NewsYoutube>& videos, const VideoCellServices& services);
    void clear();

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int cellCount() const { return int(m_cells.size()); }
    [[nodiscard]] double contentHeight() const { return kRowHeight * count(); }
    [[nodiscard]] YoutubeNewsPrefabScript* cell(int index) const;
    /// The number of cells in row `row`.
    [[nodiscard]] int cellsInRow(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<std::unique_ptr<YoutubeNewsPrefabScript>> m_cells;
    /// Each row's cells, as indices into `m_cells`.
    std::vector<std::vector<size_t>> m_rows;
};

} // namespace lantern
