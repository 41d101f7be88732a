#pragma once

#include "pve/heroes/HeroCardScript.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class AbilitiesListScript;

/// A team-perk card: name, icon, description (with where the team perk comes from, in the
/// team-perk list) and the icon of the ability it relates to. Its height follows the length of
/// the texts it shows. In the team-perk list a tap lists the heroes that carry it.
class TeamPerkInfoScript : public lantern::HeroCardScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A perk list makes its cards")
    Q_PROPERTY(QString text READ text NOTIFY cardChanged)
    Q_PROPERTY(QString linkedIcon READ linkedIcon NOTIFY cardChanged)
    Q_PROPERTY(bool linkedIconVisible READ linkedIconVisible NOTIFY cardChanged)
    Q_PROPERTY(QString linkedName READ linkedName NOTIFY cardChanged)
public:
    static constexpr double kWidth = 1050;
    static constexpr const char* kSourceLabel = "<br>Source: ";

    using HeroCardScript::HeroCardScript;

    /// Fills the card; `parentScript` is the perk list panel when the card sits in the team-perk
    /// list, else none. Returns the card's height.
    double initTeamPerk(RecordPtr<TeamPerk> teamPerk, AbilitiesListScript* parentScript, bool showSource);
    [[nodiscard]] bool tappable() const override { return !m_parent.isNull(); }
    void clicked() override;

    /// The card height for `characters` shown characters (the source label not counted).
    [[nodiscard]] static int heightFor(qsizetype characters);

    [[nodiscard]] const RecordPtr<TeamPerk>& teamPerk() const { return m_teamPerk; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString linkedIcon() const { return m_linkedIcon; }
    [[nodiscard]] bool linkedIconVisible() const { return !m_linkedIcon.isEmpty(); }
    /// The name of the ability whose icon shows; empty while none shows.
    [[nodiscard]] QString linkedName() const
    {
        return m_teamPerk && linkedIconVisible() ? m_teamPerk->linkedAbility : QString();
    }

private:
    RecordPtr<TeamPerk> m_teamPerk;
    QPointer<AbilitiesListScript> m_parent;
    QString m_text;
    QString m_linkedIcon;
};

} // namespace lantern
