#pragma once

#include "app/Records.h"
#include "data/DataStoreApi.h"
#include "data/HandOverTable.h"
#include "platform/Json.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace lantern {

class CosmeticsCatalogue;
struct CosmeticsData;
struct UpcomingData;
class Device;
class FileStore;
class FirebaseControl;
class Settings;
class UpdateLog;
struct DefenderGroup;
struct MythicLeadGroup;
struct STWWeapon;
struct SimpleYTEntry;
struct TrapInformation;

/// The single owner of the app's reference data: loads each data set from its shipped or
/// persisted copy, records the version it loaded, and hands the records to their consumers in a
/// fixed order. Consumers register for a hand-over point (a set name, a language list or a step
/// of a group load) and receive the records on the first load and on every reload after a
/// download. It also builds the supporter texts of the about page.
class DataControlScript : public QObject, public DataStoreApi {
    Q_OBJECT
    Q_PROPERTY(QObject* updateLog READ updateLogObject CONSTANT)
    Q_PROPERTY(QString creditsText READ creditsText NOTIFY creditsChanged)
    Q_PROPERTY(int creditsHeight READ creditsHeight NOTIFY creditsChanged)
    Q_PROPERTY(QString patreonText READ patreonText NOTIFY patreonChanged)
    Q_PROPERTY(int patreonHeight READ patreonHeight NOTIFY patreonChanged)
    Q_PROPERTY(int labelWidth READ labelWidth CONSTANT)
public:
    // Slots of hand-over points with several consumers in a fixed order.
    static constexpr const char* kColorResolver = "ColorResolveScript.SetColorData";
    static constexpr const char* kRaritySelection = "CosmeticRaritySelection.Init"; // PvP load only
    static constexpr const char* kWeaponList = "WeaponListScript.initList";
    static constexpr const char* kMyWeaponsList = "MyWeaponsListScript.initList";
    static constexpr const char* kTrapList = "TrapListScript.initList";
    static constexpr const char* kMyTrapsList = "MyTrapsListScript.initList";

    // Steps of the PvE group load that hand nothing over themselves; their consumers read the
    // kept lists through the getters. They run in this order, after the traps and the lists.
    static constexpr const char* kStepLeadsAndDefenders = "MyMythicLeadsListScript.initList";
    static constexpr const char* kStepHeroes = "MyHeroesListScript.init";
    static constexpr const char* kStepTrapsAgain = "MyTrapsListScript.initList.again";

    // Hand-over points that are not a single data set.
    static constexpr const char* kVideoSets = "video-sets";
    static constexpr const char* kCosmetics = "cosmetics";
    static constexpr const char* kSupporters = "patreon";

    static constexpr int kLabelWidth = 1050;

    DataControlScript(FileStore& files, FirebaseControl& analytics, Device& device, const Settings& settings,
        QObject* parent = nullptr);
    ~DataControlScript() override;

    // ---- consumers --------------------------------------------------------------------------
    /// A list set ("data" member), e.g. onList<ColorEntry>("colors", fn); `slot` picks a fixed
    /// place among the set's consumers (kWeaponList, kMyTrapsList, ...).
    template <class T>
    bool onList(const QString& set, std::function<void(const std::vector<T>&)> fn, const QString& slot = {})
    {
        return addConsumer<std::vector<T>>(set, slot, std::move(fn));
    }
    /// A single-record set ("singleData" member), e.g. onSingle<HeroesData>("heroesv2", fn).
    template <class T> bool onSingle(const QString& set, std::function<void(const T&)> fn)
    {
        return addConsumer<T>(set, {}, std::move(fn));
    }
    /// One of the five shipped bare arrays, e.g. onArray<Resource>("Data/resources", fn).
    template <class T> bool onArray(const QString& set, std::function<void(const std::vector<T>&)> fn)
    {
        return addConsumer<std::vector<T>>(set, {}, std::move(fn));
    }
    /// A language map: "basic_info" (information list), "tips" (PvE tips), "pvptips" (PvP tips).
    bool onLangTexts(const QString& list, std::function<void(const LangTexts&)> fn);
    /// Each of the ten video sets, in load order, with its cosmetic type ("backpack", ...).
    bool onVideoSets(std::function<void(const std::vector<SimpleYTEntry>&, const QString& cosmeticType)> fn);
    /// The cosmetics catalogue after each of its three documents arrived (and was merged).
    bool onCosmetics(std::function<void(const CosmeticsCatalogue&)> fn);
    /// The supporter names after each roster load (the ticker's SetPatreaons).
    bool onSupporters(std::function<void(const QStringList&)> fn);
    /// A step of the PvE group load (kStepLeadsAndDefenders, kStepHeroes, kStepTrapsAgain).
    bool onStep(const QString& step, std::function<void()> fn);

    // ---- hooks of the update pipeline, the roster and the migrations ---------------------------
    /// Asked for an update check at the end of each mode group load.
    void setUpdateChecker(UpdateChecker* checker) { m_checker = checker; }
    /// Started during the generic group load, where the supporter roster loads.
    void setRosterStart(std::function<void()> start) { m_rosterStart = std::move(start); }
    /// Run during the PvE group load, after the lists have their data and before the owned lists.
    void setMigration(std::function<void()> migrate) { m_migrate = std::move(migrate); }

    // ---- group loads and reloads --------------------------------------------------------------
    Q_INVOKABLE void LoadGeneric();
    Q_INVOKABLE void LoadPvE() override;
    Q_INVOKABLE void LoadPvP() override;
    [[nodiscard]] Q_INVOKABLE int getFileVersion(const QString& fileName) const override;
    Q_INVOKABLE void UpdateData(const QString& type) override;
    [[nodiscard]] const QMap<QString, qint32>& fileVersions() const { return m_fileVersions; }
    [[nodiscard]] bool loadedPvE() const { return m_loadedPvE; }
    [[nodiscard]] bool loadedPvP() const { return m_loadedPvP; }

    // ---- supporter texts, links -----------------------------------------------------------------
    /// Rebuilds the supporter page from the roster's names and hands them to the ticker.
    void updatePatreonData(const QStringList& names);
    Q_INVOKABLE void OpenPrivacyPolicy();
    Q_INVOKABLE void OpenPatreon();
    void addToLog(const QString& message);

    [[nodiscard]] UpdateLog& updateLog() const { return *m_log; }
    [[nodiscard]] QString creditsText() const { return m_creditsText; }
    [[nodiscard]] int creditsHeight() const { return m_creditsHeight; }
    [[nodiscard]] QString patreonText() const { return m_patreonText; }
    [[nodiscard]] int patreonHeight() const { return m_patreonHeight; }
    [[nodiscard]] int labelWidth() const { return kLabelWidth; }

    // ---- kept lists -------------------------------------------------------------------------
    [[nodiscard]] const std::vector<TrapInformation>& getTraps() const;
    [[nodiscard]] const std::vector<STWWeapon>& getSTWWeapons() const;
    [[nodiscard]] const std::vector<MythicLeadGroup>& getMythicLeads() const;
    [[nodiscard]] const std::vector<DefenderGroup>& getDefenders() const;
    [[nodiscard]] const CosmeticsCatalogue& cosmetics() const;

    /// The supporter-page and credits texts, built from a heading and names in list order.
    [[nodiscard]] static QString supporterText(const QString& heading, const QStringList& names);
    [[nodiscard]] static int supporterLabelHeight(qsizetype count) { return int(50 * count + 100); }

Q_SIGNALS:
    void creditsChanged();
    void patreonChanged();

private:
    struct Kept;

    template <class P> bool addConsumer(const QString& point, const QString& slot, std::function<void(const P&)> fn)
    {
        if (!fn) {
            return false;
        }
        return m_handOvers.add(
            point, typeid(P), slot, [f = std::move(fn)](const void* data) { f(*static_cast<const P*>(data)); });
    }

    struct VideoSetPayload {
        const std::vector<SimpleYTEntry>& list;
        const QString& cosmeticType;
    };

    // Loading (see DataControlScript.cpp). Every versioned load records its version and writes
    // the update-log lines; `log` off keeps only the " :Persisted" line and failure messages.
    template <class Doc> Doc loadVersionedDocument(const QString& fileName, bool log);
    template <class T> DataHolder<T> loadData(const QString& fileName, bool log);
    template <class T> std::vector<T> loadList(const QString& fileName, bool log);
    template <class T> std::vector<T> loadArray(const QString& set);
    CosmeticsData loadCosmeticsData(const QString& fileName);
    UpcomingData loadUpcomingCosmeticsData();
    template <class T> void updateList(const QString& set);
    template <class T> void updateSingle(const QString& set);
    void declareHandOvers();
    void loadMultiLangs();
    LangTexts loadLangTexts(const QString& base, const QStringList& languages);

    // Update operations: load a set with logging on and hand it over.
    void updateColors();
    void updateTopics();
    void updateCreditsText();
    void updateMajorCosmetics();
    void updateMinorCosmetics();
    void updateUpcomingCosmetics();
    void updateMissionIcons();
    void updateHeroesData();
    void updateSTWWeapons();
    void updateMonsters();
    void updateTraps();
    void updatePvPWeapons();
    void updateBPData();
    void updateBRTrackableData();
    void updatePvPItems();
    void updateMapLocations();
    void updateMapMarkers();
    void updateYoutube();
    void updateYoutubeData(const QString& fileName, const QString& cosmeticType);
    void checkForUpdates();

    QObject* updateLogObject() const;

    FileStore& m_files;
    FirebaseControl& m_analytics;
    Device& m_device;
    const Settings& m_settings;
    UpdateLog* m_log;
    HandOverTable m_handOvers;
    std::unique_ptr<Kept> m_kept;
    QMap<QString, qint32> m_fileVersions;
    bool m_loadedPvE = false;
    bool m_loadedPvP = false;
    UpdateChecker* m_checker = nullptr;
    std::function<void()> m_rosterStart;
    std::function<void()> m_migrate;
    QString m_creditsText;
    int m_creditsHeight = 0;
    QString m_patreonText;
    int m_patreonHeight = 0;
};

} // namespace lantern
