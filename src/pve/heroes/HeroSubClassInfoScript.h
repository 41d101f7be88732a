#pragma once

#include "pve/heroes/CBStatusBarScript.h"
#include "pve/heroes/HeroCardScript.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// A hero row: the hero's name and portrait (the card's title and icon), its perk with the
/// perk's icon, the icons of its first three abilities, its team perk when it has one, and its
/// status strip below. A tap opens the hero's detail panel.
class HeroSubClassInfoScript : public lantern::HeroCardScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A hero list makes its rows")
    Q_PROPERTY(QString perkName READ perkName NOTIFY cardChanged)
    Q_PROPERTY(QString perkIcon READ perkIcon NOTIFY cardChanged)
    Q_PROPERTY(double perkBoxWidth READ perkBoxWidth NOTIFY cardChanged)
    Q_PROPERTY(double perkBoxHeight READ perkBoxHeight CONSTANT)
    Q_PROPERTY(QStringList abilityIcons READ abilityIcons NOTIFY cardChanged)
    Q_PROPERTY(QStringList abilityNames READ abilityNames NOTIFY cardChanged)
    Q_PROPERTY(QVariantList abilities READ abilities NOTIFY cardChanged)
    Q_PROPERTY(QString teamPerkName READ teamPerkName NOTIFY cardChanged)
    Q_PROPERTY(QString teamPerkIcon READ teamPerkIcon NOTIFY cardChanged)
    Q_PROPERTY(bool teamPerkVisible READ teamPerkVisible NOTIFY cardChanged)
    Q_PROPERTY(lantern::CBStatusBarScript* statusBar READ statusBar CONSTANT)
public:
    static constexpr double kWidth = 1010;
    static constexpr double kRowHeight = 330;
    static constexpr double kPerkBoxWidth = 300;
    /// Without a team perk the perk name takes the team perk's room as well.
    static constexpr double kWidePerkBoxWidth = 450;
    static constexpr double kPerkBoxHeight = 64;
    static constexpr int kAbilityIcons = 3;

    explicit HeroSubClassInfoScript(HeroBrowserContext& context, QObject* parent = nullptr);

    /// Fills the row; returns its height.
    double init(RecordPtr<HeroV2> hero);
    [[nodiscard]] bool tappable() const override { return bool(m_hero); }
    void clicked() override;

    [[nodiscard]] const RecordPtr<HeroV2>& hero() const { return m_hero; }
    [[nodiscard]] QString perkName() const { return m_perkName; }
    [[nodiscard]] QString perkIcon() const { return m_perkIcon; }
    [[nodiscard]] double perkBoxWidth() const { return m_perkBoxWidth; }
    [[nodiscard]] double perkBoxHeight() const { return kPerkBoxHeight; }
    [[nodiscard]] QStringList abilityIcons() const { return m_abilityIcons; }
    /// The names of the abilities whose icons show, in the same order.
    [[nodiscard]] QStringList abilityNames() const { return m_abilityNames; }
    /// The same as rows for a view: each an "icon" and a "name".
    [[nodiscard]] QVariantList abilities() const;
    [[nodiscard]] QString teamPerkName() const { return m_teamPerkName; }
    [[nodiscard]] QString teamPerkIcon() const { return m_teamPerkIcon; }
    [[nodiscard]] bool teamPerkVisible() const { return !m_teamPerkName.isEmpty(); }
    [[nodiscard]] CBStatusBarScript* statusBar() { return &m_statusBar; }

private:
    RecordPtr<HeroV2> m_hero;
    QString m_perkName;
    QString m_perkIcon;
    double m_perkBoxWidth = kPerkBoxWidth;
    QStringList m_abilityIcons;
    QStringList m_abilityNames;
    QString m_teamPerkName;
    QString m_teamPerkIcon;
    CBStatusBarScript m_statusBar;
};

} // namespace lantern
