/*
 * Gives the hero browser tests a complete browser over a small fixed hero set, with a named panel
 * attached to each of its lists. Pictures are replaced by readable strings, and the random
 * generator has a fixed seed, so results can be compared exactly. The helpers look up records by
 * name, read card titles and tell which panels are open, which is how the tests follow a tap from
 * one panel to the next.
 */
#pragma once

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "pve/heroes/HeroBrowser.h"
#include "pve/heroes/HeroTicks.h"
#include "pve/heroes/HeroVisuals.h"
#include "support/TestEnv.h"
#include "unit/heroes/HeroFixtures.h"

#include <QRandomGenerator>

namespace lantern::test {

/// Visuals that spell out what was asked for, so tests read which picture a card shows.
class SpelledVisuals final : public HeroVisuals {
public:
    [[nodiscard]] QString heroIcon(const QString& img) const override
    {
        return QStringLiteral("hero:") + (img.isEmpty() ? QStringLiteral("NA") : img);
    }
    [[nodiscard]] QString perkIcon(const QString& img) const override
    {
        return QStringLiteral("perk:") + (img.isEmpty() ? QStringLiteral("NA") : img);
    }
    // Spreads the hue by 50 degrees per rarity, so that rarity 3 gets hue 150 and neighbouring
    // rarities differ. Hues stop at 359, so rarities above 7 would give an invalid colour.
    [[nodiscard]] QColor rarityColor(int rarity) const override { return QColor::fromHsv(rarity * 50, 200, 200); }
    [[nodiscard]] QString rarityName(int rarity) const override
    {
        return QStringLiteral("R") + QString::number(rarity);
    }
};

/// A hero browser over the small hero set, with every panel connected.
class HeroBrowserTest : public LanternTest {
protected:
    HeroBrowserTest()
    {
        repo.setData(smallHeroSet());
        browser.myHeroes()->init();
        browser.classList()->setPanel(shell.makePanel(QStringLiteral("HeroClassList")));
        browser.perkList()->setPanel(shell.makePanel(QStringLiteral("HeroPerkList")));
        browser.classPerkList()->setPanel(shell.makePanel(QStringLiteral("HeroClassPerkList")));
        browser.heroList()->setPanel(shell.makePanel(QStringLiteral("HeroList")));
        browser.heroDetail()->setPanel(shell.makePanel(QStringLiteral("HeroDetail")));
        browser.myHeroes()->setPanel(shell.makePanel(QStringLiteral("MyHeroes")));
    }

    // Gives an empty pointer when no hero has the name, so check a new name against the small hero
    // set before dereferencing the result.
    [[nodiscard]] RecordPtr<HeroV2> heroNamed(const char* name) const
    {
        for (const auto& h : repo.heroes()) {
            if (h->name == QString::fromUtf8(name)) {
                return h;
            }
        }
        return {};
    }
    [[nodiscard]] RecordPtr<HeroClassV2> cls(const char* name) const
    {
        return repo.GetHeroClass(QString::fromUtf8(name));
    }

    /// The titles of the cards of a panel, in row order (spacers skipped).
    template <class Card> [[nodiscard]] static QStringList cardTitles(const HeroPanelScript& panel)
    {
        QStringList out;
        for (const Card* card : panel.cards().cardsOf<Card>()) {
            out << card->title();
        }
        return out;
    }

    /// Which of the browser's panels are open, by name.
    [[nodiscard]] QStringList openPanels()
    {
        QStringList out;
        // Names come out in this fixed order, not in the order of opening, and expected lists in
        // the tests must follow it.
        for (HeroPanelScript* p : std::initializer_list<HeroPanelScript*> { browser.classList(), browser.perkList(),
                 browser.classPerkList(), browser.heroList(), browser.heroDetail(), browser.myHeroes() }) {
            if (p->isOpen()) {
                out << p->panel()->name();
            }
        }
        return out;
    }

    // Closes the panels but does not empty them, so a test can still tap a card of a closed panel
    // and see what that tap alone opens.
    void closeAll()
    {
        for (HeroPanelScript* p : std::initializer_list<HeroPanelScript*> { browser.classList(), browser.perkList(),
                 browser.classPerkList(), browser.heroList(), browser.heroDetail(), browser.myHeroes() }) {
            p->panel()->close();
        }
    }

    // Order matters from here on: the browser takes references to the members above it, and ctx
    // refers to the browser, so each must be declared after what it uses.
    Shell& shell = makeApp().shell();
    HeroRepo repo;
    HeroTicks ticks { *prefs };
    SpelledVisuals visuals;
    QRandomGenerator random { 7 };
    HeroBrowser browser { repo, ticks, visuals, shell.infoDialog(), device, random };
    /// For cards made on their own.
    HeroBrowserContext ctx { repo, ticks, visuals, browser };
};

} // namespace lantern::test
