/*
 * Fills one panel with owned-hero rows from either of two sources. The show calls use a class that
 * init found earlier and list all its heroes at every rarity. initWithSubList takes a ready list
 * from the caller, leaves out booked entries and can keep to one rarity. Both end in
 * generateSubPrefabs, which builds the rows and opens the panel.
 */
#include "pve/heroes/MyHeroesListScript.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "pve/heroes/HeroTicks.h"
#include "pve/heroes/MyHeroRarityScript.h"

namespace lantern {

MyHeroesListScript::MyHeroesListScript(HeroBrowserContext& context, Device& device, QObject* parent)
    : HeroPanelScript(context, parent)
    , m_device(device)
{
}

void MyHeroesListScript::init()
{
    // Cleared first so that a class absent from the current set doesn't keep its record from an
    // earlier one. If a name occurs twice, the last one wins.
    m_soldier = m_outlander = m_ninja = m_constructor = nullptr;
    for (const auto& heroClass : m_ctx.repo.classes()) {
        const QString& name = heroClass->name;
        if (name == QLatin1String("Soldier")) {
            m_soldier = heroClass;
        } else if (name == QLatin1String("Outlander")) {
            m_outlander = heroClass;
        } else if (name == QLatin1String("Ninja")) {
            m_ninja = heroClass;
        } else if (name == QLatin1String("Constructor")) {
            m_constructor = heroClass;
        }
    }
}

void MyHeroesListScript::showSoldiers()
{
    initList(m_soldier, "Soldier");
}

void MyHeroesListScript::showNinjas()
{
    initList(m_ninja, "Ninja");
}

void MyHeroesListScript::showOutlanders()
{
    initList(m_outlander, "Outlander");
}

void MyHeroesListScript::showConstructors()
{
    initList(m_constructor, "Constructor");
}

void MyHeroesListScript::initList(const RecordPtr<HeroClassV2>& heroClass, const char* className)
{
    // The panel keeps its former title and rows when the class is missing.
    if (!heroClass) {
        Log::warning(QStringLiteral("heroes"), QStringLiteral("No hero class named ") + QLatin1String(className));
        return;
    }
    setTitle(QStringLiteral("My ") + heroClass->name + QStringLiteral("s"));
    generateSubPrefabs(m_ctx.repo.GetHeroes(*heroClass), false, -1);
}

void MyHeroesListScript::initWithSubList(const HeroList& subs, const QString& titleStr, int rarityFilter)
{
    if (subs.empty()) {
        m_device.toast(QString::fromLatin1(kNothingToShow));
        return;
    }
    setTitle(titleStr);
    generateSubPrefabs(subs, true, rarityFilter);
}

void MyHeroesListScript::generateSubPrefabs(const HeroList& subs, bool excludeBooked, int rarityFilter)
{
    std::vector<CardListModel::Row> rows;
    int heroRows = 0;
    for (const auto& hero : subs) {
        for (const qint32 rarity : hero->rarities) {
            // A negative filter lets every rarity through; 0 is a real filter value.
            if (rarityFilter >= 0 && rarity != rarityFilter) {
                continue;
            }
            if (excludeBooked && m_ctx.ticks.isBooked(*hero, rarity)) {
                continue;
            }
            // The card model is the row's QObject parent and so owns it.
            auto* row = new MyHeroRarityScript(m_ctx.ticks, m_ctx.visuals, &cards());
            row->init(hero, rarity);
            rows.push_back({ row, QStringLiteral("row"), MyHeroRarityScript::kRowHeight });
            ++heroRows;
        }
        // The spacer follows each hero, not each rarity, even when the filters left that hero no
        // rows.
        rows.push_back({ nullptr, QStringLiteral("spacer"), kSpacerHeight });
    }
    // Must match the rows pushed above: two heroes with three and two rarities shown give 5 × 185
    // = 925 plus two spacer heights.
    const double height = kSpacerHeight * double(subs.size()) + MyHeroRarityScript::kRowHeight * heroRows;
    fill(std::move(rows), height);
    openPanel();
}

} // namespace lantern
