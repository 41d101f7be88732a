#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QQuickItem;
class QQuickWindow;

namespace lantern {

class Shell;

/// The app checking itself as it starts for real: once the main screen is up, every registered
/// panel is opened in turn (so its view is made) and closed again, while every warning the QML
/// engine reports is collected. It ends with exit code 0 when every panel opened and closed and
/// QML reported nothing, and 1 otherwise, listing what went wrong on the standard error.
class SelfTest : public QObject {
    Q_OBJECT
public:
    /// A step that takes longer than this fails the run.
    static constexpr int kStepTimeoutMs = 20'000;

    /// Every QML warning or error counts as a problem: anything from a QML file, the QML
    /// engine's categories or a script's console.
    [[nodiscard]] static bool isQmlProblem(QtMsgType type, const QMessageLogContext& context, const QString& message);

    /// Checks the panels of `shell`, whose views `window` shows.
    SelfTest(Shell& shell, QQuickWindow& window, QObject* parent = nullptr);
    ~SelfTest() override;

    /// Starts collecting warnings and waiting for the main screen.
    void start();

    [[nodiscard]] const QStringList& problems() const;

Q_SIGNALS:
    /// The run is over; `exitCode` is 0 when it passed.
    void finished(int exitCode);

private:
    enum class Phase { WaitMain, Opening, Closing, Settling };

    void poll();
    void openNext();
    void fail(const QString& why);
    void finish();
    /// Whether the view of the panel `name` has been made in its place on the main screen.
    [[nodiscard]] bool viewMade(const QString& name) const;

    Shell& m_shell;
    QQuickWindow& m_window;
    QTimer m_poll;
    Phase m_phase = Phase::WaitMain;
    size_t m_next = 0;
    int m_waitedMs = 0;
    int m_opened = 0;
    bool m_installed = false;
};

} // namespace lantern
