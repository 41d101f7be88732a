#pragma once

#include "app/Panel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class PrefStore;
class WindowControl;

/// The app's three user settings, each a stored flag that is on by default: the portrait lock,
/// full-screen mode and the news refresh at start. The two screen settings are applied when the
/// main screen starts and whenever they are toggled; the news setting is read by the news feed
/// at its next start. Also the one place that says how fast the app's frames tick.
class SettingsScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings wiring makes it")
    Q_PROPERTY(bool orientLocked READ orientLocked NOTIFY togglesChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY togglesChanged)
    Q_PROPERTY(bool newsRefresh READ newsRefresh NOTIFY togglesChanged)
    Q_PROPERTY(int targetFrameRate READ targetFrameRate CONSTANT)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    static constexpr const char* orientKey = "ORIENT_LOCKED";
    static constexpr const char* fsKey = "FULL_SCREEN";
    static constexpr const char* newsKey = "AUTO_NEWS";
    /// The frame rate the whole app paces its frames at.
    static constexpr int kTargetFrameRate = 30;

    SettingsScript(PrefStore& prefs, WindowControl& window, Panel* tweener, QObject* parent = nullptr);

    /// When the main screen starts: frame pacing, orientation, full screen, toggles.
    void start();
    /// The settings menu entry: toggles from the stored values, then the panel opens.
    Q_INVOKABLE void refreshAndShow();

    Q_INVOKABLE void orientationToggled(bool value);
    Q_INVOKABLE void fsToggled(bool value);
    Q_INVOKABLE void newsToggled(bool value);

    /// True when `key` reads 1 (absent keys read 1).
    [[nodiscard]] Q_INVOKABLE bool isSettingEnabled(const QString& key) const;
    /// Stores 1 or 0 under `key`.
    Q_INVOKABLE void setSettingsEnabled(const QString& key, bool value);

    void updateOrientSettings();
    void updateFSSettings();
    void refreshUI();

    [[nodiscard]] bool orientLocked() const { return m_orientLocked; }
    [[nodiscard]] bool fullScreen() const { return m_fullScreen; }
    [[nodiscard]] bool newsRefresh() const { return m_newsRefresh; }
    [[nodiscard]] int targetFrameRate() const { return kTargetFrameRate; }
    [[nodiscard]] Panel* panel() const { return m_tweener; }

Q_SIGNALS:
    void togglesChanged();

private:
    PrefStore& m_prefs;
    WindowControl& m_window;
    QPointer<Panel> m_tweener;
    // What the three toggles show.
    bool m_orientLocked = true;
    bool m_fullScreen = true;
    bool m_newsRefresh = true;
};

} // namespace lantern
