#pragma once

#include "app/widgets/SizeHelper.h"
#include "pve/heroes/AbilityInfoScript.h"
#include "pve/heroes/CBStatusBarScript.h"
#include "pve/heroes/HeroPanelScript.h"
#include "pve/heroes/TeamPerkInfoScript.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The hero detail panel: the hero's portrait, class and source with its status strip, the
/// class perks of its class and its own abilities as cards, its hero perk and, when it has one,
/// its team perk. The scrolling content is fitted to what is visible.
class SubClassInfoPanelScript : public lantern::HeroPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hero browser makes the detail panel")
    Q_PROPERTY(QString portrait READ portrait NOTIFY heroChanged)
    Q_PROPERTY(QString description READ description NOTIFY heroChanged)
    Q_PROPERTY(lantern::CBStatusBarScript* statusBar READ statusBar CONSTANT)
    Q_PROPERTY(double perkSectionHeight READ perkSectionHeight NOTIFY heroChanged)
    Q_PROPERTY(double perkSectionWidth READ perkSectionWidth CONSTANT)
    Q_PROPERTY(lantern::AbilityInfoScript* heroPerkCard READ heroPerkCard CONSTANT)
    Q_PROPERTY(bool heroPerkVisible READ heroPerkVisible NOTIFY heroChanged)
    Q_PROPERTY(lantern::TeamPerkInfoScript* teamPerkCard READ teamPerkCard CONSTANT)
    Q_PROPERTY(bool teamPerkVisible READ teamPerkVisible NOTIFY heroChanged)
public:
    static constexpr double kPerkSectionTop = 180;
    static constexpr double kPerkSectionWidth = 1050;
    /// The portrait, title, description and status strip above the cards.
    static constexpr double kHeaderHeight = 520;
    static constexpr VerticalLayout kLayout { 30, 60, 25 };

    explicit SubClassInfoPanelScript(HeroBrowserContext& context, QObject* parent = nullptr);

    /// Shows `hero` and opens the panel.
    void init(RecordPtr<HeroV2> hero);
    /// Closes the panel only when it is open.
    Q_INVOKABLE void CloseIfOpen();

    [[nodiscard]] const RecordPtr<HeroV2>& hero() const { return m_hero; }
    [[nodiscard]] QString portrait() const { return m_portrait; }
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] CBStatusBarScript* statusBar() { return &m_statusBar; }
    [[nodiscard]] double perkSectionHeight() const { return m_perkSectionHeight; }
    [[nodiscard]] double perkSectionWidth() const { return kPerkSectionWidth; }
    [[nodiscard]] AbilityInfoScript* heroPerkCard() { return &m_heroPerkCard; }
    [[nodiscard]] bool heroPerkVisible() const { return m_heroPerkVisible; }
    [[nodiscard]] TeamPerkInfoScript* teamPerkCard() { return &m_teamPerkCard; }
    [[nodiscard]] bool teamPerkVisible() const { return m_teamPerkVisible; }
    /// The scrolling content as last fitted: header, perk section, hero-perk and team-perk card.
    [[nodiscard]] const ContentBox& content() const { return m_content; }

Q_SIGNALS:
    void heroChanged();

private:
    RecordPtr<HeroV2> m_hero;
    QString m_portrait;
    QString m_description;
    CBStatusBarScript m_statusBar;
    double m_perkSectionHeight = 0;
    AbilityInfoScript m_heroPerkCard;
    bool m_heroPerkVisible = false;
    TeamPerkInfoScript m_teamPerkCard;
    bool m_teamPerkVisible = false;
    ContentBox m_content;
};

} // namespace lantern
