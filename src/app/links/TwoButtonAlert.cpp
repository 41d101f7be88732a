/*
 * Holds one question at a time: show opens it and replaces earlier texts, and choose closes it and
 * reports the button.
 */
#include "app/links/TwoButtonAlert.h"

namespace lantern {

void TwoButtonAlert::show(
    const QString& title, const QString& message, const QString& firstButton, const QString& secondButton)
{
    m_open = true;
    m_title = title;
    m_message = message;
    m_first = firstButton;
    m_second = secondButton;
    Q_EMIT changed();
}

void TwoButtonAlert::choose(int index)
{
    if (!m_open || index < 0 || index > 1) {
        return;
    }
    // Closed before the signals go out, so a handler may call show again and a second press is
    // ignored.
    m_open = false;
    Q_EMIT changed();
    Q_EMIT completed(index);
}

} // namespace lantern
