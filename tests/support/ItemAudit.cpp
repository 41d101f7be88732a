/*
 * Walks a tree of QML items and reports, one line of text per finding, controls that assistive
 * technology cannot use and items or text that do not fit their place. Two recursive walks do the
 * work, one for each kind of finding; both append to a shared list and skip a hidden or released
 * item with all its children. The overflow walk also hands down the box and scroll area that bind
 * the children. An empty list means that nothing was found. Item types are told apart by class
 * name and read through properties, because Qt Quick keeps their C++ classes private.
 */
#include "support/ItemAudit.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

namespace lantern::test {
namespace {

    // Slack in scene units for fractional layout and text sizes: in a box 100 wide, content of
    // 101.4 passes and 102 is reported.
    constexpr double kTolerance = 1.5;

    bool isControl(const QQuickItem* item)
    {
        return item->inherits("QQuickMouseArea") || item->inherits("QQuickAbstractButton")
            || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") || item->inherits("QQuickComboBox")
            || item->inherits("QQuickSlider");
    }

    // A view that lets a delegate go (a model reset, a menu switched) invalidates the delegate's
    // QML context at once but deletes its items only later; until then they hang in the tree,
    // still "visible", though the view no longer draws them. They are not part of what the
    // player sees, and their context has no engine left to look attached properties up with.
    bool released(const QQuickItem* item)
    {
        // An item without a context, such as one made in C++, does not count as released.
        const QQmlContext* context = qmlContext(item);
        return context && !context->isValid();
    }

    QVariant attached(QQuickItem* item, const char* name)
    {
        QQmlContext* context = qmlContext(item);
        if (!context || !context->isValid()) {
            return {};
        }
        // The name is resolved through the imports of the item's context. If that fails, the
        // result is an invalid variant, which reads as false, so the item is not taken as ignored.
        const QQmlProperty property(item, QStringLiteral("Accessible.") + QLatin1String(name), context);
        return property.isValid() ? property.read() : QVariant();
    }

    double effectiveOpacity(const QQuickItem* item)
    {
        // `opacity()` gives only the item's own value, so the ancestors' are multiplied in: 0.5
        // inside 0.5 is drawn at 0.25.
        double opacity = 1;
        for (const QQuickItem* at = item; at; at = at->parentItem()) {
            opacity *= at->opacity();
        }
        return opacity;
    }

    // The item carries a role, a name and a way to press it.
    bool named(QQuickItem* item)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
        if (!face) {
            return false;
        }
        const auto role = face->role();
        // Client and Pane are generic roles that do not tell what the control is, so they count as
        // none.
        if (role == QAccessible::NoRole || role == QAccessible::Client || role == QAccessible::Pane) {
            return false;
        }
        if (face->text(QAccessible::Name).trimmed().isEmpty()) {
            return false;
        }
        // Text fields are used by typing, so they need no press action.
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
            return true;
        }
        QAccessibleActionInterface* actions = face->actionInterface();
        return actions && !actions->actionNames().isEmpty();
    }

    void collectUnnamed(QQuickItem* item, QStringList& out)
    {
        // Returning here leaves out the whole subtree, not just this item.
        if (!item->isVisible() || !item->isEnabled() || released(item) || attached(item, "ignored").toBool()) {
            return;
        }
        if (isControl(item)) {
            const bool mouseArea = item->inherits("QQuickMouseArea");
            // A mouse area may leave its role and name to the item it sits in. Only the direct
            // parent is asked, not ancestors further up.
            const bool ok = named(item) || (mouseArea && item->parentItem() && named(item->parentItem()));
            if (!ok) {
                out << QStringLiteral("no accessible role, name or action: ") + ItemAudit::describe(item);
            } else if (effectiveOpacity(item) < 0.01) {
                out << QStringLiteral("transparent but exposed: ") + ItemAudit::describe(item);
            }
        }
        for (QQuickItem* child : item->childItems()) {
            collectUnnamed(child, out);
        }
    }

    // Passed by value down the walk, so a change made for one subtree does not reach its siblings.
    struct Scope {
        QRectF box; // scene rectangle the item must stay in
        QQuickItem* flickable = nullptr; // the nearest scroll area around it
    };

    QQuickItem* flickableOf(QQuickItem* contentItem)
    {
        QQuickItem* parent = contentItem->parentItem();
        // Other children of a scroll area, such as scroll bars, do not move with the content, so
        // only the content item itself counts.
        if (parent && parent->inherits("QQuickFlickable")
            && parent->property("contentItem").value<QQuickItem*>() == contentItem) {
            return parent;
        }
        return nullptr;
    }

    void checkText(QQuickItem* item, QStringList& out)
    {
        const double contentWidth = item->property("contentWidth").toDouble();
        const double contentHeight = item->property("contentHeight").toDouble();
        // Text.ElideNone is 3; the other modes elide.
        const bool elides = item->property("elide").toInt() != 3;
        const bool truncated = item->property("truncated").toBool();
        // The branches exclude each other, so a text gives at most one finding. Height is forgiven
        // only if the text was really elided; a cut through a line limit without eliding is
        // reported here.
        if (truncated && !elides) {
            out << QStringLiteral("text cut without eliding: ") + ItemAudit::describe(item);
        } else if (contentWidth > item->width() + kTolerance) {
            out << QStringLiteral("text wider than its box (%1 > %2): ").arg(contentWidth).arg(item->width())
                    + ItemAudit::describe(item);
        } else if (contentHeight > item->height() + kTolerance && !(elides && truncated)) {
            out << QStringLiteral("text higher than its box (%1 > %2): ").arg(contentHeight).arg(item->height())
                    + ItemAudit::describe(item);
        }
    }

    void collectOverflow(QQuickItem* item, Scope scope, QStringList& out)
    {
        if (!item->isVisible() || released(item) || effectiveOpacity(item) < 0.01) {
            return;
        }
        // A scroll area's content belongs to that area.
        if (QQuickItem* f = flickableOf(item)) {
            // Set anew at each content item, so within nested scroll areas the innermost one
            // counts.
            scope.flickable = f;
        }
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Items without a size are not measured themselves, but their children are still checked
        // against the same scope.
        const bool sized = item->width() > 0 && item->height() > 0;
        if (sized) {
            if (!scope.flickable) {
                if (!scope.box.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(rect)) {
                    out << QStringLiteral("outside its box and not in a scroll area: ") + ItemAudit::describe(item);
                }
            } else {
                // Within a scroll area: as wide as the area's view (nothing scrolls sideways) and
                // within what it scrolls to.
                QQuickItem* f = scope.flickable;
                const QRectF view = f->mapRectToScene(QRectF(0, 0, f->width(), f->height()));
                // An area whose content is wider than itself scrolls sideways, so its items may
                // lie beyond its left and right edges.
                const bool sideways = f->property("contentWidth").toDouble() > f->width() + kTolerance;
                if (!sideways && (rect.left() < view.left() - kTolerance || rect.right() > view.right() + kTolerance)) {
                    out << QStringLiteral("wider than its scroll area (%1..%2 outside %3..%4): ")
                                .arg(rect.left())
                                .arg(rect.right())
                                .arg(view.left())
                                .arg(view.right())
                            + ItemAudit::describe(item);
                }
                // Item views are left out because their content height is an estimate from the
                // delegates made so far.
                if (!f->inherits("QQuickItemView")) {
                    auto* content = f->property("contentItem").value<QQuickItem*>();
                    // Mapping into the content item takes out the scroll position, so the result
                    // does not depend on how far the area is scrolled.
                    const QRectF inContent = content->mapRectFromScene(rect);
                    // Content may be shorter than the view: with a content height of 200 in an
                    // area 500 high, an item ending at 450 is still fine.
                    const double end = std::max(f->property("contentHeight").toDouble(), f->height());
                    if (inContent.bottom() > end + kTolerance || inContent.top() < -kTolerance) {
                        out << QStringLiteral("past the end of its scroll area: ") + ItemAudit::describe(item);
                    }
                }
            }
        }
        if (item->inherits("QQuickText")) {
            checkText(item, out);
        }
        Scope inner = scope;
        // A clipping item becomes the box for its children, and scrolling the outer area cannot
        // reveal what it cuts off. Outside a scroll area the box is narrowed to the visible part:
        // 300..400 within 0..360 leaves 300..360. Inside one the full rectangle is kept, since the
        // item may just be scrolled out of view.
        if (item->clip() && sized && !item->inherits("QQuickFlickable") && !flickableOf(item)) {
            inner.box = rect.intersected(scope.flickable ? rect : scope.box);
            inner.flickable = nullptr;
        }
        for (QQuickItem* child : item->childItems()) {
            collectOverflow(child, inner, out);
        }
    }

} // namespace

QStringList ItemAudit::unnamedControls(QQuickItem* root)
{
    QStringList out;
    collectUnnamed(root, out);
    return out;
}

QStringList ItemAudit::overflowing(QQuickItem* root, const QRectF& window)
{
    QStringList out;
    collectOverflow(root, Scope { window, nullptr }, out);
    return out;
}

// Depth first, parents before children, so the outermost match on a branch wins. `panel` must not
// be null: an item without a `panelState` property reads as null and would match at once.
QQuickItem* ItemAudit::viewOf(QQuickItem* root, const QObject* panel)
{
    if (root->property("panelState").value<QObject*>() == panel) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = viewOf(child, panel)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* ItemAudit::named(QQuickItem* root, const QString& name)
{
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = named(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QString ItemAudit::describe(const QQuickItem* item)
{
    QString type = QString::fromLatin1(item->metaObject()->className());
    // Types defined in QML get a generated suffix, which is cut off: Card_QMLTYPE_12 becomes Card.
    type = type.section(QLatin1String("_QML"), 0, 0);
    QStringList parts { type };
    if (!item->objectName().isEmpty()) {
        parts << QLatin1Char('"') + item->objectName() + QLatin1Char('"');
    }
    const QString text = item->property("text").toString();
    if (!text.isEmpty()) {
        parts << QLatin1Char('\'') + text.left(60) + QLatin1Char('\'');
    }
    // The nearest named ancestor tells where it is.
    for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
        if (!at->objectName().isEmpty()) {
            parts << QStringLiteral("in \"%1\"").arg(at->objectName());
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace lantern::test
