#pragma once

#include "pve/weapons/Records.h"
#include "pve/weapons/WeaponBookScript.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class Device;
class Panel;
class PrefStore;
class RarityPalette;

/// The small weapon list: any list of weapons under a title (the collection-book summary's
/// missing weapons), one row per weapon that can be booked, each with its page line.
class MyWeaponsMiniListScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QString title READ title NOTIFY rowsChanged)
    Q_PROPERTY(QQmlListProperty<lantern::WeaponBookScript> rows READ rowsList NOTIFY rowsChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY rowsChanged)
public:
    static constexpr double kRowHeight = 140;
    static constexpr double kPadding = 110;
    static constexpr const char* kNothingToShow = "Nothing to show";

    MyWeaponsMiniListScript(
        PrefStore& prefs, const RarityPalette& palette, Device& device, Panel* panel, QObject* parent = nullptr);

    /// Shows `weapons` under `titleStr` and opens the list; an empty list only says "Nothing to
    /// show" and leaves the current screen.
    void initWithSubList(const std::vector<const STWWeapon*>& weapons, const QString& titleStr);
    void initWithSubList(const std::vector<STWWeapon>& weapons, const QString& titleStr);
    /// Reads every row's ticks again.
    void refreshFlags();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QList<WeaponBookScript*> rows() const { return m_rows; }
    [[nodiscard]] QQmlListProperty<WeaponBookScript> rowsList() { return { this, &m_rows }; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }

Q_SIGNALS:
    void rowsChanged();
    void scrollToTop();

private:
    PrefStore& m_prefs;
    const RarityPalette& m_palette;
    Device& m_device;
    QPointer<Panel> m_panel;
    QString m_title;
    QList<WeaponBookScript*> m_rows;
    double m_contentHeight = kPadding;
};

} // namespace lantern
