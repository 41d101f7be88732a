#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// One axis of the map's grid as the view draws it: per line its label, where the label and the
/// divider sit from the picture's top-left corner, and the scale the labels are drawn at.
class GridLineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the map's grid")
public:
    enum Role { LabelRole = Qt::UserRole + 1, LabelPosRole, DividerPosRole, LabelScaleRole };

    struct Line {
        QString label;
        double labelPos = 0;
        double dividerPos = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    void setLines(std::vector<Line> lines);
    /// The labels' scale changed with the zoom level: every row says so at once.
    void setLabelScale(double scale);
    [[nodiscard]] const std::vector<Line>& lines() const { return m_lines; }
    [[nodiscard]] double labelScale() const { return m_scale; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Line> m_lines;
    double m_scale = 1;
};

} // namespace lantern
