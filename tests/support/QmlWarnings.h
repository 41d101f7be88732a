#pragma once

#include <QStringList>
#include <QtGlobal>

namespace lantern::test {

/// Collects every warning or error that QML reports while it is alive, so a UI test can fail on
/// any of them.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    [[nodiscard]] const QStringList& problems() const;
    [[nodiscard]] QString text() const { return problems().join(QLatin1Char('\n')); }

private:
    QtMessageHandler m_previous;
};

} // namespace lantern::test
