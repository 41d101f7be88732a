/*
 * Applies full-screen and portrait requests to the first visible top-level window, looked up
 * afresh on each call so that no window pointer is kept; frame rates go to a callback instead.
 */
#include "platform/WindowControl.h"

#include <QGuiApplication>
#include <QWindow>

namespace lantern {

QWindow* DesktopWindowControl::realWindow()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.isEmpty() || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return nullptr;
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

void DesktopWindowControl::setFullScreen(bool on)
{
    QWindow* window = realWindow();
    if (!window) {
        return;
    }
    // showNormal would also undo a maximised state, so it runs only when the window really is full
    // screen.
    const bool isFull = window->windowStates().testFlag(Qt::WindowFullScreen);
    if (on && !isFull) {
        window->showFullScreen();
    } else if (!on && isFull) {
        window->showNormal();
    }
}

WindowControl::Orientation DesktopWindowControl::orientation() const
{
    const QWindow* window = realWindow();
    // A square window, or none at all, counts as portrait.
    return window && window->width() > window->height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

void DesktopWindowControl::turnToPortrait()
{
    QWindow* window = realWindow();
    // A 1280x720 window becomes 720x1280, and a second call then finds it taller than wide and
    // leaves it.
    if (window && window->width() > window->height() && !window->windowStates().testFlag(Qt::WindowFullScreen)) {
        window->resize(window->height(), window->width());
    }
}

void DesktopWindowControl::setFramePacing(int framesPerSecond)
{
    if (m_pacer) {
        m_pacer(framesPerSecond);
    }
}

} // namespace lantern
