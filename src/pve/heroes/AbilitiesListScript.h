#pragma once

#include "pve/heroes/HeroPanelScript.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

class HeroInfoPanelScript;

/// The perk list panel: hero-perk cards (a class's perks, related perks, search results) or the
/// team-perk cards with their sources. Its content is 60 units plus each card with a gap of 25.
class AbilitiesListScript : public lantern::HeroPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hero browser makes the perk list")
public:
    static constexpr double kTopHeight = 60;
    static constexpr double kCardGap = 25;
    static constexpr const char* kTeamPerksTitle = "Team Perks";

    using HeroPanelScript::HeroPanelScript;

    /// One hero-perk card per perk, in order, each told the class card `heroInfoPanelScript`
    /// (none for perks of every class); opens the panel unless it is open.
    void initList(const PerkList& perks, const QString& titleText, HeroInfoPanelScript* heroInfoPanelScript);
    /// One team-perk card per team perk, in data order, with its source; opens the panel.
    Q_INVOKABLE void initTeamPerkList();
    /// A team-perk card of this list was tapped: the heroes of every class with it.
    void loadSubClassesWithPerk(const TeamPerk& teamPerk);

private:
    [[nodiscard]] static double contentHeightFor(const std::vector<CardListModel::Row>& rows);
};

} // namespace lantern
