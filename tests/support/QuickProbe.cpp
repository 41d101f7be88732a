/*
 * Searches the window's visual tree for a shown item and clicks it with a synthesized mouse event,
 * once incubation has finished and a fresh frame has been swapped.
 */
#include "support/QuickProbe.h"

#include "support/Spin.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace lantern::test {
namespace {

    QQuickItem* shownBelow(QQuickItem* item, const QString& name)
    {
        if (!item->isVisible()) {
            return nullptr;
        }
        // A match without width is passed over, but its children are still searched.
        if (item->objectName() == name && item->width() > 0) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = shownBelow(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

} // namespace

QQuickItem* QuickProbe::shown(const QString& name) const
{
    return m_window ? shownBelow(m_window->contentItem(), name) : nullptr;
}

bool QuickProbe::made() const
{
    const QQmlEngine* engine = m_window ? qmlEngine(m_window) : nullptr;
    const QQmlIncubationController* controller = engine ? engine->incubationController() : nullptr;
    return !controller || controller->incubatingObjectCount() == 0;
}

bool QuickProbe::tap(QQuickItem* item, double xFraction) const
{
    if (!item || !m_window) {
        return false;
    }
    // Waiting runs the event loop, which may delete the item; the guarded pointer then turns null.
    const QPointer<QQuickItem> target(item);
    if (!spinUntil([this] { return made(); }) || !target) {
        return false;
    }
    bool drawn = false;
    const auto connection = QObject::connect(m_window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    m_window->update();
    const bool framed = spinUntil([&] { return drawn; });
    // The lambda writes to a local variable, so it is disconnected before either return.
    QObject::disconnect(connection);
    if (!framed) {
        return false;
    }
    // Worked out only after the frame, when layout has settled: a 200 by 40 item with `xFraction`
    // 0.25 is clicked at (50, 20) of its own coordinates.
    const QPointF at = item->mapToScene(QPointF(item->width() * xFraction, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, at.toPoint());
    return true;
}

} // namespace lantern::test
