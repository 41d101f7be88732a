/*
 * Steps through its own copy of a list's texts and redraws the page for the current one. A
 * successful load, prev or next ends in updateCurrent, which sets the neighbour labels and then
 * the entry, and show sends the signals.
 */
#include "app/widgets/TitledTextViewControl.h"

#include "app/Panel.h"
#include "platform/Log.h"

namespace lantern {

TitledTextViewControl::TitledTextViewControl(Panel* tweener, QObject* parent)
    : QObject(parent)
    , m_tweener(tweener)
{
}

double TitledTextViewControl::contentHeightFor(const QString& body)
{
    // The division is between integers, so the height grows in whole steps: 449 characters give
    // 1200, 450 give 2400 and 900 give 3600.
    return double(body.size() / kCharsPerStep) * kHeightStep + kHeightStep;
}

void TitledTextViewControl::load(int index, const std::vector<TitledText>& texts)
{
    Log::debug(QStringLiteral("widgets"), QStringLiteral("Loading text:") + QString::number(index));
    // A bad index leaves the page's present entry as it is and does not open the panel.
    if (index < 0 || index >= int(texts.size())) {
        return;
    }
    m_index = index;
    m_texts = texts;
    updateCurrent();
    if (m_tweener) {
        m_tweener->open();
    }
}

void TitledTextViewControl::prev()
{
    if (m_index <= 0) {
        return;
    }
    --m_index;
    updateCurrent();
}

void TitledTextViewControl::next()
{
    // Stops at the last entry without wrapping round; an empty list also ends here, since 0 + 1 >=
    // 0.
    if (m_index + 1 >= int(m_texts.size())) {
        return;
    }
    ++m_index;
    updateCurrent();
}

void TitledTextViewControl::updateCurrent()
{
    if (m_index < 0 || m_index >= int(m_texts.size())) {
        return;
    }
    const TitledText& entry = m_texts[size_t(m_index)];
    // Must come before show, whose currentChanged also announces the neighbour titles and their
    // visibility.
    updateNeighbours();
    show(entry.title, entry.text, contentHeightFor(entry.text));
}

void TitledTextViewControl::show(const QString& title, const QString& text, double contentHeight)
{
    m_title = title;
    m_text = text;
    m_contentHeight = contentHeight;
    Q_EMIT currentChanged();
    Q_EMIT scrollToTop();
}

void TitledTextViewControl::updateNeighbours()
{
    const int last = int(m_texts.size()) - 1;
    m_prevVisible = m_index > 0;
    m_nextVisible = m_index < last;
    m_prevTitle = m_prevVisible ? m_texts[size_t(m_index - 1)].title : QString();
    m_nextTitle = m_nextVisible ? m_texts[size_t(m_index + 1)].title : QString();
}

} // namespace lantern
