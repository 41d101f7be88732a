/*
 * Runs the catalogue panel and the upcoming panel. Choosing a category stores its title and type
 * filter and selects a rarity in the chooser, whose callback, rarityClicked, turns both into
 * positions in the shared snapshot for the grid. Search results join at that last step with a
 * snapshot of their own. New catalogue data replaces the snapshot but leaves the grid alone, while
 * the upcoming list bypasses the grid and builds its rows of cards anew each time it is shown.
 */
#include "pvp/cosmetics/CosmeticsListScript.h"

#include "app/Panel.h"
#include "app/widgets/ColorEntryName.h"
#include "app/widgets/ListManager.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"
#include "pvp/cosmetics/CosmeticsCardRow.h"
#include "pvp/cosmetics/LegoPairing.h"
#include "pvp/cosmetics/YoutubeRepoScript.h"

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("cosmetics");

} // namespace

const std::vector<CosmeticsListScript::Category>& CosmeticsListScript::categoryTable()
{
    // The order matters: the Show methods and the menu buttons find their category by its position
    // here, so moving an entry changes what they open. A type may appear in several entries, as
    // "pet" does under both Back Blings and Pets.
    static const std::vector<Category> table = {
        { "ShowOutfits", "Outfits", { QStringLiteral("outfit") }, "legendary", "\u265F" },
        { "ShowBackpacks", "Back Blings", { QStringLiteral("backpack"), QStringLiteral("pet") }, "epic", "\u2766" },
        { "ShowPets", "Pets", { QStringLiteral("pet") }, "epic", "\u2618" },
        { "ShowGliders", "Gliders", { QStringLiteral("glider"), QStringLiteral("umbrella") }, "legendary", "\u2602" },
        { "ShowPickaxes", "Pickaxes", { QStringLiteral("pickaxe") }, "epic", "\u2692" },
        { "ShowEmotes", "Emotes", { QStringLiteral("emote") }, "epic", "\u263A" },
        { "ShowEmoji", "Emojis", { QStringLiteral("emoji") }, "uncommon", "\u263B" },
        { "ShowSprays", "Sprays", { QStringLiteral("spray") }, "uncommon", "\u2736" },
        { "ShowToys", "Toys", { QStringLiteral("toy") }, "epic", "\u265E" },
        { "ShowWraps", "Wraps", { QStringLiteral("wrap") }, "rare", "\u25A7" },
        { "ShowSkydives", "Skydives", { QStringLiteral("skydive") }, "rare", "\u2601" },
        { "ShowLoadingScreens", "Loading Screens", { QStringLiteral("loading") }, "uncommon", "\u25A3" },
        { "ShowMusic", "Music", { QStringLiteral("music") }, "rare", "\u266B" },
        { "ShowBundles", "Bundles", { QStringLiteral("bundle") }, "epic", "\u2756" },
        { "ShowLegoOutfits", "Lego Outfits", { QStringLiteral("lego-outfit") }, "epic", "\u25A6" },
        { "ShowFestival", "Festival",
            { QStringLiteral("drums"), QStringLiteral("guitar"), QStringLiteral("microphone"), QStringLiteral("bass"),
                QStringLiteral("aura"), QStringLiteral("jam-tracks"), QStringLiteral("keytar") },
            "uncommon", "\u2669" },
        { "ShowRacing", "Rocket Racing",
            { QStringLiteral("car-body"), QStringLiteral("car-decal"), QStringLiteral("car-wheels") }, "rare",
            "\u2691" },
    };
    return table;
}

// The chooser's callback ends in m_grid, which is constructed after m_chooser, so it must not run
// before construction is finished.
CosmeticsListScript::CosmeticsListScript(PrefStore& prefs, const Settings& settings, Device& device,
    YoutubeRepoScript& videos, CosmeticCardContext cards, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_settings(settings)
    , m_device(device)
    , m_videos(videos)
    , m_cards(cards)
    , m_items(std::make_shared<const std::vector<CosmeticsResponse>>())
    , m_chooser(cards.art, [this](const QString& rarity) { rarityClicked(rarity); })
    , m_grid(cards, videos)
{
    const auto& table = categoryTable();
    for (int i = 0; i < int(table.size()); ++i) {
        // The index is captured by value because the button calls back long after the loop
        // variable is gone.
        m_categories.append(new CosmeticCategory(
            QString::fromLatin1(table[size_t(i)].title), QString::fromUtf8(table[size_t(i)].glyph),
            [this, i] { showCategory(i); }, this));
    }
}

CosmeticsListScript::~CosmeticsListScript()
{
    clearUpcoming();
}

void CosmeticsListScript::setPanels(Panel* catalogue, Panel* upcoming)
{
    m_cataloguePanel = catalogue;
    m_upcomingPanel = upcoming;
}

void CosmeticsListScript::setMajorData(CosmeticsData major)
{
    m_catalogue.setMajorData(std::move(major));
    catalogueReplaced();
}

void CosmeticsListScript::setMinorData(CosmeticsData minor)
{
    m_catalogue.setMinorData(std::move(minor));
    catalogueReplaced();
}

void CosmeticsListScript::setUpcomingData(UpcomingData upcoming)
{
    // Sends no signal and leaves the snapshot alone: ShowLeaked reads the upcoming items when it
    // runs, so a list already on screen stays as it is until then.
    m_catalogue.setUpcomingData(std::move(upcoming));
}

void CosmeticsListScript::catalogueReplaced()
{
    // Lists already shown keep the snapshot they were built from until they are built again.
    m_items = std::make_shared<const std::vector<CosmeticsResponse>>(m_catalogue.data().cosmetics);
    // Snapshot and revision are both new before the signal goes out, so a listener that reads the
    // count or compares revisions sees the new state.
    ++m_revision;
    Q_EMIT catalogueChanged();
}

#define LANTERN_CATEGORY(op, index)                                                                                    \
    void CosmeticsListScript::op()                                                                                     \
    {                                                                                                                  \
        showCategory(index);                                                                                           \
    }
// Each number must match the entry's position in categoryTable; for example, ShowPets passes 2,
// the third entry.
LANTERN_CATEGORY(ShowOutfits, 0)
LANTERN_CATEGORY(ShowBackpacks, 1)
LANTERN_CATEGORY(ShowPets, 2)
LANTERN_CATEGORY(ShowGliders, 3)
LANTERN_CATEGORY(ShowPickaxes, 4)
LANTERN_CATEGORY(ShowEmotes, 5)
LANTERN_CATEGORY(ShowEmoji, 6)
LANTERN_CATEGORY(ShowSprays, 7)
LANTERN_CATEGORY(ShowToys, 8)
LANTERN_CATEGORY(ShowWraps, 9)
LANTERN_CATEGORY(ShowSkydives, 10)
LANTERN_CATEGORY(ShowLoadingScreens, 11)
LANTERN_CATEGORY(ShowMusic, 12)
LANTERN_CATEGORY(ShowBundles, 13)
LANTERN_CATEGORY(ShowLegoOutfits, 14)
LANTERN_CATEGORY(ShowFestival, 15)
LANTERN_CATEGORY(ShowRacing, 16)
#undef LANTERN_CATEGORY

void CosmeticsListScript::showCategory(int index)
{
    const auto& table = categoryTable();
    // QML can pass any number, so one outside the table (valid are 0 to 16) leaves the current
    // list unchanged.
    if (index < 0 || index >= int(table.size())) {
        return;
    }
    const Category& category = table[size_t(index)];
    setup(QString::fromLatin1(category.title), category.types, QString::fromLatin1(category.defaultRarity));
}

void CosmeticsListScript::setup(const QString& title, const QStringList& typeFilter, const QString& defaultRarity)
{
    // Title, filter and bar flag are stored before a rarity is selected, because rarityClicked
    // reads the title and filter, and titleChanged also announces the bar flag and the list's top
    // edge.
    m_rarityBarVisible = true;
    m_titleStr = title;
    m_typeFilter = typeFilter;
    Q_EMIT titleChanged();
    m_chooser.adjustToCosmetics(*m_items, m_typeFilter);
    // This selection is what fills the grid, through the chooser's callback to rarityClicked;
    // setup itself lists nothing.
    m_chooser.NewRaritySelected(defaultRarity);
    // The pointer is null until setPanels is called and again once the panel is destroyed; the
    // list is still built then, just not opened.
    if (m_cataloguePanel) {
        m_cataloguePanel->open();
    }
}

void CosmeticsListScript::rarityClicked(const QString& rarity)
{
    m_title = GetNiceName(rarity) + QLatin1Char(' ') + m_titleStr;
    Q_EMIT titleChanged();
    std::vector<int> positions;
    const std::vector<CosmeticsResponse>& items = *m_items;
    for (int i = 0; i < int(items.size()); ++i) {
        const CosmeticsResponse& item = items[size_t(i)];
        // Both tests are exact and case-sensitive: an item of type "pet" and rarity "epic" is
        // listed under Pets and under Back Blings, but one with rarity "Epic" would not be.
        if (item.rarity == rarity && m_typeFilter.contains(item.type)) {
            positions.push_back(i);
        }
    }
    Log::debug(kCategory,
        QStringLiteral("Filtered items for ") + rarity + QStringLiteral(" : ") + QString::number(positions.size()));
    // The snapshot travels with the positions because they are indices into exactly this vector;
    // after a data update the same numbers could mean other items.
    addContent(m_items, std::move(positions));
}

void CosmeticsListScript::ShowSearchResults(CosmeticsGrid::Items items, std::vector<int> positions)
{
    // Set before titleChanged, which also makes the views read the list top again, now 140 instead
    // of 280. The stored category title and filter are kept, so a later rarityClicked still works
    // on the last category.
    m_rarityBarVisible = false;
    m_title = QStringLiteral("Search Results");
    Q_EMIT titleChanged();
    addContent(std::move(items), std::move(positions));
    if (m_cataloguePanel) {
        m_cataloguePanel->open();
    }
}

void CosmeticsListScript::readSettings()
{
    m_useCache = isSettingEnabled(QString::fromLatin1(CACHE_KEY));
    m_autoLoad = isSettingEnabled(QString::fromLatin1(AUTO_KEY));
    Q_EMIT settingsChanged();
}

void CosmeticsListScript::addContent(CosmeticsGrid::Items items, std::vector<int> positions)
{
    // Read again for every list, so it is built with the values now in the store, not with those
    // of the previous list.
    readSettings();
    m_showsCatalogueItems = true;
    m_grid.show(std::move(items), std::move(positions), m_useCache, m_autoLoad);
}

void CosmeticsListScript::ReorderItemsByPos(double normPos)
{
    m_grid.list().ReorderItemsByPos(normPos);
}

void CosmeticsListScript::clearUpcoming()
{
    // The copy keeps the row pointers for deletion, since the member list is emptied before the
    // signal tells the views to drop them.
    const QList<QObject*> old = m_upcomingRows;
    m_upcomingRows.clear();
    m_upcomingHeight = 0;
    Q_EMIT upcomingChanged();
    // Later, so views still showing the old rows let them go first.
    for (QObject* row : old) {
        row->deleteLater();
    }
}

void CosmeticsListScript::ShowLeaked()
{
    readSettings();
    m_showsCatalogueItems = false;
    clearUpcoming();

    const std::vector<CosmeticUpcoming>& all = m_catalogue.upcomingData().upcoming;
    std::vector<CosmeticUpcoming> ordered;
    std::vector<bool> withVideo;
    ordered.reserve(all.size());
    // Two passes over the items put those with a video first and keep the order within each group:
    // if only B and D of A, B, C, D have one, the result is B, D, A, C. withVideo grows in step,
    // so one index serves both vectors.
    for (const bool videoFirst : { true, false }) {
        for (const CosmeticUpcoming& item : all) {
            if (m_videos.GetCosmeticEntry(item).has_value() == videoFirst) {
                ordered.push_back(item);
                withVideo.push_back(videoFirst);
            }
        }
    }

    // The pairs hold indices into ordered, so it must not be reordered from here on. A negative
    // lego index means the item has no Lego version and the card gets an empty optional.
    for (const LegoPaired& paired : pairLegoVersions(ordered)) {
        auto* card = new PvPSalePrefabScript(m_cards);
        std::optional<CosmeticUpcoming> lego;
        if (paired.lego >= 0) {
            lego = ordered[size_t(paired.lego)];
        }
        // The video flag is the main item's, even when a Lego version shares the card.
        card->init(ordered[size_t(paired.item)], lego, m_useCache, m_autoLoad, withVideo[size_t(paired.item)]);
        card->setVisible(true);
        CosmeticsCardRow::appendCard(m_upcomingRows, card, this);
    }
    ContentBox content { kUpcomingLayout, {}, CosmeticsCardRow::kWidth, 0 };
    // Rows all have the same fixed height, so the content height is computed from their number
    // alone, without waiting for views to be laid out.
    content.children.assign(size_t(m_upcomingRows.size()), ChildView { CosmeticsCardRow::kHeight, true });
    m_upcomingHeight = SizeHelper::AdjustHeight(content);
    // Rows and height share this signal, so both must be final before it is sent.
    Q_EMIT upcomingChanged();
    if (m_upcomingPanel) {
        m_upcomingPanel->open();
    }
}

void CosmeticsListScript::load()
{
    readSettings();
}

bool CosmeticsListScript::isSettingEnabled(const QString& key) const
{
    // A key not yet stored falls back to 1 and so reads as on; a stored number other than 1 reads
    // as off.
    return m_prefs.getInt(key, 1) == 1;
}

void CosmeticsListScript::setSettingsEnabled(const QString& key, bool on)
{
    m_prefs.setInt(key, on ? 1 : 0);
}

void CosmeticsListScript::cacheToggled(bool on)
{
    // Stored as well as set in the member, because readSettings overwrites the member before the
    // next list. The grid holds its own copy from its last show, so cards follow the new value
    // only from the next list on.
    setSettingsEnabled(QString::fromLatin1(CACHE_KEY), on);
    m_useCache = on;
    Q_EMIT settingsChanged();
}

void CosmeticsListScript::autoLoadToggled(bool on)
{
    setSettingsEnabled(QString::fromLatin1(AUTO_KEY), on);
    m_autoLoad = on;
    Q_EMIT settingsChanged();
}

void CosmeticsListScript::openSKBRLink()
{
    // The address is looked up at each call, so a changed setting applies to the next tap.
    m_device.openUrl(m_settings.get(QString::fromLatin1(kProviderPageSetting)));
}

} // namespace lantern
