#pragma once

#include <QRectF>
#include <QStringList>

class QObject;
class QQuickItem;

namespace lantern::test {

/// Checks a shown tree of QML items the way a player and a screen reader meet it.
class ItemAudit {
public:
    /// Every control under `root` that can be used (visible, enabled, not ignored by assistive
    /// technology) but has no accessible role, name or press action, or is exposed while drawn
    /// fully transparent. A mouse area counts as named when the item it belongs to (its parent)
    /// carries the role and name.
    [[nodiscard]] static QStringList unnamedControls(QQuickItem* root);

    /// Every shown item under `root` that the player cannot see whole within `window` (scene
    /// coordinates): outside the window or its clipping box and not in a scroll area, wider than
    /// its scroll area, past the end of what its scroll area scrolls to, or a text whose painted
    /// size exceeds its box without eliding.
    [[nodiscard]] static QStringList overflowing(QQuickItem* root, const QRectF& window);

    /// The outermost item under `root` whose `panelState` is `panel`: the view that shows it.
    [[nodiscard]] static QQuickItem* viewOf(QQuickItem* root, const QObject* panel);
    /// The first item under `root` (depth first, shown or not) with that object name.
    [[nodiscard]] static QQuickItem* named(QQuickItem* root, const QString& name);

    /// A short description of an item for failure messages: its type, object name and text.
    [[nodiscard]] static QString describe(const QQuickItem* item);
};

} // namespace lantern::test
