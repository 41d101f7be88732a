#pragma once

#include <functional>

class QWindow;

namespace lantern {

/// The screen settings the app applies: full-screen mode, which orientations the screen may turn
/// to, and the frame pacing. The phone form hides the system bars and drives the screen's
/// rotation; the desktop form is `DesktopWindowControl`; tests record the calls.
class WindowControl {
public:
    enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

    virtual ~WindowControl() = default;

    virtual void setFullScreen(bool on) = 0;
    /// Whether the screen may turn by itself to either landscape direction.
    virtual void setLandscapeAllowed(bool allowed) = 0;
    [[nodiscard]] virtual Orientation orientation() const = 0;
    /// Turns the screen to portrait now.
    virtual void turnToPortrait() = 0;
    /// Frames per second the app's frame tick aims at, with the display's vertical sync off.
    virtual void setFramePacing(int framesPerSecond) = 0;
};

/// The desktop form. A desktop window does not rotate, so the orientation lock keeps the window
/// in its portrait shape: a window that is wider than tall counts as landscape-left and turning
/// it to portrait swaps its width and height. Full screen is the window's full-screen state.
/// Both act only on a real window: with no window yet, or on the offscreen and minimal
/// platforms (tests, screenshots), nothing changes. Frame pacing goes to `pacer`, which restarts
/// the app's frame tick at the rate.
class DesktopWindowControl final : public WindowControl {
public:
    using Pacer = std::function<void(int framesPerSecond)>;

    explicit DesktopWindowControl(Pacer pacer = {})
        : m_pacer(std::move(pacer))
    {
    }

    void setFullScreen(bool on) override;
    void setLandscapeAllowed(bool allowed) override { m_landscapeAllowed = allowed; }
    [[nodiscard]] Orientation orientation() const override;
    void turnToPortrait() override;
    void setFramePacing(int framesPerSecond) override;

    [[nodiscard]] bool landscapeAllowed() const { return m_landscapeAllowed; }
    /// The app's window when it is a real one on screen; none otherwise.
    [[nodiscard]] static QWindow* realWindow();

private:
    Pacer m_pacer;
    bool m_landscapeAllowed = false;
};

} // namespace lantern
