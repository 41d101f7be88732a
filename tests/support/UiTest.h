#pragma once

#include "support/QmlWarnings.h"
#include "support/TestEnv.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

namespace lantern::test {

/// A fixture with the real views offscreen: the app wired (through `wire`), its QML loaded and
/// the loading screen run until the main screen started. Any QML warning fails the test.
class UiTest : public LanternTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Wires the app before its views load; every subsystem by default.
    virtual void wire();

    std::unique_ptr<QmlWarnings> warnings;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

} // namespace lantern::test
