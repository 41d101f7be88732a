#pragma once

#include "pve/heroes/HeroPanelScript.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The class-perk list panel: a class's perks, then its abilities, each card leading to the
/// class's heroes with it. Its content is 200 units plus the cards.
class ClassPerkListScript : public lantern::HeroPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hero browser makes the class-perk list")
public:
    static constexpr double kTopHeight = 200;
    using ClassPerks = std::vector<RecordPtr<HeroClassPerk>>;

    using HeroPanelScript::HeroPanelScript;

    void init(RecordPtr<HeroClassV2> heroClass);

    [[nodiscard]] const RecordPtr<HeroClassV2>& heroClass() const { return m_class; }

    /// A class perk card for each of `perks`, then an ability card for each of `abilities`, for
    /// the class-perk list (`classListInvoker`) or a hero's detail panel; cards belong to `owner`.
    [[nodiscard]] static std::vector<CardListModel::Row> classCards(HeroBrowserContext& context,
        const RecordPtr<HeroClassV2>& heroClass, const ClassPerks& perks, const ClassPerks& abilities,
        bool classListInvoker, QObject* owner);
    /// The records of a class's perk or ability list, kept alive with the class.
    [[nodiscard]] static ClassPerks recordsOf(
        const RecordPtr<HeroClassV2>& heroClass, const std::vector<HeroClassPerk>& list);

private:
    RecordPtr<HeroClassV2> m_class;
};

} // namespace lantern
