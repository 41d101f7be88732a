#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// Two-finger zoom of a whole drawing layer: each frame with exactly two touches, the layer's
/// scale factor follows the change of the fingers' distance, kept between 1 and 3.
class PinchZoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its owner makes the zoom")
    Q_PROPERTY(double scaleFactor READ scaleFactor NOTIFY scaleFactorChanged)
public:
    static constexpr double kMinScale = 1;
    static constexpr double kMaxScale = 3;

    /// A touch point now and how far it moved since the last frame.
    struct Touch {
        QPointF position;
        QPointF deltaPosition;
    };

    using QObject::QObject;

    /// One frame with the current touches; anything but exactly two does nothing.
    void update(const std::vector<Touch>& touches);
    /// The same for a view that tracks two touch points.
    Q_INVOKABLE void updateTwo(QPointF position0, QPointF delta0, QPointF position1, QPointF delta1)
    {
        update({ { position0, delta0 }, { position1, delta1 } });
    }

    [[nodiscard]] double scaleFactor() const { return m_scaleFactor; }
    double zoomSpeed = 0.5;

Q_SIGNALS:
    void scaleFactorChanged();

private:
    double m_scaleFactor = 1;
};

} // namespace lantern
