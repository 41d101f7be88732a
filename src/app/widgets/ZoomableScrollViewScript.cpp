/*
 * Turns pinches, double taps and user scrolls into one scale and one normalized scroll position.
 * Pinches and scrolls act at once, while a double tap only records start and end values that
 * tick() interpolates on each scheduler frame. A non-zero m_scaleEnd marks a running animation: it
 * blocks further double taps and user scrolls until the last frame or reset() clears it.
 */
#include "app/widgets/ZoomableScrollViewScript.h"

#include "platform/Log.h"
#include "platform/Scheduler.h"

#include <algorithm>

namespace lantern {

ZoomableScrollViewScript::ZoomableScrollViewScript(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
{
    connect(&scheduler, &Scheduler::frame, this, &ZoomableScrollViewScript::tick);
}

void ZoomableScrollViewScript::setScale(double value)
{
    if (value != m_scale) {
        m_scale = value;
        Q_EMIT scaleChanged();
    }
}

void ZoomableScrollViewScript::pinched(double ratio)
{
    if (ratio <= 0) {
        return;
    }
    // A ratio of 1.1 gives 1 + 0.1 * 1.5 = 1.15. A ratio of 0.2 would give -0.2, so the floor of
    // 0.01 keeps the multiplier positive.
    applyPinch(std::max(0.01, 1.0 + (ratio - 1.0) * kPinchZoomSpeed));
}

void ZoomableScrollViewScript::applyPinch(double multiplier)
{
    Log::debug(QStringLiteral("widgets"), QStringLiteral("SM: ") + QString::number(multiplier));
    setScale(std::clamp(m_scale * multiplier, minScale, maxScale));
}

void ZoomableScrollViewScript::doubleTapped(QPointF point, QSizeF contentSize)
{
    if (m_scaleEnd != 0) {
        return;
    }
    m_scaleStart = m_scale;
    m_scaleTime = kDoubleTapTime;
    m_elapsedScaleTime = 0;
    m_scalePosStart = m_scrollPos;
    const double fx = contentSize.width() > 0 ? point.x() / contentSize.width() : 0;
    const double fy = contentSize.height() > 0 ? point.y() / contentSize.height() : 0;
    m_scalePosEnd = QPointF(std::clamp(fx, 0.0, 1.0), std::clamp(fy, 0.0, 1.0));
    m_scaleEnd = m_scale >= kDoubleTapScale ? 1 : kDoubleTapScale;
    // The scale has not moved yet; the signal is for `animating`, which shares it and has just
    // become true.
    Q_EMIT scaleChanged();
}

void ZoomableScrollViewScript::setScrollPos(QPointF pos)
{
    if (m_scaleEnd != 0 || pos == m_scrollPos) {
        return; // the animation owns the position while it runs
    }
    m_scrollPos = pos;
    Q_EMIT scrollPosChanged();
}

void ZoomableScrollViewScript::tick(double dtSeconds)
{
    if (m_scaleEnd == 0) {
        return;
    }
    m_elapsedScaleTime += dtSeconds;
    // Capped at 1 so that a late frame, say 0.51 s of 0.5 s, lands exactly on the end values.
    const double t = std::min(1.0, m_elapsedScaleTime / m_scaleTime);
    // The view sizes its content by the scale and follows the scroll position only while the
    // animation runs, so the scale comes first and the animation ends after the last position.
    m_scale = m_scaleStart + (m_scaleEnd - m_scaleStart) * t;
    Q_EMIT scaleChanged();
    m_scrollPos = m_scalePosStart + (m_scalePosEnd - m_scalePosStart) * t;
    Q_EMIT scrollPosChanged();
    if (t >= 1) {
        m_scaleEnd = 0;
        Q_EMIT scaleChanged();
    }
}

void ZoomableScrollViewScript::reset()
{
    m_scaleEnd = 0;
    m_scale = 1;
    m_scrollPos = {};
    Q_EMIT scaleChanged();
    Q_EMIT scrollPosChanged();
}

} // namespace lantern
