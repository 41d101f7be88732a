#pragma once

#include "pve/heroes/AbilitiesListScript.h"
#include "pve/heroes/ClassPerkListScript.h"
#include "pve/heroes/HeroListScript.h"
#include "pve/heroes/HeroNavigator.h"
#include "pve/heroes/HeroPerkSearchScript.h"
#include "pve/heroes/MyHeroesListScript.h"
#include "pve/heroes/SubClassInfoPanelScript.h"
#include "pve/heroes/SubClassListScript.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QRandomGenerator;

namespace lantern {

class DialogPanelScript;
class Device;
class HeroTicks;
class HeroVisuals;

/// The PvE hero browser: the class list, the perk, class-perk and hero list panels, the hero
/// detail panel, the search and the owned-hero lists, joined so that every card opens the panel
/// it leads to. Each panel controller is handed its navigable panel by the wiring.
class HeroBrowser : public QObject, public HeroNavigator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The heroes wiring makes the browser")
    Q_PROPERTY(lantern::HeroListScript* classList READ classList CONSTANT)
    Q_PROPERTY(lantern::AbilitiesListScript* perkList READ perkList CONSTANT)
    Q_PROPERTY(lantern::ClassPerkListScript* classPerkList READ classPerkList CONSTANT)
    Q_PROPERTY(lantern::SubClassListScript* heroList READ heroList CONSTANT)
    Q_PROPERTY(lantern::SubClassInfoPanelScript* heroDetail READ heroDetail CONSTANT)
    Q_PROPERTY(lantern::HeroPerkSearchScript* search READ search CONSTANT)
    Q_PROPERTY(lantern::MyHeroesListScript* myHeroes READ myHeroes CONSTANT)
public:
    HeroBrowser(HeroRepo& repo, HeroTicks& ticks, const HeroVisuals& visuals, DialogPanelScript& dialog, Device& device,
        QRandomGenerator& random, QObject* parent = nullptr);
    ~HeroBrowser() override;

    [[nodiscard]] HeroListScript* classList() { return &m_classList; }
    [[nodiscard]] AbilitiesListScript* perkList() { return &m_perkList; }
    [[nodiscard]] ClassPerkListScript* classPerkList() { return &m_classPerkList; }
    [[nodiscard]] SubClassListScript* heroList() { return &m_heroList; }
    [[nodiscard]] SubClassInfoPanelScript* heroDetail() { return &m_heroDetail; }
    [[nodiscard]] HeroPerkSearchScript* search() { return &m_search; }
    [[nodiscard]] MyHeroesListScript* myHeroes() { return &m_myHeroes; }

    // What opening a panel by name shows of the panels that otherwise open from a choice: the
    // first class's class perks or heroes, the first hero. Without data the panel opens empty.
    void openFirstClassPerks();
    void openFirstClassHeroes();
    void openFirstHero();

    void openHeroDetail(const RecordPtr<HeroV2>& hero) override;
    void openHeroList(const HeroList& heroes, const QString& title) override;
    void openPerkList(const PerkList& perks, const QString& title, HeroInfoPanelScript* classCard) override;
    void openClassPerks(const RecordPtr<HeroClassV2>& heroClass) override;
    void closeHeroDetailIfOpen() override;
    void showInfo(const QString& title, const QString& text) override;

private:
    DialogPanelScript& m_dialog;
    HeroBrowserContext m_ctx;
    HeroPerkSearchScript m_search;
    HeroListScript m_classList;
    AbilitiesListScript m_perkList;
    ClassPerkListScript m_classPerkList;
    SubClassListScript m_heroList;
    SubClassInfoPanelScript m_heroDetail;
    MyHeroesListScript m_myHeroes;
};

} // namespace lantern
