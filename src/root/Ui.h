#pragma once

#include <QQmlApplicationEngine>
#include <memory>

namespace lantern {

class App;

/// Loads the QML views with the app's controllers in reach, and prepares the main screen while
/// the loading screen waits. Returns the engine; its root object is the window, or none when
/// loading failed.
std::unique_ptr<QQmlApplicationEngine> loadUi(App& app);

/// The URL of the main QML file.
QUrl mainQmlUrl();
/// The URL of the main screen, which the window's loader loads once the loading screen's wait
/// has ended.
QUrl mainScreenUrl();

} // namespace lantern
