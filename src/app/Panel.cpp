/*
 * Runs a panel's transition as a small state machine of direction and rest. startTransition()
 * flips the direction, even midway, and tells the stack; the end comes from the view's report, or
 * at once when the panel is not animated.
 */
#include "app/Panel.h"

#include "app/PanelStackHandler.h"

namespace lantern {

Panel::Panel(QString name, PanelStackHandler* stack, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_stack(stack)
{
}

void Panel::setAnimated(bool on)
{
    if (m_animated != on) {
        m_animated = on;
        Q_EMIT animatedChanged();
    }
}

void Panel::setOpacity(double value)
{
    if (!qFuzzyCompare(m_opacity, value)) {
        m_opacity = value;
        Q_EMIT opacityChanged();
    }
}

void Panel::setTouchable(bool on)
{
    if (m_touchable != on) {
        m_touchable = on;
        Q_EMIT touchableChanged();
    }
}

void Panel::startTransition()
{
    m_forward = !m_forward;
    m_atRest = false;
    if (m_forward && !m_viewWanted) {
        // The view is made now, before the stack hears of the opening, so it plays the opening.
        m_viewWanted = true;
        Q_EMIT viewWantedChanged();
    }
    Q_EMIT forwardChanged();
    Q_EMIT atRestChanged();
    if (m_stack) {
        m_stack->onAnimationStart(this);
    }
    // Read after the signals above, so a view made in answer to viewWantedChanged can still set
    // animated in time.
    if (!m_animated) {
        transitionFinished();
    }
}

void Panel::open()
{
    if (!m_forward) {
        startTransition();
    }
}

void Panel::close()
{
    if (m_forward) {
        startTransition();
    }
}

void Panel::transitionFinished()
{
    // A repeated report is dropped, so opened() or closed() is not sent twice for one transition.
    if (m_atRest) {
        return;
    }
    m_atRest = true;
    Q_EMIT atRestChanged();
    if (m_forward) {
        if (m_stack) {
            m_stack->onForward(this);
        }
        Q_EMIT opened();
    } else {
        Q_EMIT closed();
    }
}

} // namespace lantern
