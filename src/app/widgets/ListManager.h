#pragma once

#include "app/widgets/ListUserInterface.h"

#include <QAbstractListModel>
#include <QHash>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lantern {

/// A list that shows any number of rows with a handful of row views: it creates only as many
/// views as fit in its window plus a small buffer, and as the list scrolls it moves each view to
/// the row it now stands for and asks the owner to refill it only when that row changed. Row r
/// always lives in view r modulo the number of views.
///
/// The view layer is a Flickable over the content (`contentWidth` × `contentHeight`) with one
/// delegate per row view of this model (roles "view", "rowY", "rowIndex", "rowHeight"); it reports its height
/// as `maskHeight` and calls `ReorderItemsByPos` with its normalized scroll position when it
/// scrolls. Positions are layout units from the content's top edge, downwards.
class ListManager : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its owner makes the list")
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY layoutChanged)
    Q_PROPERTY(double prefabHeight READ prefabHeight NOTIFY layoutChanged)
    Q_PROPERTY(double maskHeight READ maskHeight WRITE setMaskHeight NOTIFY maskHeightChanged)
    Q_PROPERTY(int numItems READ numItems NOTIFY layoutChanged)
    Q_PROPERTY(int numVisible READ numVisible NOTIFY layoutChanged)
public:
    /// Makes one row view; the manager owns it (as its Qt parent).
    using PrefabFactory = std::function<QObject*(QObject* parent)>;
    enum Role { ViewRole = Qt::UserRole + 1, RowYRole, RowIndexRole, RowHeightRole };

    explicit ListManager(QObject* parent = nullptr);
    ~ListManager() override;

    /// The row template: its size and how to make a view of it.
    void setPrefab(double width, double height, PrefabFactory factory);
    /// The gap between rows.
    void setSpacing(double spacing) { m_spacing = spacing; }
    /// Extra views beyond those that fit in the window.
    void setNumBuffer(int n) { m_numBuffer = n; }
    /// The visible window's height; a change that alters how many rows fit lays the list out anew.
    void setMaskHeight(double height);

    /// Lays the list out for `Num` rows of `listUser`, creates the row views, fills them with the
    /// first rows and scrolls to the top.
    void Init(ListUserInterface* listUser, int Num);
    /// Brings the row views to the rows around the scroll position `normPos` (1 at the top, 0 at
    /// the bottom of the list).
    Q_INVOKABLE void ReorderItemsByPos(double normPos);
    /// Records that `item` stands for row `index` and places it there.
    void moveItemByIndex(QObject* item, int index);

    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] double contentWidth() const { return m_contentWidth; }
    [[nodiscard]] double prefabHeight() const { return m_prefabHeight; }
    [[nodiscard]] double maskHeight() const { return m_maskHeight; }
    [[nodiscard]] int numItems() const { return int(m_listItems.size()); }
    [[nodiscard]] int numVisible() const { return m_numVisible; }
    [[nodiscard]] int numRows() const { return m_num; }
    [[nodiscard]] double prefabSize() const { return m_prefabSize; }
    /// The row whose place the last re-layout put at the top of the window.
    [[nodiscard]] int firstVisibleRow() const { return m_firstVisible; }
    /// The view that held the first materialised row at the last re-layout.
    [[nodiscard]] int lastIndexUsed() const { return m_lastIndexUsed; }
    [[nodiscard]] Q_INVOKABLE QObject* viewAt(int slot) const { return m_listItems.at(size_t(slot)); }
    /// The row the view in `slot` stands for, and the frame it is placed at.
    [[nodiscard]] int rowOfView(int slot) const { return m_listIdMap.at(size_t(slot)); }
    [[nodiscard]] QRectF frameOfView(int slot) const { return m_listItemRect.at(size_t(slot)); }
    /// The rows that the views stand for, in ascending order.
    [[nodiscard]] std::vector<int> materialisedRows() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void layoutChanged();
    void maskHeightChanged();
    /// The content goes back to the top (the view moves its scroll position there).
    void scrollToTopRequested();

private:
    void clearViews();
    void place(int slot, int row);
    void fill(int slot, int row, bool beforeFirstView);

    // Settings.
    double m_prefabWidth = 0;
    double m_prefabHeight = 0;
    PrefabFactory m_prefab;
    double m_spacing = 0;
    int m_numBuffer = 2;
    double m_maskHeight = 0;

    // Layout state.
    ListUserInterface* m_listUser = nullptr;
    int m_num = 1;
    int m_numVisible = 0;
    double m_prefabSize = 0;
    double m_contentHeight = 0;
    double m_contentWidth = 0;
    double m_containerHalfSize = 0;
    double m_startPos = 0; // centre of row 0, from the content's top edge
    int m_lastIndexUsed = 0;
    int m_lastFirstRow = 0;
    int m_firstVisible = 0;
    bool m_initialised = false;

    std::vector<QObject*> m_listItems; // the row views, in creation order
    std::vector<QRectF> m_listItemRect; // their frames
    std::vector<int> m_listIdMap; // view -> row it stands for
    std::vector<std::pair<int, int>> m_itemDict; // view -> (row it was filled with, row before that)
    QHash<QObject*, int> m_slotOf;
};

} // namespace lantern
