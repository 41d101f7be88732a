#pragma once

#include "pve/heroes/HeroCardScript.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class HeroInfoPanelScript;

/// A hero-perk card: the perk's name and icon, its standard text and its commander text in the
/// yellow highlight, and the icon of the ability it relates to. Its height follows the two
/// texts' lengths. A tap lists the heroes that bring the perk: those of the class card that
/// opened the list, or of every class when no class card did.
class AbilityInfoScript : public lantern::HeroCardScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A perk list makes its cards")
    Q_PROPERTY(QString standardText READ standardText NOTIFY cardChanged)
    Q_PROPERTY(QString commanderText READ commanderText NOTIFY cardChanged)
    Q_PROPERTY(double standardHeight READ standardHeight NOTIFY cardChanged)
    Q_PROPERTY(double commanderHeight READ commanderHeight NOTIFY cardChanged)
    Q_PROPERTY(double textWidth READ textWidth CONSTANT)
    Q_PROPERTY(QString linkedIcon READ linkedIcon NOTIFY cardChanged)
    Q_PROPERTY(bool linkedIconVisible READ linkedIconVisible NOTIFY cardChanged)
    Q_PROPERTY(QString linkedName READ linkedName NOTIFY cardChanged)
public:
    static constexpr double kWidth = 1050;
    static constexpr double kTextWidth = 1030;
    /// Each text box is this much lower than the height measured for its text.
    static constexpr double kTextInset = 50;
    static constexpr const char* kCommanderOpen = "<color=#fae469>";
    static constexpr const char* kCommanderClose = "</color>";

    using HeroCardScript::HeroCardScript;

    /// Fills the card; `parentScript` is the class card that opened the list, or none. Returns the
    /// card's height.
    double init(RecordPtr<HeroPerkV2> heroPerk, HeroInfoPanelScript* parentScript);
    [[nodiscard]] bool tappable() const override { return bool(m_perk); }
    void clicked() override;

    [[nodiscard]] const RecordPtr<HeroPerkV2>& heroPerk() const { return m_perk; }
    [[nodiscard]] HeroInfoPanelScript* parentScript() const;
    [[nodiscard]] QString standardText() const { return m_standardText; }
    [[nodiscard]] QString commanderText() const { return m_commanderText; }
    [[nodiscard]] double standardHeight() const { return m_standardHeight; }
    [[nodiscard]] double commanderHeight() const { return m_commanderHeight; }
    [[nodiscard]] double textWidth() const { return kTextWidth; }
    [[nodiscard]] QString linkedIcon() const { return m_linkedIcon; }
    [[nodiscard]] bool linkedIconVisible() const { return !m_linkedIcon.isEmpty(); }
    /// The name of the ability whose icon shows; empty while none shows.
    [[nodiscard]] QString linkedName() const
    {
        return m_perk && linkedIconVisible() ? m_perk->linkedAbility : QString();
    }

private:
    RecordPtr<HeroPerkV2> m_perk;
    QPointer<HeroInfoPanelScript> m_parent;
    QString m_standardText;
    QString m_commanderText;
    double m_standardHeight = 0;
    double m_commanderHeight = 0;
    QString m_linkedIcon;
};

} // namespace lantern
