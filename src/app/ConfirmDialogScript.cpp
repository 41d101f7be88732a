/*
 * Holds one pending question with its action and runs that action only through confirm(). Every
 * other way of closing the panel drops it, by way of the panel's forwardChanged signal.
 */
#include "app/ConfirmDialogScript.h"

namespace lantern {

ConfirmDialogScript::ConfirmDialogScript(Panel* panel, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
{
    // Closed any other way than by confirming: the question is dropped with its action.
    connect(m_panel, &Panel::forwardChanged, this, [this] {
        if (!m_panel->forward()) {
            m_action = nullptr;
        }
    });
}

void ConfirmDialogScript::ask(
    const QString& title, const QString& text, const QString& confirmText, std::function<void()> action)
{
    m_title = title;
    m_text = text;
    m_confirmText = confirmText;
    Q_EMIT contentChanged();
    m_panel->open();
    // Stored after open(), so a change signal sent while the panel opens cannot clear the new
    // action.
    m_action = std::move(action);
}

void ConfirmDialogScript::ask(const QString& title, const QString& text, const QString& confirmText, QJSValue action)
{
    // A value that is not a function is accepted; confirming then just closes the dialog.
    ask(title, text, confirmText, [action]() mutable {
        if (action.isCallable()) {
            action.call();
        }
    });
}

void ConfirmDialogScript::confirm()
{
    // The action is taken out first because closing the panel clears m_action. It runs after the
    // close, so it may ask a new question without that one being shut again.
    auto action = std::move(m_action);
    m_action = nullptr;
    m_panel->close();
    if (action) {
        action();
    }
}

void ConfirmDialogScript::cancel()
{
    m_action = nullptr;
    m_panel->close();
}

} // namespace lantern
