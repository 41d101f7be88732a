#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class Scheduler;

/// A scroll view whose content zooms with a pinch (clamped between `minScale` and `maxScale`)
/// and with a double tap, which animates over half a second to 4× around the tapped point, or
/// back to 1× when already at 4× or more. Scroll positions are normalized: 0..1 in each axis,
/// (0, 0) at the content's top-left corner.
class ZoomableScrollViewScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its owner makes the zoom")
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(QPointF scrollPos READ scrollPos NOTIFY scrollPosChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY scaleChanged)
public:
    /// How strongly a pinch's own ratio turns into a zoom step.
    static constexpr double kPinchZoomSpeed = 1.5;
    static constexpr double kDoubleTapTime = 0.5;
    static constexpr double kDoubleTapScale = 4;

    explicit ZoomableScrollViewScript(Scheduler& scheduler, QObject* parent = nullptr);

    /// A running pinch changed its finger distance by `ratio` (new / previous).
    Q_INVOKABLE void pinched(double ratio);
    /// Applies a pinch's scale multiplier, then clamps the scale.
    void applyPinch(double multiplier);
    /// A double tap ended at `point` in a content of `contentSize` (both unscaled).
    Q_INVOKABLE void doubleTapped(QPointF point, QSizeF contentSize);
    /// The user scrolled the view.
    Q_INVOKABLE void setScrollPos(QPointF pos);
    /// One frame of the zoom animation.
    void tick(double dtSeconds);

    /// A view that shows new content starts unzoomed at the top-left.
    Q_INVOKABLE void reset();

    [[nodiscard]] double scale() const { return m_scale; }
    [[nodiscard]] QPointF scrollPos() const { return m_scrollPos; }
    [[nodiscard]] bool animating() const { return m_scaleEnd != 0; }
    [[nodiscard]] double scaleEnd() const { return m_scaleEnd; }

    double maxScale = 5;
    double minScale = 0.7;

Q_SIGNALS:
    void scaleChanged();
    void scrollPosChanged();

private:
    void setScale(double value);

    double m_scale = 1;
    QPointF m_scrollPos;
    double m_scaleStart = 1;
    double m_scaleEnd = 0;
    double m_scaleTime = kDoubleTapTime;
    double m_elapsedScaleTime = 0;
    QPointF m_scalePosStart;
    QPointF m_scalePosEnd;
};

} // namespace lantern
