#pragma once

#include "pve/weapons/Records.h"
#include "pve/weapons/WeaponBookScript.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class PrefStore;
class RarityPalette;

/// One collection-book page of the owned-weapon list: the page label and a row per weapon,
/// without the page line, since the group's title already says it.
class WeaponGroupScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QQmlListProperty<lantern::WeaponBookScript> rows READ rowsList CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(double width READ width CONSTANT)
public:
    static constexpr double kRowHeight = 120;
    /// The title's share of the height.
    static constexpr double baseSize = 120;
    static constexpr double kWidth = 1050;

    WeaponGroupScript(PrefStore& prefs, const RarityPalette& palette, QObject* parent = nullptr);

    /// Fills the group; returns its height, 120 per weapon plus the title.
    double init(const QString& title, const std::vector<const STWWeapon*>& weapons);
    /// Reads every row's flags again.
    void refreshFlags();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QList<WeaponBookScript*> rows() const { return m_rows; }
    [[nodiscard]] QQmlListProperty<WeaponBookScript> rowsList() { return { this, &m_rows }; }
    [[nodiscard]] double height() const { return m_height; }
    [[nodiscard]] double width() const { return kWidth; }

private:
    PrefStore& m_prefs;
    const RarityPalette& m_palette;
    QString m_title;
    QList<WeaponBookScript*> m_rows;
    double m_height = baseSize;
};

} // namespace lantern
