#pragma once

#include <QQmlApplicationEngine>
#include <memory>

namespace lantern {

class App;

/// Loads the QML views with the app's controllers in reach. Returns the engine; its root object
/// is the window, or none when loading failed.
std::unique_ptr<QQmlApplicationEngine> loadUi(App& app);

/// The URL of the main QML file.
QUrl mainQmlUrl();

} // namespace lantern
