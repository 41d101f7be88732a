/*
 * Puts a process-wide Qt message handler in place that keeps the messages `SelfTest` counts as QML
 * problems in a list shared by the whole file; the destructor puts back the handler it replaced.
 */
#include "support/QmlWarnings.h"

#include "root/SelfTest.h"

namespace lantern::test {
namespace {

    QStringList g_problems;
    QtMessageHandler g_previous = nullptr;

    void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (SelfTest::isQmlProblem(type, context, message)) {
            g_problems << message;
        }
        // While this handler is installed, messages reach the earlier one only if the variable is
        // set.
        if (g_previous && qEnvironmentVariableIsSet("LANTERN_TEST_ECHO")) {
            g_previous(type, context, message);
        }
    }

} // namespace

QmlWarnings::QmlWarnings()
{
    g_problems.clear();
    m_previous = qInstallMessageHandler(capture);
    g_previous = m_previous;
}

QmlWarnings::~QmlWarnings()
{
    qInstallMessageHandler(m_previous);
}

const QStringList& QmlWarnings::problems() const
{
    return g_problems;
}

} // namespace lantern::test
