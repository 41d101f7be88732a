#pragma once

#include "app/widgets/ObjectListProperty.h"
#include "app/widgets/SizeHelper.h"
#include "pvp/cosmetics/CosmeticCategory.h"
#include "pvp/cosmetics/CosmeticRaritySelection.h"
#include "pvp/cosmetics/CosmeticsCardRow.h"
#include "pvp/cosmetics/CosmeticsCatalogue.h"
#include "pvp/cosmetics/CosmeticsGrid.h"
#include "pvp/cosmetics/PvPSalePrefabScript.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace lantern {

class Device;
class Panel;
class PrefStore;
class Settings;
class YoutubeRepoScript;

/// The cosmetics catalogue: the major set merged with the minor set, shown by category and
/// rarity in a grid of cards, search results shown the same way, and the upcoming items with
/// their Lego versions. It also holds the two image settings that the catalogue and the shop
/// share: whether pictures go through the cache, and whether cards load them without a tap.
class CosmeticsListScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the catalogue")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool rarityBarVisible READ rarityBarVisible NOTIFY titleChanged)
    Q_PROPERTY(double listTop READ listTop NOTIFY titleChanged)
    Q_PROPERTY(bool useCache READ useCache WRITE cacheToggled NOTIFY settingsChanged)
    Q_PROPERTY(bool autoLoad READ autoLoad WRITE autoLoadToggled NOTIFY settingsChanged)
    Q_PROPERTY(lantern::CosmeticsGrid* grid READ gridPointer CONSTANT)
    Q_PROPERTY(lantern::CosmeticRaritySelection* chooser READ chooserPointer CONSTANT)
    Q_PROPERTY(QQmlListProperty<lantern::CosmeticsCardRow> upcomingRows READ upcomingRowsList NOTIFY upcomingChanged)
    Q_PROPERTY(double upcomingHeight READ upcomingHeight NOTIFY upcomingChanged)
    Q_PROPERTY(int catalogueCount READ catalogueCount NOTIFY catalogueChanged)
    Q_PROPERTY(QQmlListProperty<lantern::CosmeticCategory> categories READ categoriesList CONSTANT)
public:
    static constexpr const char* CACHE_KEY = "USE_CACHE_COSM";
    static constexpr const char* AUTO_KEY = "AUTO_LOAD_COSM";
    /// The setting with the item-shop data provider's web page.
    static constexpr const char* kProviderPageSetting = "shopProviderPageUrl";
    /// The list's top edge below the panel's top, with the rarity bar and without it.
    static constexpr double kListTopWithBar = 280;
    static constexpr double kListTopWithoutBar = 140;
    static constexpr VerticalLayout kUpcomingLayout { 20, 20, 12 };

    /// One catalogue category: its title, the type keys it lists and the rarity it opens on.
    struct Category {
        const char* operation;
        const char* title;
        QStringList types;
        const char* defaultRarity;
        /// The symbol on the category's menu button.
        const char* glyph;
    };
    [[nodiscard]] static const std::vector<Category>& categoryTable();

    CosmeticsListScript(PrefStore& prefs, const Settings& settings, Device& device, YoutubeRepoScript& videos,
        CosmeticCardContext cards, QObject* parent = nullptr);
    ~CosmeticsListScript() override;

    /// The catalogue panel and the upcoming-items panel that the views open.
    void setPanels(Panel* catalogue, Panel* upcoming);

    // The data store's hand-over, major first, then minor, then upcoming.
    void setMajorData(CosmeticsData major);
    void setMinorData(CosmeticsData minor);
    void setUpcomingData(UpcomingData upcoming);
    /// The merged catalogue.
    [[nodiscard]] const CosmeticsData& GetData() const { return m_catalogue.data(); }
    /// The merged catalogue's items as one shared snapshot, replaced whenever the catalogue is.
    [[nodiscard]] CosmeticsGrid::Items items() const { return m_items; }
    /// Counts up every time the catalogue changes.
    [[nodiscard]] quint64 revision() const { return m_revision; }
    [[nodiscard]] const CosmeticsCatalogue& catalogue() const { return m_catalogue; }

    Q_INVOKABLE void ShowOutfits();
    Q_INVOKABLE void ShowBackpacks();
    Q_INVOKABLE void ShowPets();
    Q_INVOKABLE void ShowGliders();
    Q_INVOKABLE void ShowPickaxes();
    Q_INVOKABLE void ShowEmotes();
    Q_INVOKABLE void ShowEmoji();
    Q_INVOKABLE void ShowSprays();
    Q_INVOKABLE void ShowToys();
    Q_INVOKABLE void ShowWraps();
    Q_INVOKABLE void ShowSkydives();
    Q_INVOKABLE void ShowLoadingScreens();
    Q_INVOKABLE void ShowMusic();
    Q_INVOKABLE void ShowBundles();
    Q_INVOKABLE void ShowLegoOutfits();
    Q_INVOKABLE void ShowFestival();
    Q_INVOKABLE void ShowRacing();
    /// The category at a position of the table (the menu's buttons).
    Q_INVOKABLE void showCategory(int index);

    /// Shows a category: the rarity bar, its counts, and its default rarity's items.
    void setup(const QString& title, const QStringList& typeFilter, const QString& defaultRarity);
    /// Lists the open category's items of exactly this rarity, in catalogue order.
    Q_INVOKABLE void rarityClicked(const QString& rarity);
    /// Lists search results (positions in the catalogue snapshot they were found in) under
    /// "Search Results", without the rarity bar.
    void ShowSearchResults(CosmeticsGrid::Items items, std::vector<int> positions);
    /// Shows the upcoming items, those with a video first, outfits with their Lego versions.
    Q_INVOKABLE void ShowLeaked();

    /// Scroll position of the catalogue list (1 at the top, 0 at the bottom).
    Q_INVOKABLE void ReorderItemsByPos(double normPos);

    /// Reads both image settings from the store (default on).
    Q_INVOKABLE void load();
    Q_INVOKABLE void cacheToggled(bool on);
    Q_INVOKABLE void autoLoadToggled(bool on);
    [[nodiscard]] bool isSettingEnabled(const QString& key) const;
    void setSettingsEnabled(const QString& key, bool on);
    /// Opens the item-shop data provider's web page.
    Q_INVOKABLE void openSKBRLink();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString titleStr() const { return m_titleStr; }
    [[nodiscard]] QStringList typeFilter() const { return m_typeFilter; }
    [[nodiscard]] bool rarityBarVisible() const { return m_rarityBarVisible; }
    [[nodiscard]] double listTop() const { return m_rarityBarVisible ? kListTopWithBar : kListTopWithoutBar; }
    [[nodiscard]] bool useCache() const { return m_useCache; }
    [[nodiscard]] bool autoLoad() const { return m_autoLoad; }
    [[nodiscard]] CosmeticsGrid& grid() { return m_grid; }
    [[nodiscard]] CosmeticRaritySelection& chooser() { return m_chooser; }
    [[nodiscard]] QList<QObject*> upcomingRows() const { return m_upcomingRows; }
    [[nodiscard]] double upcomingHeight() const { return m_upcomingHeight; }
    [[nodiscard]] int catalogueCount() const { return int(m_items->size()); }
    /// The menu's category buttons, in table order.
    [[nodiscard]] QList<QObject*> categories() const { return m_categories; }
    /// The items now listed (none while the upcoming list is the one shown).
    [[nodiscard]] bool showsCatalogueItems() const { return m_showsCatalogueItems; }

Q_SIGNALS:
    void titleChanged();
    void settingsChanged();
    void upcomingChanged();
    void catalogueChanged();

private:
    [[nodiscard]] QQmlListProperty<CosmeticCategory> categoriesList()
    {
        return objectListProperty<CosmeticCategory>(this, m_categories);
    }
    [[nodiscard]] QQmlListProperty<CosmeticsCardRow> upcomingRowsList()
    {
        return objectListProperty<CosmeticsCardRow>(this, m_upcomingRows);
    }
    void catalogueReplaced();
    void addContent(CosmeticsGrid::Items items, std::vector<int> positions);
    void readSettings();
    void clearUpcoming();
    [[nodiscard]] CosmeticsGrid* gridPointer() { return &m_grid; }
    [[nodiscard]] CosmeticRaritySelection* chooserPointer() { return &m_chooser; }

    PrefStore& m_prefs;
    const Settings& m_settings;
    Device& m_device;
    YoutubeRepoScript& m_videos;
    CosmeticCardContext m_cards;
    QPointer<Panel> m_cataloguePanel;
    QPointer<Panel> m_upcomingPanel;

    CosmeticsCatalogue m_catalogue;
    CosmeticsGrid::Items m_items;
    quint64 m_revision = 0;
    CosmeticRaritySelection m_chooser;
    CosmeticsGrid m_grid;
    QList<QObject*> m_upcomingRows;
    QList<QObject*> m_categories;
    double m_upcomingHeight = 0;

    QString m_title;
    QString m_titleStr;
    QStringList m_typeFilter;
    bool m_rarityBarVisible = true;
    bool m_useCache = true;
    bool m_autoLoad = true;
    bool m_showsCatalogueItems = false;
};

} // namespace lantern
