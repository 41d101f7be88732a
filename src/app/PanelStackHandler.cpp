/*
 * Keeps the opened panels in order for back navigation and sets which of them can be seen and
 * touched. A panel reports through onAnimationStart() when a transition begins and onForward()
 * when it rests open, so it joins the stack only once fully open and leaves it as soon as it
 * starts closing from the top. No-back panels are ignored by both.
 */
#include "app/PanelStackHandler.h"

#include "app/Panel.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("panels");
}

PanelStackHandler::PanelStackHandler(Device* device, QObject* parent)
    : QObject(parent)
    , m_device(device)
{
}

QList<Panel*> PanelStackHandler::stack() const
{
    QList<Panel*> out;
    for (const auto& p : m_stack) {
        out.append(p.data());
    }
    return out;
}

Panel* PanelStackHandler::top() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.back().data();
}

void PanelStackHandler::onForward(Panel* panel)
{
    if (panel->isNoBack()) {
        return;
    }
    const bool dialog = panel->isDialog();
    Log::debug(kCat, QStringLiteral("Forward: ") + panel->name());
    if (m_stack.contains(panel)) {
        Log::debug(kCat, QStringLiteral("Error, can't exist twice in stack"));
    } else {
        m_stack.append(panel);
        Q_EMIT depthChanged();
    }
    // A dialog does not trigger hiding, so the panels beneath it stay as they were.
    if (m_stack.size() > hideStackLimit && !dialog) {
        hidePanels();
    }
}

void PanelStackHandler::onAnimationStart(Panel* panel)
{
    // A panel opening for the first time is not stacked yet and returns here; for a stacked one
    // the start is taken as a closing.
    if (panel->isNoBack() || !m_stack.contains(panel)) {
        return;
    }
    // Only the top is popped. A panel closing further down stays stacked until it is the top one.
    if (top() == panel) {
        m_stack.removeLast();
        Q_EMIT depthChanged();
        Log::debug(kCat, QStringLiteral("Backward: ") + panel->name() + QStringLiteral(" popped"));
    } else {
        Log::debug(kCat, QStringLiteral("Backward: ") + panel->name());
    }
    showPanels();
}

void PanelStackHandler::backPressed()
{
    if (!m_stack.isEmpty()) {
        // Taken off before close(), because close() calls back into onAnimationStart(), which then
        // no longer finds the panel and cannot pop it a second time. That early return is also why
        // showPanels() is called here.
        Panel* panel = m_stack.takeLast().data();
        Q_EMIT depthChanged();
        // A panel beneath the top may already have been closed while it stayed stacked; back
        // must not play its transition forward again and reopen it.
        if (panel) {
            panel->close();
        }
        showPanels();
        return;
    }
    if (m_device) {
        m_device->leaveApp();
    }
}

void PanelStackHandler::hidePanels()
{
    Log::debug(kCat, QStringLiteral("Hiding Panels"));
    for (qsizetype fromTop = 0; fromTop < m_stack.size(); ++fromTop) {
        if (fromTop < hideStackLimit) {
            continue;
        }
        // Counted from the top: with a limit of 2 and three panels, only fromTop 2 is reached,
        // which is index 0, the bottom one.
        if (Panel* panel = m_stack.at(m_stack.size() - 1 - fromTop)) {
            panel->setOpacity(0.0);
            panel->setTouchable(false);
        }
    }
    if (!m_stack.isEmpty()) {
        setMainMenuEnabled(false);
    }
}

void PanelStackHandler::showPanels()
{
    if (m_stack.isEmpty()) {
        setMainMenuEnabled(true);
        return;
    }
    if (Panel* topPanel = top()) {
        topPanel->setOpacity(1.0);
        topPanel->setTouchable(true);
    }
    if (m_stack.size() > 1 && showNextTop) {
        if (Panel* second = m_stack.at(m_stack.size() - 2)) {
            // Only the opacity is restored; a hidden panel becomes touchable again once it is the
            // top.
            second->setOpacity(1.0);
        }
    }
}

void PanelStackHandler::setMainMenuEnabled(bool on)
{
    if (m_mainMenuEnabled != on) {
        m_mainMenuEnabled = on;
        Q_EMIT mainMenuEnabledChanged();
    }
}

} // namespace lantern
