#pragma once

#include "pve/heroes/HeroCardScript.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// A class-perk or ability card: name, icon, description and a requirement line (every hero of
/// the class has a class perk; an ability shows its energy cost and cooldown). When hero perks
/// relate to the record, a button lists them. In the class-perk list a tap lists the class's
/// heroes with the ability; in a hero's detail panel it does nothing.
class TacticalBonusInfoScript : public lantern::HeroCardScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A class-perk list makes its cards")
    Q_PROPERTY(QString text READ text NOTIFY cardChanged)
    Q_PROPERTY(QString requirement READ requirement NOTIFY cardChanged)
    Q_PROPERTY(bool relatedVisible READ relatedVisible NOTIFY cardChanged)
    Q_PROPERTY(bool normalBg READ normalBg NOTIFY cardChanged)
public:
    static constexpr double kWidth = 1010;
    /// Added to the height measured for the description.
    static constexpr double kExtraHeight = 100;
    static constexpr const char* kClassPerkRequirement = "All heroes of the class have this perk.";

    using HeroCardScript::HeroCardScript;

    /// Fills the card with a class perk; `classListInvoker` is true in the class-perk list panel
    /// and false in a hero's detail panel. Returns the card's height.
    double initClassPerk(
        RecordPtr<HeroClassV2> heroClass, RecordPtr<HeroClassPerk> classPerk, bool normalBg, bool classListInvoker);
    /// The same for an ability, whose requirement line is its energy cost and cooldown.
    double initClassAbility(
        RecordPtr<HeroClassV2> heroClass, RecordPtr<HeroClassPerk> ability, bool normalBg, bool classListInvoker);
    [[nodiscard]] bool tappable() const override { return m_classListInvoker && m_record; }
    void clicked() override;
    /// Lists the hero perks that relate to the record; from a hero's detail panel it also closes
    /// that panel so the list shows.
    Q_INVOKABLE void ShowRelatedPerks();

    /// "<b>Energy cost: " + energy + "   Cooldown: " + cooldown + "</b>".
    [[nodiscard]] static QString abilityRequirement(const HeroClassPerk& ability);

    [[nodiscard]] const RecordPtr<HeroClassPerk>& classPerk() const { return m_record; }
    [[nodiscard]] const RecordPtr<HeroClassV2>& heroClass() const { return m_class; }
    [[nodiscard]] bool classListInvoker() const { return m_classListInvoker; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString requirement() const { return m_requirement; }
    [[nodiscard]] bool relatedVisible() const { return m_relatedVisible; }
    [[nodiscard]] bool normalBg() const { return m_normalBg; }

private:
    double fillCard(RecordPtr<HeroClassV2> heroClass, RecordPtr<HeroClassPerk> record, bool normalBg,
        bool classListInvoker, QString requirement);

    RecordPtr<HeroClassV2> m_class;
    RecordPtr<HeroClassPerk> m_record;
    bool m_classListInvoker = false;
    bool m_normalBg = true;
    bool m_relatedVisible = false;
    QString m_text;
    QString m_requirement;
};

} // namespace lantern
