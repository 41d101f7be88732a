#pragma once

#include "pve/weapons/Records.h"
#include "pve/weapons/TrapInfoScript.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class GearPictures;
class Panel;
class TrapInfoPanelScript;

/// The trap list: every trap with picture, name and description, narrowed by the type picker to
/// wall, ceiling or floor traps. Built on the first opening after each catalogue load.
class TrapListScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QQmlListProperty<lantern::TrapInfoScript> rows READ rowsList NOTIFY rowsChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY rowsChanged)
    Q_PROPERTY(QStringList typeOptions READ typeOptions CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY rowsChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY rowsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY rowsChanged)
public:
    static constexpr double kRowHeight = 430;

    TrapListScript(
        const GearPictures& pictures, TrapInfoPanelScript& infoPanel, Panel* panel, QObject* parent = nullptr);

    /// The data store's hand-over of "traps": kept; the rows are rebuilt at the next opening.
    void initList(std::vector<TrapInformation> traps);
    /// The menu button: builds the rows when needed, then opens the list.
    Q_INVOKABLE void loadAndShow();
    /// The type picker moved to entry `entry` (0 all, 1 wall, 2 ceiling, 3 floor).
    Q_INVOKABLE void typeChanged(int entry);

    [[nodiscard]] QList<TrapInfoScript*> rows() const { return m_rows; }
    [[nodiscard]] QQmlListProperty<TrapInfoScript> rowsList() { return { this, &m_rows }; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] QStringList typeOptions() const;
    [[nodiscard]] int typeIndex() const { return m_typeIndex; }
    [[nodiscard]] int visibleCount() const { return m_visibleCount; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] const std::vector<TrapInformation>& traps() const { return m_traps; }

Q_SIGNALS:
    void rowsChanged();
    void scrollToTop();

private:
    void load();
    void filterTraps();

    const GearPictures& m_pictures;
    TrapInfoPanelScript& m_infoPanel;
    QPointer<Panel> m_panel;
    std::vector<TrapInformation> m_traps;
    QList<TrapInfoScript*> m_rows;
    QList<TrapInfoScript*> m_wallTraps;
    QList<TrapInfoScript*> m_ceilingTraps;
    QList<TrapInfoScript*> m_floorTraps;
    int m_typeIndex = 0;
    int m_visibleCount = 0;
    double m_contentHeight = 0;
    bool m_loaded = false;
};

} // namespace lantern
