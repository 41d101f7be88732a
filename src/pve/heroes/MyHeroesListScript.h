#pragma once

#include "pve/heroes/HeroPanelScript.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

class Device;

/// The owned-hero list: one row per hero and rarity in which the player ticks owned and booked,
/// a spacer after each hero. It shows a whole class ("My Soldiers"), or the missing heroes that
/// the collection-book summary hands over, without booked entries and for one rarity or all.
class MyHeroesListScript : public lantern::HeroPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hero browser makes the owned-hero list")
public:
    static constexpr double kSpacerHeight = 20;
    static constexpr const char* kNothingToShow = "Nothing to show";

    MyHeroesListScript(HeroBrowserContext& context, Device& device, QObject* parent = nullptr);

    /// Finds the four classes by their exact names; run after the hero data is loaded.
    void init();
    Q_INVOKABLE void showSoldiers();
    Q_INVOKABLE void showNinjas();
    Q_INVOKABLE void showOutlanders();
    Q_INVOKABLE void showConstructors();
    /// The missing heroes of a collection-book cell: rows that are not booked, of `rarityFilter`
    /// only (every rarity when it is negative); an empty list only shows "Nothing to show".
    void initWithSubList(const HeroList& subs, const QString& titleStr, int rarityFilter);
    /// Puts one row per hero and rarity (less the excluded ones) and a spacer after each hero;
    /// the content is 20 units per hero and 185 per row.
    void generateSubPrefabs(const HeroList& subs, bool excludeBooked, int rarityFilter);

    [[nodiscard]] const RecordPtr<HeroClassV2>& soldier() const { return m_soldier; }
    [[nodiscard]] const RecordPtr<HeroClassV2>& outlander() const { return m_outlander; }
    [[nodiscard]] const RecordPtr<HeroClassV2>& ninja() const { return m_ninja; }
    [[nodiscard]] const RecordPtr<HeroClassV2>& constructor() const { return m_constructor; }

private:
    void initList(const RecordPtr<HeroClassV2>& heroClass, const char* className);

    Device& m_device;
    RecordPtr<HeroClassV2> m_soldier;
    RecordPtr<HeroClassV2> m_outlander;
    RecordPtr<HeroClassV2> m_ninja;
    RecordPtr<HeroClassV2> m_constructor;
};

} // namespace lantern
