#pragma once

#include <QString>

class QQuickItem;
class QQuickWindow;

namespace lantern::test {

/// Finds shown items of a real QML window by object name and taps them where the screen shows
/// them, as a player's finger would.
class QuickProbe {
public:
    explicit QuickProbe(QQuickWindow* window = nullptr)
        : m_window(window)
    {
    }
    void setWindow(QQuickWindow* window) { m_window = window; }
    [[nodiscard]] QQuickWindow* window() const { return m_window; }

    /// The first shown item of that name, looked for down the visual tree (hidden tabs hold items
    /// of the same names); null when none is shown.
    [[nodiscard]] QQuickItem* shown(const QString& name) const;
    /// True when the window's engine has nothing left to make. Views made by an asynchronous
    /// loader make their rows and delegates asynchronously too, a few per frame: until the last
    /// is made, rows keep arriving and moving the ones already shown (a slow build takes many
    /// frames for a long list).
    [[nodiscard]] bool made() const;
    /// Waits until everything is made, draws a frame (so a row whose text just changed has its
    /// new size), then clicks the item at `xFraction` of its width, halfway down. False when there
    /// is no item or no frame came.
    bool tap(QQuickItem* item, double xFraction = 0.5) const;

private:
    QQuickWindow* m_window;
};

} // namespace lantern::test
