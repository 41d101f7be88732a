/*
 * Init sizes the content and builds a fixed set of views, then ReorderItemsByPos reassigns them to
 * rows as the scroll position changes. For each view, place moves the frame and tells the model's
 * users, while fill asks the owner for content. The per-view vectors share one index, the slot, so
 * they must grow and be cleared together. setPrefab and the spacing and buffer setters belong
 * before Init, which turns them into the layout.
 */
#include "app/widgets/ListManager.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("widgets");

} // namespace

ListManager::ListManager(QObject* parent)
    : QAbstractListModel(parent)
{
}

ListManager::~ListManager()
{
    clearViews();
}

void ListManager::setPrefab(double width, double height, PrefabFactory factory)
{
    m_prefabWidth = width;
    m_prefabHeight = height;
    m_prefab = std::move(factory);
}

void ListManager::setMaskHeight(double height)
{
    if (height == m_maskHeight) {
        return;
    }
    m_maskHeight = height;
    Q_EMIT maskHeightChanged();
    // A window that now fits a different number of rows needs a different number of views.
    if (m_initialised && m_prefabSize > 0 && int(std::ceil(m_maskHeight / m_prefabSize)) != m_numVisible) {
        Init(m_listUser, m_num);
    }
}

void ListManager::clearViews()
{
    for (QObject* view : m_listItems) {
        delete view;
    }
    m_listItems.clear();
    m_listItemRect.clear();
    m_listIdMap.clear();
    m_itemDict.clear();
    m_slotOf.clear();
}

void ListManager::Init(ListUserInterface* listUser, int Num)
{
    Log::debug(kCategory, QStringLiteral("ListManager Init"));
    beginResetModel();
    m_listUser = listUser;
    m_num = std::max(0, Num);
    // The old row views go only after the reset, so views still bound to them let them go first.
    const std::vector<QObject*> oldViews = std::move(m_listItems);
    // clearViews deletes whatever m_listItems holds, so it must be empty here; the old views live
    // on in oldViews until deleteLater.
    m_listItems = {};
    clearViews();
    m_lastIndexUsed = 0;
    m_lastFirstRow = 0;
    m_firstVisible = 0;

    m_prefabSize = m_prefabHeight + m_spacing;
    m_contentWidth = m_prefabWidth;
    m_contentHeight = m_prefabSize * m_num;
    m_containerHalfSize = m_contentHeight / 2;
    // A template without height fits no rows; the list then stays still.
    m_numVisible = m_prefabSize > 0 ? int(std::ceil(m_maskHeight / m_prefabSize)) : 0;
    m_startPos = m_prefabHeight / 2;
    // A 450 high window with rows of 100 shows five, so a buffer of two gives seven views; a list
    // of three rows gets three.
    const int numItems = std::min(m_num, m_numVisible + m_numBuffer);
    Log::debug(kCategory,
        QStringLiteral("Number of Items: ") + QString::number(m_num) + QStringLiteral(" NumItemsForListManager: ")
            + QString::number(numItems));

    m_listItems.reserve(size_t(numItems));
    for (int i = 0; i < numItems; ++i) {
        QObject* view = m_prefab ? m_prefab(this) : new QObject(this);
        // The factory must return an object, as it is used unchecked. Reparenting keeps ownership
        // here even if the factory ignored the parent it was given.
        if (view->parent() != this) {
            view->setParent(this);
        }
        m_slotOf.insert(view, i);
        m_listItems.push_back(view);
        m_listItemRect.emplace_back();
        m_listIdMap.push_back(i);
        // No row is -1, so the first fill of a new view is not skipped as already loaded.
        m_itemDict.emplace_back(-1, -1);
    }
    m_initialised = true;
    endResetModel();
    for (QObject* view : oldViews) {
        view->deleteLater();
    }

    // Placing waits until the reset has ended, because dataChanged needs indexes that are valid in
    // the new model.
    for (int i = 0; i < numItems; ++i) {
        place(i, i);
        fill(i, i, false);
    }
    Q_EMIT layoutChanged();
    Q_EMIT scrollToTopRequested();
}

void ListManager::place(int slot, int row)
{
    const QRectF frame(0, m_startPos + row * m_prefabSize - m_prefabHeight / 2, m_prefabWidth, m_prefabHeight);
    const size_t s = size_t(slot);
    if (m_listIdMap[s] == row && m_listItemRect[s] == frame) {
        return;
    }
    m_listIdMap[s] = row;
    m_listItemRect[s] = frame;
    const QModelIndex at = index(slot);
    Q_EMIT dataChanged(at, at, { RowYRole, RowIndexRole });
}

// Skips the owner when the view already holds this row, so scrolling by one row refills one view.
// New content for an unchanged row therefore does not show through here.
void ListManager::fill(int slot, int row, bool beforeFirstView)
{
    auto& [loaded, previous] = m_itemDict[size_t(slot)];
    if (loaded == row) {
        Log::debug(kCategory,
            (beforeFirstView ? QStringLiteral("Index already loaded for Prefab(r): ")
                             : QStringLiteral("Index already loaded for Prefab: "))
                + QString::number(row));
        return;
    }
    previous = loaded;
    loaded = row;
    if (m_listUser) {
        m_listUser->updatePrefab(row, m_listItems[size_t(slot)]);
    }
}

// Only the frame and row number change; the content stays, and an item that is not one of the
// views is ignored.
void ListManager::moveItemByIndex(QObject* item, int index)
{
    const auto it = m_slotOf.constFind(item);
    if (it != m_slotOf.cend()) {
        place(*it, index);
    }
}

void ListManager::ReorderItemsByPos(double normPos)
{
    const int numItems = int(m_listItems.size());
    if (m_numVisible == 0 || numItems == 0) {
        return;
    }
    // A list that bounces past its ends reports positions outside 0..1; the rows stay within the list.
    normPos = std::clamp(normPos, 0.0, 1.0);
    // With 20 rows, 5 visible and 7 views, position 0.5 gives ceil(7.5) = 8 as first. Two buffer
    // rows above make b = 6 and c = 6, so view 6 takes row 6 and views 0 to 5 take rows 7 to 12.
    // At the bottom b stops at 13, so the last view gets row 19. A list shorter than the window
    // gives b = 0.
    const int first = int(std::ceil((1.0 - normPos) * double(m_num - m_numVisible)));
    const int b = std::clamp(first - m_numBuffer, 0, std::max(0, m_num - numItems));
    const int c = b % numItems;
    m_firstVisible = std::max(0, first);
    // Comparing the first row rather than only its view also catches a jump by a whole multiple of
    // the view count, which leaves the first row in the same view but changes every row.
    if (b == m_lastFirstRow && c == m_lastIndexUsed) {
        return;
    }
    int row = b;
    for (int slot = c; slot < numItems; ++slot, ++row) {
        place(slot, row);
        fill(slot, row, false);
    }
    for (int slot = 0; slot < c; ++slot, ++row) {
        place(slot, row);
        fill(slot, row, true);
    }
    m_lastIndexUsed = c;
    m_lastFirstRow = b;
}

std::vector<int> ListManager::materialisedRows() const
{
    std::vector<int> rows = m_listIdMap;
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ListManager::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_listItems.size());
}

QVariant ListManager::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_listItems.size())) {
        return {};
    }
    const size_t s = size_t(index.row());
    switch (role) {
    case ViewRole:
        return QVariant::fromValue(m_listItems[s]);
    case RowYRole:
        return m_listItemRect[s].y();
    case RowIndexRole:
        return m_listIdMap[s];
    case RowHeightRole:
        return m_prefabHeight;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListManager::roleNames() const
{
    return { { ViewRole, "view" }, { RowYRole, "rowY" }, { RowIndexRole, "rowIndex" }, { RowHeightRole, "rowHeight" } };
}

} // namespace lantern
