#pragma once

#include "pvp/map/GridLineModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// The map's lettered grid: 26 columns A to Z and 26 rows 1 to 26 of 77 units, and the two
/// coordinate strips that stay at the visible top and left edges while the map is panned and
/// zoomed. The labels shrink as the map zooms in (to a half above 1.5×, a quarter above 3×) so
/// they keep about their size on screen.
///
/// Positions as the data sets give them are in the map content's coordinates (origin at its centre,
/// y up); the view-facing properties are from the picture's top-left corner, y down.
class MapGridScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(lantern::GridLineModel* columns READ columnsModel CONSTANT)
    Q_PROPERTY(lantern::GridLineModel* rows READ rowsModel CONSTANT)
    Q_PROPERTY(bool gridVisible READ gridVisible NOTIFY gridVisibleChanged)
    Q_PROPERTY(double stripX READ stripX NOTIFY stripsMoved)
    Q_PROPERTY(double stripY READ stripY NOTIFY stripsMoved)
    Q_PROPERTY(double labelScale READ labelScale NOTIFY zoomLevelChanged)
    Q_PROPERTY(int zoomLevel READ zoomLevel NOTIFY zoomLevelChanged)
public:
    static constexpr const char* alfas = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int kLines = 26;
    static constexpr double kCell = 77;
    /// Screen pixels between a strip and the visible edge it follows.
    static constexpr double kEdgeGap = 25;

    /// One grid line: its label and where the label and the divider sit along the axis.
    struct Line {
        QString label;
        double labelPos = 0;
        double dividerPos = 0;
    };

    explicit MapGridScript(QObject* parent = nullptr);

    /// The per-frame step with the content's local position (its centre relative to the
    /// viewport's top-left corner, y up) and its scale.
    void frameStep(double x, double y, double scale);
    /// The same for a view that knows its scroll offsets (contentX, contentY ≥ 0, in screen pixels
    /// of the scaled content) and the scale.
    Q_INVOKABLE void viewportChanged(double contentX, double contentY, double scale);
    void updateZoomLevel(double scale);
    void updatePOISize(int targetZoom);
    [[nodiscard]] static int getTargetZoomLevel(double scale);
    [[nodiscard]] static double getTargetScale(int zoomLevel);

    void setGridVisible(bool visible);

    /// Columns: x of label and divider in content coordinates (A at the left).
    [[nodiscard]] const std::vector<Line>& columnLines() const { return m_columns; }
    /// Rows: y of label and divider in content coordinates (1 at the top).
    [[nodiscard]] const std::vector<Line>& rowLines() const { return m_rows; }
    /// The view's form of the lines, counted from the picture's top-left corner (y down).
    [[nodiscard]] GridLineModel* columnsModel() { return &m_columnsView; }
    [[nodiscard]] GridLineModel* rowsModel() { return &m_rowsView; }
    [[nodiscard]] bool gridVisible() const { return m_gridVisible; }
    /// The number strip's x and the letter strip's y, from the content's top-left corner, in
    /// the content's own units: x to the right, the letter strip's y downwards as negative.
    [[nodiscard]] double sidePosition() const { return m_side; }
    [[nodiscard]] double topPosition() const { return m_top; }
    [[nodiscard]] double stripX() const { return m_side; }
    [[nodiscard]] double stripY() const { return -m_top; }
    [[nodiscard]] double labelScale() const { return m_labelScale; }
    [[nodiscard]] int zoomLevel() const { return m_zoomLevel; }

Q_SIGNALS:
    void gridVisibleChanged();
    void stripsMoved();
    void zoomLevelChanged();

private:
    std::vector<Line> m_columns;
    std::vector<Line> m_rows;
    GridLineModel m_columnsView;
    GridLineModel m_rowsView;
    bool m_gridVisible = false;
    double m_lastX = 0;
    double m_lastY = 0;
    double m_lastScale = 0;
    int m_zoomLevel = 1;
    double m_labelScale = 1;
    double m_side = 12;
    double m_top = -12;
};

} // namespace lantern
