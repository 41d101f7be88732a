#pragma once

#include "app/Panel.h"
#include "pvp/map/PvPPickerCells.h"
#include "pvp/map/Records.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class PvPArt;
class PvPItemListScript;

/// The item picker of the item pager: every item as a picture; a tap shows that item.
class PvPPickItemDialogScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(lantern::PvPPickerCells* cells READ cellsObject CONSTANT)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    PvPPickItemDialogScript(PvPArt& art, Scheduler& scheduler, Panel* panel, QObject* parent = nullptr);

    void init(const std::vector<PvPItem>& items, PvPItemListScript* caller);
    void show();
    /// A cell was tapped: the pager shows the item and the picker closes.
    void itemChosen(const PvPItem& item);

    [[nodiscard]] PvPPickerCells& cells() { return m_cells; }
    [[nodiscard]] Panel* panel() const;

private:
    [[nodiscard]] PvPPickerCells* cellsObject() { return &m_cells; }

    PvPPickerCells m_cells;
    QPointer<Panel> m_panel;
    QPointer<PvPItemListScript> m_caller;
};

} // namespace lantern
