/*
 * Holds one immutable set of hero data and answers lookups and text searches on it. setData moves
 * a new set into shared ownership, setupMaps builds every list, name map and text index from it in
 * one go, and the result replaces the previous index before dataChanged is sent. The getters then
 * only read that index. The pointers they hand out refer to records inside the set and keep it
 * alive, whereas references to lists last only until the next setData.
 */
#include "pve/heroes/HeroRepo.h"

#include "platform/Log.h"
#include "platform/RegisteredInstance.h"
#include "pve/heroes/SubstringIndex.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace lantern {

namespace {
    const QString kLog = QStringLiteral("heroes");

    // A record inside the set that keeps the set alive.
    template <class T> RecordPtr<T> held(const std::shared_ptr<const HeroesData>& data, const T& record)
    {
        // Shares the set's reference count and copies no record, so `record` must lie inside
        // `*data`. A single surviving pointer keeps the whole set in memory.
        return RecordPtr<T>(data, &record);
    }

    // Ascending by the language's collation of the names; names that collate equal (which the
    // set's unique names should never do) fall back to their code units, so the order is total.
    void sortByName(PerkList& perks, const QCollator& collator)
    {
        std::sort(perks.begin(), perks.end(), [&collator](const auto& a, const auto& b) {
            const int c = collator.compare(a->name, b->name);
            return c != 0 ? c < 0 : a->name < b->name;
        });
    }
} // namespace

/// What the lookups keep per class name (only for names some hero's class names).
struct HeroRepo::ClassLookups {
    HeroList heroes; // data order
    PerkList perks; // the distinct perks of its heroes, by name
    // Both maps are keyed by the names the heroes give, even where the set has no record of that
    // name. Their lists are in data order.
    QHash<QString, HeroList> byPerk;
    QHash<QString, HeroList> byAbility;
};

/// One set and every lookup built from it, replaced whole by each setData.
struct HeroRepo::Index {
    std::shared_ptr<const HeroesData> data;
    QHash<QString, RecordPtr<HeroPerkV2>> nameToPerkMap;
    QHash<QString, RecordPtr<HeroClassPerk>> nameToCPerkMap;
    QHash<QString, RecordPtr<TeamPerk>> nameToTeamPerkMap;
    QHash<QString, PerkList> linkedPerksMap; // ability name -> perks linking to it, data order
    QHash<QString, ClassLookups> byClass;
    QHash<QString, HeroList> heroesByPerk;
    QHash<QString, HeroList> heroesByTeamPerk;
    std::vector<RecordPtr<HeroClassV2>> classes;
    std::vector<RecordPtr<TeamPerk>> teamPerks;
    HeroList heroes;
    PerkList perks;
    // Entry i of heroText stands for heroes[i], and entry i of perkText for perks[i]. The lists
    // and the text indexes must therefore grow together and never be reordered.
    SubstringIndex heroText { 2 }; // name, perk
    SubstringIndex perkText { 3 }; // name, standard and commander description
};

// An empty set is indexed at once, so m_index is never null and the getters need no check before
// the first setData. The collator is passed to setupMaps and has to be initialised first.
HeroRepo::HeroRepo(const QLocale& sortLocale, QObject* parent)
    : QObject(parent)
    , m_collator(sortLocale)
    , m_index(setupMaps(std::make_shared<const HeroesData>(), m_collator))
{
}

HeroRepo::~HeroRepo()
{
    RegisteredInstance<HeroRepo>::unregister(this);
}

HeroRepo* HeroRepo::GetInstance()
{
    return RegisteredInstance<HeroRepo>::instance();
}

void HeroRepo::registerInstance()
{
    RegisteredInstance<HeroRepo>::registerInstance(this);
}

void HeroRepo::setData(HeroesData data)
{
    // The new index is complete before the assignment drops the old one, and the signal follows,
    // so listeners read the new set. Record pointers taken earlier stay valid, but references from
    // getters such as heroes() do not.
    m_index = setupMaps(std::make_shared<const HeroesData>(std::move(data)), m_collator);
    Q_EMIT dataChanged();
}

// Perks are indexed before heroes because the hero loop looks each hero's perk up by name.
std::unique_ptr<HeroRepo::Index> HeroRepo::setupMaps(std::shared_ptr<const HeroesData> data, const QCollator& collator)
{
    auto index = std::make_unique<Index>();
    // Copied and not moved, because held() needs `data` for each record below.
    index->data = data;
    Index& x = *index;
    const HeroesData& d = *data;

    x.perks.reserve(d.perks.size());
    for (const HeroPerkV2& perk : d.perks) {
        const auto ptr = held(data, perk);
        // A repeated name loses only its place in the name map: the record still joins the perk
        // list, the linked perks and the text index.
        if (x.nameToPerkMap.contains(perk.name)) {
            Log::warning(kLog, QStringLiteral("Repeated hero perk name, the first one is kept: ") + perk.name);
        } else {
            x.nameToPerkMap.insert(perk.name, ptr);
        }
        x.linkedPerksMap[perk.linkedAbility].push_back(ptr);
        x.perks.push_back(ptr);
        x.perkText.add({ perk.name, perk.standardDesc, perk.commanderDesc });
    }
    Log::debug(kLog, QStringLiteral("Perks Map Size: ") + QString::number(x.nameToPerkMap.size()));

    for (const TeamPerk& teamPerk : d.teamPerks) {
        x.teamPerks.push_back(held(data, teamPerk));
        if (x.nameToTeamPerkMap.contains(teamPerk.name)) {
            Log::warning(kLog, QStringLiteral("Repeated team perk name, the first one is kept: ") + teamPerk.name);
        } else {
            x.nameToTeamPerkMap.insert(teamPerk.name, held(data, teamPerk));
        }
    }

    for (const HeroClassV2& heroClass : d.classes) {
        x.classes.push_back(held(data, heroClass));
        // Abilities are entered before perks, so if one class uses a name for two different
        // records, the ability is kept.
        for (const auto* list : { &heroClass.abilities, &heroClass.perks }) {
            for (const HeroClassPerk& classPerk : *list) {
                const auto it = x.nameToCPerkMap.constFind(classPerk.name);
                if (it == x.nameToCPerkMap.constEnd()) {
                    x.nameToCPerkMap.insert(classPerk.name, held(data, classPerk));
                } else if (!(*it.value() == classPerk)) {
                    // The same ability listed by several classes is one record; only a name that
                    // stands for two different records is a fault of the set.
                    Log::warning(kLog,
                        QStringLiteral("Repeated class perk or ability name, the first one is kept: ")
                            + classPerk.name);
                }
            }
        }
    }

    x.heroes.reserve(d.heroes.size());
    QHash<QString, QSet<const HeroPerkV2*>> perksSeen; // per class, the perks already listed
    for (const HeroV2& hero : d.heroes) {
        const auto ptr = held(data, hero);
        x.heroes.push_back(ptr);
        x.heroText.add({ hero.name, hero.perk });
        x.heroesByPerk[hero.perk].push_back(ptr);
        x.heroesByTeamPerk[hero.teamPerk].push_back(ptr);
        // This refers into byClass, and an insertion there could move it, so the rest of the pass
        // must not add another class.
        ClassLookups& cls = x.byClass[hero.cls];
        cls.heroes.push_back(ptr);
        cls.byPerk[hero.perk].push_back(ptr);
        for (const QString& ability : hero.abilities) {
            HeroList& list = cls.byAbility[ability];
            // Heroes are handled one at a time, so a repeat can only sit at the back. For a hero
            // listing abilities A, B, A, the third step finds the hero last in A's list and skips
            // it.
            if (list.empty() || list.back() != ptr) {
                list.push_back(ptr);
            }
        }

        const auto perk = x.nameToPerkMap.constFind(hero.perk);
        if (perk == x.nameToPerkMap.constEnd()) {
            Log::warning(kLog,
                QStringLiteral("Unable to Find Perk: ") + hero.perk + QStringLiteral(" (") + hero.name
                    + QStringLiteral(")"));
            // The hero is already in the hero lists and the text index by now; only its class's
            // perk list goes without the unknown perk.
            continue;
        }
        QSet<const HeroPerkV2*>& seen = perksSeen[hero.cls];
        // The name map gives one pointer per name, so comparing pointers is enough. Three heroes
        // of a class, two of them sharing a perk, leave two entries.
        if (!seen.contains(perk.value().get())) {
            seen.insert(perk.value().get());
            cls.perks.push_back(perk.value());
        }
    }
    // Both text indexes are finished after their last add and before any search can reach them.
    x.heroText.finish();
    x.perkText.finish();
    // Only the per-class lists are sorted. The full perk list stays in data order, which
    // perkText's positions depend on.
    for (ClassLookups& cls : x.byClass) {
        sortByName(cls.perks, collator);
    }
    return index;
}

const HeroesData& HeroRepo::GetData() const
{
    return *m_index->data;
}

RecordPtr<HeroClassV2> HeroRepo::GetHeroClass(const QString& name) const
{
    // If names repeat, the first class in data order wins; an unknown name gives a null pointer.
    for (const auto& heroClass : m_index->classes) {
        if (heroClass->name == name) {
            return heroClass;
        }
    }
    return {};
}

// Null means that no hero names this class, even if the class itself is in the set. The pointer
// leads into the current index and must not be kept across setData.
const HeroRepo::ClassLookups* HeroRepo::classLookups(const QString& name) const
{
    const auto it = m_index->byClass.constFind(name);
    return it == m_index->byClass.constEnd() ? nullptr : &it.value();
}

const HeroList& HeroRepo::GetHeroes(const HeroClassV2& heroClass) const
{
    // A lasting empty list lets the function return a reference even when the class has no heroes.
    static const HeroList none;
    const ClassLookups* cls = classLookups(heroClass.name);
    return cls ? cls->heroes : none;
}

const PerkList& HeroRepo::GetPerks(const HeroClassV2& heroClass) const
{
    static const PerkList none;
    const ClassLookups* cls = classLookups(heroClass.name);
    return cls ? cls->perks : none;
}

RecordPtr<HeroPerkV2> HeroRepo::GetHeroPerk(const QString& name) const
{
    // For an unknown name, value() returns a default-constructed pointer, which is null.
    return m_index->nameToPerkMap.value(name);
}

RecordPtr<HeroClassPerk> HeroRepo::GetClassPerk(const QString& name) const
{
    return m_index->nameToCPerkMap.value(name);
}

RecordPtr<TeamPerk> HeroRepo::GetTeamPerkPerk(const QString& name) const
{
    return m_index->nameToTeamPerkMap.value(name);
}

std::optional<PerkList> HeroRepo::GetLinkedPerks(const HeroClassPerk& classPerk) const
{
    const auto it = m_index->linkedPerksMap.constFind(classPerk.name);
    // An entry exists only once a perk was added to it, so a returned list is never empty.
    if (it == m_index->linkedPerksMap.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

std::optional<QString> HeroRepo::GetImgForPerk(const QString& name) const
{
    // The order decides when kinds share a name: hero perk, then class perk or ability, then team
    // perk. The first record found ends the search even if its image name is empty, so callers
    // must check for that as well as for no value.
    if (const auto perk = GetHeroPerk(name)) {
        return perk->img;
    }
    if (const auto classPerk = GetClassPerk(name)) {
        return classPerk->img;
    }
    if (const auto teamPerk = GetTeamPerkPerk(name)) {
        return teamPerk->img;
    }
    return std::nullopt;
}

std::optional<QString> HeroRepo::GetAbilityIcon(const QString& name) const
{
    // Looks only among class perks and abilities, so a hero perk of the same name cannot take
    // precedence as it does in GetImgForPerk.
    if (const auto classPerk = GetClassPerk(name)) {
        return classPerk->img;
    }
    return std::nullopt;
}

HeroList HeroRepo::GetHeroesWithPerk(const HeroClassV2& heroClass, const HeroPerkV2& heroPerk) const
{
    const ClassLookups* cls = classLookups(heroClass.name);
    // The list is returned by value, and is empty if either the class or the perk is unknown.
    return cls ? cls->byPerk.value(heroPerk.name) : HeroList();
}

HeroList HeroRepo::GetHeroesWithPerk(const HeroPerkV2& heroPerk) const
{
    return m_index->heroesByPerk.value(heroPerk.name);
}

HeroList HeroRepo::GetHeroesWithAbility(const HeroClassV2& heroClass, const HeroClassPerk& classPerk) const
{
    const ClassLookups* cls = classLookups(heroClass.name);
    return cls ? cls->byAbility.value(classPerk.name) : HeroList();
}

HeroList HeroRepo::GetHeroesWithTeamPerk(const QString& teamPerkName) const
{
    return m_index->heroesByTeamPerk.value(teamPerkName);
}

HeroList HeroRepo::searchHeroes(const QString& loweredQuery) const
{
    HeroList out;
    // The query must already be lower case, as HeroPerkSearchScript::query makes it. Each number
    // found is a position in data order, so 4 means heroes[4].
    for (const int i : m_index->heroText.find(loweredQuery)) {
        out.push_back(m_index->heroes[size_t(i)]);
    }
    return out;
}

PerkList HeroRepo::searchPerks(const QString& loweredQuery) const
{
    PerkList out;
    // Positions count repeated perk names too, because each record was added to the text index.
    for (const int i : m_index->perkText.find(loweredQuery)) {
        out.push_back(m_index->perks[size_t(i)]);
    }
    return out;
}

// This and the list getters below return references into the current index; copy the list to keep
// it past the next setData.
const std::vector<RecordPtr<HeroClassV2>>& HeroRepo::classes() const
{
    return m_index->classes;
}

const std::vector<RecordPtr<TeamPerk>>& HeroRepo::teamPerks() const
{
    return m_index->teamPerks;
}

const HeroList& HeroRepo::heroes() const
{
    return m_index->heroes;
}

const PerkList& HeroRepo::perks() const
{
    return m_index->perks;
}

} // namespace lantern
