#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// Keeps the main content frame inside the screen's safe area: relative anchors from the area
/// reported each frame, recomputed only when the area changes.
class SafeAreaScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell keeps the safe area")
    Q_PROPERTY(QRectF anchors READ anchors NOTIFY anchorsChanged)
public:
    using QObject::QObject;

    /// `area` in pixels of a screen of `screen` pixels.
    Q_INVOKABLE void update(const QRectF& area, const QSizeF& screen);
    /// x, y = minimum anchor; width, height = maximum anchor minus minimum.
    [[nodiscard]] QRectF anchors() const { return m_anchors; }

Q_SIGNALS:
    void anchorsChanged();

private:
    QRectF m_lastArea;
    QRectF m_anchors { 0, 0, 1, 1 };
};

} // namespace lantern
