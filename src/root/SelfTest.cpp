/*
 * Opens and closes each registered panel in turn, driven by a repeating timer, and reports the
 * outcome as an exit code. Each tick of `poll` looks at the current phase: wait for the main
 * screen, wait for a panel to open, wait for it to close, then let late warnings arrive.
 * `openNext` moves between panels, and both a normal end and a failure go through `finish`.
 * Meanwhile a process-wide message handler gathers QML problems in a file-level list, which alone
 * decides between pass and fail.
 */
#include "root/SelfTest.h"

#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/PanelStackHandler.h"
#include "app/Shell.h"

#include <QByteArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

namespace lantern {
namespace {

    constexpr int kPollMs = 20;
    /// After the last panel closes, warnings from views torn down or still binding have this long
    /// to arrive.
    constexpr int kSettleMs = 300;

    // Kept at file level because a Qt message handler is a plain function with no object to reach;
    // runs in one process therefore share this list.
    QStringList g_problems;
    QtMessageHandler g_previous = nullptr;

    // Searches depth first, starting with `item` itself, and follows the visual children, not the
    // QObject ones. `item` must not be null.
    QQuickItem* namedBelow(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = namedBelow(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Keeps every warning or error the QML engine reports, and passes every message on.
    void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (SelfTest::isQmlProblem(type, context, message)) {
            g_problems << message;
        }
        if (g_previous) {
            g_previous(type, context, message);
        }
    }

} // namespace

bool SelfTest::isQmlProblem(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The category pointer may be null, and then only the message text can mark the message as
    // QML's.
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    const bool fromQml = message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml"))
        || category.startsWith("qt.qml") || category == "js";
    // The two harmless types are named one by one because QtInfoMsg has the highest value in the
    // enum, so a comparison by order would let it through. A console.log in a script is thus
    // ignored, a console.warn counted.
    return type != QtDebugMsg && type != QtInfoMsg && fromQml;
}

SelfTest::SelfTest(Shell& shell, QQuickWindow& window, QObject* parent)
    : QObject(parent)
    , m_shell(shell)
    , m_window(window)
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &SelfTest::poll);
}

SelfTest::~SelfTest()
{
    // Without a `start` there is no saved handler, and restoring would replace the one in use with
    // Qt's default.
    if (m_installed) {
        qInstallMessageHandler(g_previous);
    }
}

const QStringList& SelfTest::problems() const
{
    return g_problems;
}

void SelfTest::start()
{
    g_problems.clear();
    // Meant to happen once per object: `g_previous` has to be the handler from before `collect`,
    // because `collect` passes each message on to it.
    g_previous = qInstallMessageHandler(collect);
    m_installed = true;
    m_phase = Phase::WaitMain;
    m_waitedMs = 0;
    m_poll.start();
}

void SelfTest::poll()
{
    // Counts ticks and not clock time, so a busy event loop stretches the limits instead of using
    // them up. At 20 ms a tick, the 20,000 ms step limit is 1,000 ticks.
    m_waitedMs += kPollMs;
    const auto& entries = m_shell.registry().entries();
    switch (m_phase) {
    case Phase::WaitMain:
        if (m_shell.mainScreenHasStarted()) {
            openNext();
            return;
        }
        break;
    case Phase::Opening: {
        // A player closes a panel once its view shows; the view is made as the panel opens.
        const auto& entry = entries[m_next];
        if (entry.panel->isOpen() && viewMade(entry.name)) {
            ++m_opened;
            // Close the panel and whatever it opened on its own (a help dialog, say).
            while (m_shell.panels().depth() > 0) {
                m_shell.panels().backPressed();
            }
            m_phase = Phase::Closing;
            m_waitedMs = 0;
            return;
        }
        break;
    }
    case Phase::Closing: {
        const auto& entry = entries[m_next];
        // The index moves on only here, so a timeout while closing still names this panel, and the
        // next one does not open before this one is at rest.
        if (entry.panel->atRest() && !entry.panel->forward()) {
            ++m_next;
            openNext();
            return;
        }
        break;
    }
    case Phase::Settling:
        // With 20 ms ticks, the 300 ms are reached on the 15th tick. This phase returns before the
        // timeout check below.
        if (m_waitedMs >= kSettleMs) {
            finish();
        }
        return;
    }
    if (m_waitedMs >= kStepTimeoutMs) {
        // The bounds check matters while waiting for the main screen, when the registry may still
        // be empty.
        const QString panel = m_next < entries.size() ? entries[m_next].name : QString();
        fail(m_phase == Phase::WaitMain     ? QStringLiteral("the main screen did not start")
                : m_phase == Phase::Opening ? QStringLiteral("panel %1 did not open").arg(panel)
                                            : QStringLiteral("panel %1 did not close").arg(panel));
    }
}

void SelfTest::openNext()
{
    const auto& entries = m_shell.registry().entries();
    // Each step gets its own time limit, counted from here. With no panels left, or none
    // registered, the run goes straight to settling.
    m_waitedMs = 0;
    if (m_next >= entries.size()) {
        m_phase = Phase::Settling;
        return;
    }
    if (!m_shell.registry().openByName(entries[m_next].name)) {
        fail(QStringLiteral("panel %1 could not be opened").arg(entries[m_next].name));
        return;
    }
    m_phase = Phase::Opening;
}

bool SelfTest::viewMade(const QString& name) const
{
    // For a panel named Heroes this finds the item panelView_Heroes. Its "item" property stays
    // null until the view exists, and a missing property also reads as null.
    QQuickItem* place = namedBelow(m_window.contentItem(), QStringLiteral("panelView_") + name);
    return place && place->property("item").value<QObject*>() != nullptr;
}

void SelfTest::fail(const QString& why)
{
    // Recorded as a problem so that `finish` reports a failure even when QML was silent. The
    // remaining panels are not tried.
    g_problems << why;
    finish();
}

void SelfTest::finish()
{
    // Stopped before the signal goes out, so no further tick can act on a run that is over.
    m_poll.stop();
    for (const QString& problem : g_problems) {
        std::fprintf(stderr, "Self-test problem: %s\n", qPrintable(problem));
    }
    const bool passed = g_problems.isEmpty();
    std::printf("Self-test %s: %d panels opened and closed, %lld problems\n", passed ? "passed" : "failed", m_opened,
        static_cast<long long>(g_problems.size()));
    // Flushed before the signal, since a receiver may end the process on it.
    std::fflush(stdout);
    Q_EMIT finished(passed ? 0 : 1);
}

} // namespace lantern
