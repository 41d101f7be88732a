#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>

class QQmlEngine;
class QQuickWindow;

namespace lantern {

class LayoutMetrics;

/// Does, while the loading screen waits, what the main screen would otherwise pay for when the
/// wait ends: its views (and the controls style they import) are compiled on the engine's loader
/// thread, so that the loading screen's loader finds them ready; the TLS backend is loaded on a
/// worker thread, so that the first secure request does not load it on the UI thread; and the
/// faces of the type scale are resolved, so that the menu's first layout finds them. It starts
/// once the loading screen's first frame is out, so that frame waits for none of it.
class MainScreenPreparation : public QObject {
    Q_OBJECT
public:
    /// Prepares `mainScreen` (the address the loading screen's loader loads) on `engine` for
    /// `window`, which owns the preparation: the engine deletes its windows before it goes itself,
    /// so a compile still running never outlives the engine.
    MainScreenPreparation(QQmlEngine& engine, QQuickWindow& window, const LayoutMetrics& metrics, QUrl mainScreen);

    /// Starts after the next frame the window shows.
    void startAfterFirstFrame();
    /// Starts now.
    void start();

    /// The main screen's component while it is compiled and after; none before `start`.
    [[nodiscard]] QQmlComponent* mainScreen() const { return m_component; }

private:
    void prepareFonts();

    QQmlEngine& m_engine;
    QQuickWindow& m_window;
    const LayoutMetrics& m_metrics;
    QUrl m_url;
    QPointer<QQmlComponent> m_component;
    bool m_started = false;
};

} // namespace lantern
