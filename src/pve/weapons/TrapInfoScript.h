/*
 * Holds the data one trap row shows in QML and the pointer it needs to open the detail panel. The
 * texts and the picture are constant properties without a change signal, so init has to run before
 * a view binds to them. Visibility is the one property that changes later.
 */
#pragma once

#include "pve/weapons/Records.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class GearPictures;
class TrapInfoPanelScript;

/// One row of the trap list: the trap's picture, name and description. A tap opens the trap's
/// detail panel.
class TrapInfoScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
public:
    TrapInfoScript(TrapInfoPanelScript* panel, QObject* parent = nullptr);

    void init(const TrapInformation& trap, const GearPictures& pictures);
    Q_INVOKABLE void clicked();
    void setVisible(bool on);

    [[nodiscard]] QString title() const { return m_trap.title; }
    [[nodiscard]] QString description() const { return m_trap.description; }
    [[nodiscard]] QString icon() const { return m_icon; }
    [[nodiscard]] bool visible() const { return m_visible; }
    [[nodiscard]] const TrapInformation& trap() const { return m_trap; }

Q_SIGNALS:
    void visibleChanged();

private:
    // Not owned; a null panel turns a tap into a no-op.
    TrapInfoPanelScript* m_panel;
    TrapInformation m_trap;
    QString m_icon;
    // Starts true, so a first setVisible(true) emits no signal.
    bool m_visible = true;
};

} // namespace lantern
