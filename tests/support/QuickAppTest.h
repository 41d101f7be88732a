#pragma once

#include "support/QmlWarnings.h"
#include "support/QuickProbe.h"
#include "support/TestEnv.h"

#include <QQmlApplicationEngine>
#include <memory>

class QQuickWindow;

namespace lantern::test {

/// A test of the real views offscreen: the wired app's QML loaded, the main screen started, a
/// probe to find and tap items. Any QML warning during the test fails it.
class QuickAppTest : public LanternTest {
protected:
    /// Loads the views of the app the test has wired, runs the loading screen and waits until the
    /// main screen has started. A failure is fatal (check `HasFatalFailure()`).
    void startUi();
    void TearDown() override;

    std::unique_ptr<QmlWarnings> warnings = std::make_unique<QmlWarnings>();
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    QuickProbe probe;
};

} // namespace lantern::test
