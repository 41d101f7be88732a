#pragma once

#include "pve/heroes/Records.h"

#include <QCollator>
#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace lantern {

/// A record of the hero data set. It keeps the whole set it belongs to alive, so a view that
/// holds one across a reload still holds a valid record (of the previous set).
template <class T> using RecordPtr = std::shared_ptr<const T>;
using HeroList = std::vector<RecordPtr<HeroV2>>;
using PerkList = std::vector<RecordPtr<HeroPerkV2>>;

/// The PvE hero reference: every hero, the classes with their class perks and abilities, the
/// hero perks and the team perks, from the "heroesv2" data set. When a set arrives it builds every
/// lookup the browser and the collection book ask for (by name, perk, ability, team perk and
/// class, and a text index for the search), so each query is a lookup. All name comparisons are
/// exact and case-sensitive. It holds no state of its own beyond the set; the owned and booked
/// ticks live in the preference store under keys the hero record derives.
class HeroRepo : public QObject {
    Q_OBJECT
public:
    /// `sortLocale` is the language whose collation orders the class perk lists by name.
    explicit HeroRepo(const QLocale& sortLocale = QLocale(QLocale::English), QObject* parent = nullptr);
    ~HeroRepo() override;

    /// The app's one repository (registered by the heroes wiring), for the few callers that
    /// reach it without being handed it; none before it is registered.
    [[nodiscard]] static HeroRepo* GetInstance();
    [[nodiscard]] static HeroRepo* GI() { return GetInstance(); }
    /// Makes this the repository `GetInstance` reaches.
    void registerInstance();

    /// Stores the set and rebuilds every lookup at once; nothing of the previous set survives in
    /// them. Emits dataChanged.
    void setData(HeroesData data);
    /// The set last handed to setData (empty before the first).
    [[nodiscard]] const HeroesData& GetData() const;

    /// The first class whose name equals `name`; none when there is no such class.
    [[nodiscard]] RecordPtr<HeroClassV2> GetHeroClass(const QString& name) const;
    /// The class's heroes in data order (empty for a class no hero names).
    [[nodiscard]] const HeroList& GetHeroes(const HeroClassV2& heroClass) const;
    /// The distinct perks that the class's heroes bring, sorted by name.
    [[nodiscard]] const PerkList& GetPerks(const HeroClassV2& heroClass) const;
    /// Lookups by name; none when the set has no such record.
    [[nodiscard]] RecordPtr<HeroPerkV2> GetHeroPerk(const QString& name) const;
    [[nodiscard]] RecordPtr<HeroClassPerk> GetClassPerk(const QString& name) const;
    [[nodiscard]] RecordPtr<TeamPerk> GetTeamPerkPerk(const QString& name) const;
    /// The hero perks, in data order, whose linked ability is the class perk's name; none when no
    /// perk links to it.
    [[nodiscard]] std::optional<PerkList> GetLinkedPerks(const HeroClassPerk& classPerk) const;
    /// The icon of the hero perk of that name, else of the class perk or ability, else of the team
    /// perk; none when no record has that name.
    [[nodiscard]] std::optional<QString> GetImgForPerk(const QString& name) const;
    /// The icon of the class perk or ability of that name; none when there is none.
    [[nodiscard]] std::optional<QString> GetAbilityIcon(const QString& name) const;
    /// The class's heroes that bring the perk, in data order.
    [[nodiscard]] HeroList GetHeroesWithPerk(const HeroClassV2& heroClass, const HeroPerkV2& heroPerk) const;
    /// The heroes of every class that bring the perk, in data order.
    [[nodiscard]] HeroList GetHeroesWithPerk(const HeroPerkV2& heroPerk) const;
    /// The class's heroes that name the ability (each hero once), in data order.
    [[nodiscard]] HeroList GetHeroesWithAbility(const HeroClassV2& heroClass, const HeroClassPerk& classPerk) const;
    /// The heroes of every class with that team perk, in data order.
    [[nodiscard]] HeroList GetHeroesWithTeamPerk(const QString& teamPerkName) const;

    /// Every hero, in data order, whose lower-cased name or perk contains `loweredQuery`.
    [[nodiscard]] HeroList searchHeroes(const QString& loweredQuery) const;
    /// Every hero perk, in data order, whose lower-cased name, standard or commander description
    /// contains `loweredQuery`.
    [[nodiscard]] PerkList searchPerks(const QString& loweredQuery) const;

    /// Every class, team perk, hero and hero perk of the set, in data order.
    [[nodiscard]] const std::vector<RecordPtr<HeroClassV2>>& classes() const;
    [[nodiscard]] const std::vector<RecordPtr<TeamPerk>>& teamPerks() const;
    [[nodiscard]] const HeroList& heroes() const;
    [[nodiscard]] const PerkList& perks() const;

Q_SIGNALS:
    /// A new set is in place.
    void dataChanged();

private:
    struct ClassLookups;
    struct Index;
    [[nodiscard]] const ClassLookups* classLookups(const QString& name) const;
    [[nodiscard]] static std::unique_ptr<Index> setupMaps(
        std::shared_ptr<const HeroesData> data, const QCollator& collator);

    QCollator m_collator;
    std::unique_ptr<const Index> m_index;
};

} // namespace lantern
