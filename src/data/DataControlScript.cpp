#include "data/DataControlScript.h"

#include "data/UpdateLog.h"
#include "data/VersionedLoad.h"
#include "images/Records.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "pve/collection/Records.h"
#include "pve/heroes/Records.h"
#include "pve/weapons/Records.h"
#include "pvp/challenges/Records.h"
#include "pvp/cosmetics/CosmeticsCatalogue.h"
#include "pvp/map/Records.h"
#include "services/FirebaseControl.h"
#include "services/notifications/Records.h"

#include <array>

namespace lantern {

namespace {

    const QString kCategory = QStringLiteral("data");
    const QString kCreditsHeading
        = QStringLiteral("<font=\"Burbank Big Regular Black SDF\">OG Mythic Supporters:</font>");
    const QString kPatreonHeading = QStringLiteral(
        "<font=\"Burbank Big Regular Black SDF\">Patreon Supporters, join to be on the list! :)</font>");

    struct VideoSet {
        const char* fileName;
        const char* cosmeticType;
    };
    // The video sets in load order, each with the cosmetic type its videos belong to.
    constexpr std::array<VideoSet, 10> kVideoSetTable { {
        { "backbling-yt", "backpack" },
        { "glider-yt", "glider" },
        { "leaks-yt", "leaks" },
        { "outfit-yt", "outfit" },
        { "pickaxe-yt", "pickaxe" },
        { "trail-yt", "skydive" },
        { "wrap-yt", "wrap" },
        { "music-yt", "music" },
        { "other-yt", "other" },
        { "showcase-yt", "showcase" },
    } };

    // The reloadable sets and their update operations; every other name is ignored by UpdateData.
    using UpdateOp = void (DataControlScript::*)();

} // namespace

/// The lists the store keeps for other views, and the cosmetics catalogue's documents.
struct DataControlScript::Kept {
    std::vector<TrapInformation> traps;
    std::vector<STWWeapon> stwWeapons;
    std::vector<MythicLeadGroup> mythicLeads;
    std::vector<DefenderGroup> defenders;
    CosmeticsCatalogue cosmetics;
};

DataControlScript::DataControlScript(
    FileStore& files, FirebaseControl& analytics, Device& device, const Settings& settings, QObject* parent)
    : QObject(parent)
    , m_files(files)
    , m_analytics(analytics)
    , m_device(device)
    , m_settings(settings)
    , m_log(new UpdateLog(this))
    , m_kept(std::make_unique<Kept>())
{
    declareHandOvers();
}

DataControlScript::~DataControlScript() = default;

void DataControlScript::declareHandOvers()
{
    using Slot = HandOverTable::Slot;
    using Occasion = HandOverTable::Occasion;
    auto& t = m_handOvers;
    // Generic group.
    t.declare(QStringLiteral("colors"), typeid(std::vector<ColorEntry>),
        { Slot { QString::fromLatin1(kColorResolver) },
            Slot { QString::fromLatin1(kRaritySelection), Occasion::PvPLoad } });
    t.declare(QStringLiteral("topics"), typeid(NotificationTopics));
    for (const char* list : { "basic_info", "tips", "pvptips" }) {
        t.declare(QString::fromLatin1(list), typeid(LangTexts));
    }
    t.declare(QStringLiteral("mcredits"), typeid(std::vector<QString>));
    t.declare(QString::fromLatin1(kSupporters), typeid(QStringList));
    t.declare(QString::fromLatin1(kCosmetics), typeid(CosmeticsCatalogue));
    // PvE group.
    t.declare(QStringLiteral("missionicons"), typeid(std::vector<IconDescriptor>));
    t.declare(QStringLiteral("heroesv2"), typeid(HeroesData));
    t.declare(QStringLiteral("stw_weapons"), typeid(std::vector<STWWeapon>),
        { Slot { QString::fromLatin1(kWeaponList) }, Slot { QString::fromLatin1(kMyWeaponsList) } });
    t.declare(QStringLiteral("monsters"), typeid(std::vector<TitledText>));
    t.declare(QStringLiteral("traps"), typeid(std::vector<TrapInformation>),
        { Slot { QString::fromLatin1(kTrapList) }, Slot { QString::fromLatin1(kMyTrapsList) } });
    t.declare(QStringLiteral("Data/resources"), typeid(std::vector<Resource>));
    t.declare(QStringLiteral("Data/cbrewards"), typeid(std::vector<CBReward>));
    t.declare(QStringLiteral("Data/dailyrewards"), typeid(std::vector<DailyReward>));
    for (const char* step : { kStepLeadsAndDefenders, kStepHeroes, kStepTrapsAgain }) {
        t.declare(QString::fromLatin1(step), typeid(void));
    }
    // PvP group.
    t.declare(QStringLiteral("pvpweps"), typeid(std::vector<PvPWeaponType>));
    t.declare(QStringLiteral("bpdata"), typeid(BPData));
    t.declare(QStringLiteral("brtrackables"), typeid(std::vector<BRTrackable>));
    t.declare(QStringLiteral("pvpitems"), typeid(std::vector<PvPItem>));
    t.declare(QStringLiteral("maplocations"), typeid(std::vector<QString>));
    t.declare(QStringLiteral("mapmarkers"), typeid(std::vector<MapMarkerType>));
    t.declare(QStringLiteral("youtube"), typeid(std::vector<EmoteEntry>));
    for (const VideoSet& set : kVideoSetTable) {
        t.declare(QString::fromLatin1(set.fileName), typeid(std::vector<SimpleYTEntry>));
    }
    t.declare(QString::fromLatin1(kVideoSets), typeid(VideoSetPayload));
}

// ---- consumers ------------------------------------------------------------------------------

bool DataControlScript::onLangTexts(const QString& list, std::function<void(const LangTexts&)> fn)
{
    return addConsumer<LangTexts>(list, {}, std::move(fn));
}

bool DataControlScript::onVideoSets(
    std::function<void(const std::vector<SimpleYTEntry>&, const QString& cosmeticType)> fn)
{
    if (!fn) {
        return false;
    }
    return addConsumer<VideoSetPayload>(QString::fromLatin1(kVideoSets), {},
        [f = std::move(fn)](const VideoSetPayload& p) { f(p.list, p.cosmeticType); });
}

bool DataControlScript::onCosmetics(std::function<void(const CosmeticsCatalogue&)> fn)
{
    return addConsumer<CosmeticsCatalogue>(QString::fromLatin1(kCosmetics), {}, std::move(fn));
}

bool DataControlScript::onSupporters(std::function<void(const QStringList&)> fn)
{
    return addConsumer<QStringList>(QString::fromLatin1(kSupporters), {}, std::move(fn));
}

bool DataControlScript::onStep(const QString& step, std::function<void()> fn)
{
    if (!fn) {
        return false;
    }
    return m_handOvers.add(step, typeid(void), {}, [f = std::move(fn)](const void*) { f(); });
}

// ---- loading --------------------------------------------------------------------------------

template <class Doc> Doc DataControlScript::loadVersionedDocument(const QString& fileName, bool log)
{
    auto result = loadVersioned<Doc>(m_files, fileName);
    if (!result.shippedError.isEmpty()) {
        Log::error(kCategory,
            QStringLiteral("Shipped data set ") + fileName + QStringLiteral(" unusable: ") + result.shippedError);
    }
    if (!result.persistedError.isEmpty()) {
        // The bad file stays on disk; the next successful download replaces it.
        Log::warning(kCategory, persistedDataPath(fileName) + QStringLiteral(": ") + result.persistedError);
        addToLog(result.persistedError);
    }
    m_fileVersions.insert(fileName, result.version);
    const QString line = fileName + QStringLiteral(" loaded, v: ") + QString::number(result.version);
    if (result.persisted) {
        addToLog(line + QStringLiteral(" :Persisted"));
    } else if (log) {
        addToLog(line + QStringLiteral(" :Bundled"));
    }
    return std::move(result.document);
}

template <class T> DataHolder<T> DataControlScript::loadData(const QString& fileName, bool log)
{
    return loadVersionedDocument<DataHolder<T>>(fileName, log);
}

template <class T> std::vector<T> DataControlScript::loadList(const QString& fileName, bool log)
{
    return std::move(loadData<T>(fileName, log).data);
}

template <class T> std::vector<T> DataControlScript::loadArray(const QString& set)
{
    QString error;
    if (const auto text = FileStore::readResource(set)) {
        if (auto list = JSONUtil::getJsonArray<T>(*text, &error, set)) {
            return std::move(*list);
        }
    } else {
        error = QStringLiteral("missing");
    }
    Log::error(kCategory, QStringLiteral("Shipped data set ") + set + QStringLiteral(" unusable: ") + error);
    return {};
}

CosmeticsData DataControlScript::loadCosmeticsData(const QString& fileName)
{
    return loadVersionedDocument<CosmeticsData>(fileName, true);
}

UpcomingData DataControlScript::loadUpcomingCosmeticsData()
{
    return loadVersionedDocument<UpcomingData>(QStringLiteral("cosmetics-upcoming"), true);
}

template <class T> void DataControlScript::updateList(const QString& set)
{
    m_handOvers.run(set, loadList<T>(set, true));
}

template <class T> void DataControlScript::updateSingle(const QString& set)
{
    m_handOvers.run(set, loadData<T>(set, true).singleData);
}

LangTexts DataControlScript::loadLangTexts(const QString& base, const QStringList& languages)
{
    // The English list logs its line; the translations only when a download replaced them.
    LangTexts texts;
    texts[QStringLiteral("EN")] = loadList<TitledText>(base, true);
    for (const QString& language : languages) {
        texts[language] = loadList<TitledText>(base + QLatin1Char('-') + language, false);
    }
    return texts;
}

void DataControlScript::loadMultiLangs()
{
    const auto info = loadLangTexts(QStringLiteral("basic_info"), { "FR", "DE", "ES", "PT-BR" });
    const auto tips = loadLangTexts(QStringLiteral("tips"), { "FR", "PT-BR" });
    const auto pvpTips = loadLangTexts(QStringLiteral("pvptips"), { "FR", "DE", "PT-BR" });
    m_handOvers.run(QStringLiteral("basic_info"), info);
    m_handOvers.run(QStringLiteral("tips"), tips);
    m_handOvers.run(QStringLiteral("pvptips"), pvpTips);
}

// ---- update operations ----------------------------------------------------------------------

void DataControlScript::updateColors()
{
    updateList<ColorEntry>(QStringLiteral("colors"));
}
void DataControlScript::updateTopics()
{
    updateSingle<NotificationTopics>(QStringLiteral("topics"));
}

void DataControlScript::updateCreditsText()
{
    const auto names = loadList<QString>(QStringLiteral("mcredits"), true);
    const QStringList list(names.begin(), names.end());
    m_creditsText = supporterText(kCreditsHeading, list);
    m_creditsHeight = supporterLabelHeight(list.size());
    Q_EMIT creditsChanged();
    m_handOvers.run(QStringLiteral("mcredits"), names);
}

void DataControlScript::updateMajorCosmetics()
{
    m_kept->cosmetics.setMajorData(loadCosmeticsData(QStringLiteral("cosmetics-major")));
    m_handOvers.run(QString::fromLatin1(kCosmetics), m_kept->cosmetics);
}

void DataControlScript::updateMinorCosmetics()
{
    m_kept->cosmetics.setMinorData(loadCosmeticsData(QStringLiteral("cosmetics-minor")));
    m_handOvers.run(QString::fromLatin1(kCosmetics), m_kept->cosmetics);
}

void DataControlScript::updateUpcomingCosmetics()
{
    m_kept->cosmetics.setUpcomingData(loadUpcomingCosmeticsData());
    m_handOvers.run(QString::fromLatin1(kCosmetics), m_kept->cosmetics);
}

void DataControlScript::updateMissionIcons()
{
    updateList<IconDescriptor>(QStringLiteral("missionicons"));
}
void DataControlScript::updateHeroesData()
{
    updateSingle<HeroesData>(QStringLiteral("heroesv2"));
}

void DataControlScript::updateSTWWeapons()
{
    m_kept->stwWeapons = loadList<STWWeapon>(QStringLiteral("stw_weapons"), true);
    m_handOvers.run(QStringLiteral("stw_weapons"), m_kept->stwWeapons);
}

void DataControlScript::updateMonsters()
{
    updateList<TitledText>(QStringLiteral("monsters"));
}

void DataControlScript::updateTraps()
{
    m_kept->traps = loadList<TrapInformation>(QStringLiteral("traps"), true);
    m_handOvers.run(QStringLiteral("traps"), m_kept->traps);
}

void DataControlScript::updatePvPWeapons()
{
    updateList<PvPWeaponType>(QStringLiteral("pvpweps"));
}
void DataControlScript::updateBPData()
{
    updateSingle<BPData>(QStringLiteral("bpdata"));
}
void DataControlScript::updateBRTrackableData()
{
    updateList<BRTrackable>(QStringLiteral("brtrackables"));
}
void DataControlScript::updatePvPItems()
{
    updateList<PvPItem>(QStringLiteral("pvpitems"));
}
void DataControlScript::updateMapLocations()
{
    updateList<QString>(QStringLiteral("maplocations"));
}
void DataControlScript::updateMapMarkers()
{
    updateList<MapMarkerType>(QStringLiteral("mapmarkers"));
}
void DataControlScript::updateYoutube()
{
    updateList<EmoteEntry>(QStringLiteral("youtube"));
}

void DataControlScript::updateYoutubeData(const QString& fileName, const QString& cosmeticType)
{
    const auto list = loadList<SimpleYTEntry>(fileName, true);
    m_handOvers.run(fileName, list);
    m_handOvers.run(QString::fromLatin1(kVideoSets), VideoSetPayload { list, cosmeticType });
}

void DataControlScript::checkForUpdates()
{
    if (m_checker) {
        m_checker->CheckForUpdates(this);
    } else {
        Log::info(kCategory, QStringLiteral("No update check is wired; skipping it"));
    }
}

// ---- group loads ----------------------------------------------------------------------------

void DataControlScript::LoadGeneric()
{
    updateColors();
    updateTopics();
    loadMultiLangs();
    updateCreditsText();
    if (m_rosterStart) {
        m_rosterStart();
    } else {
        Log::info(kCategory, QStringLiteral("No supporter roster is wired; the supporter page stays empty"));
    }
    updateMajorCosmetics();
    updateMinorCosmetics();
    updateUpcomingCosmetics();
}

void DataControlScript::LoadPvE()
{
    if (m_loadedPvE) {
        Log::debug(kCategory, QStringLiteral("Already Loaded PvE Data"));
        return;
    }
    m_loadedPvE = true;
    Log::debug(kCategory, QStringLiteral("Loading PvE Data"));
    updateMissionIcons();
    updateHeroesData();
    updateSTWWeapons();
    updateMonsters();
    const auto resources = loadArray<Resource>(QStringLiteral("Data/resources"));
    m_kept->mythicLeads = loadArray<MythicLeadGroup>(QStringLiteral("Data/mythicleads"));
    m_kept->defenders = loadArray<DefenderGroup>(QStringLiteral("Data/defenders"));
    const auto cbRewards = loadArray<CBReward>(QStringLiteral("Data/cbrewards"));
    const auto dailyRewards = loadArray<DailyReward>(QStringLiteral("Data/dailyrewards"));
    updateTraps();
    m_handOvers.run(QStringLiteral("Data/resources"), resources);
    m_handOvers.run(QStringLiteral("Data/cbrewards"), cbRewards);
    m_handOvers.run(QStringLiteral("Data/dailyrewards"), dailyRewards);
    m_handOvers.runStep(QString::fromLatin1(kStepLeadsAndDefenders));
    if (m_migrate) {
        m_migrate();
    } else {
        Log::info(kCategory, QStringLiteral("No saved-data migration is wired; skipping it"));
    }
    m_handOvers.runStep(QString::fromLatin1(kStepHeroes));
    m_handOvers.runStep(QString::fromLatin1(kStepTrapsAgain));
    Log::debug(kCategory, QStringLiteral("Loading PvE Data - Done"));
    checkForUpdates();
}

void DataControlScript::LoadPvP()
{
    if (m_loadedPvP) {
        Log::debug(kCategory, QStringLiteral("Already Loaded PvP Data"));
        return;
    }
    m_loadedPvP = true;
    Log::debug(kCategory, QStringLiteral("Loading PvP Data"));
    m_handOvers.run(QStringLiteral("colors"), loadList<ColorEntry>(QStringLiteral("colors"), true), true);
    updatePvPWeapons();
    updateBPData();
    updateBRTrackableData();
    updatePvPItems();
    updateMapLocations();
    updateMapMarkers();
    updateYoutube();
    for (const VideoSet& set : kVideoSetTable) {
        updateYoutubeData(QString::fromLatin1(set.fileName), QString::fromLatin1(set.cosmeticType));
    }
    Log::debug(kCategory, QStringLiteral("Loading PvP Data - Done"));
    checkForUpdates();
}

int DataControlScript::getFileVersion(const QString& fileName) const
{
    return m_fileVersions.value(fileName, -1);
}

void DataControlScript::UpdateData(const QString& type)
{
    static const std::array<std::pair<const char*, UpdateOp>, 18> ops { {
        { "colors", &DataControlScript::updateColors },
        { "topics", &DataControlScript::updateTopics },
        { "mcredits", &DataControlScript::updateCreditsText },
        { "cosmetics-major", &DataControlScript::updateMajorCosmetics },
        { "cosmetics-minor", &DataControlScript::updateMinorCosmetics },
        { "cosmetics-upcoming", &DataControlScript::updateUpcomingCosmetics },
        { "missionicons", &DataControlScript::updateMissionIcons },
        { "heroesv2", &DataControlScript::updateHeroesData },
        { "stw_weapons", &DataControlScript::updateSTWWeapons },
        { "monsters", &DataControlScript::updateMonsters },
        { "traps", &DataControlScript::updateTraps },
        { "pvpweps", &DataControlScript::updatePvPWeapons },
        { "bpdata", &DataControlScript::updateBPData },
        { "brtrackables", &DataControlScript::updateBRTrackableData },
        { "pvpitems", &DataControlScript::updatePvPItems },
        { "maplocations", &DataControlScript::updateMapLocations },
        { "mapmarkers", &DataControlScript::updateMapMarkers },
        { "youtube", &DataControlScript::updateYoutube },
    } };
    if (type.isEmpty()) {
        return;
    }
    for (const auto& [name, op] : ops) {
        if (type == QLatin1String(name)) {
            (this->*op)();
            return;
        }
    }
    for (const VideoSet& set : kVideoSetTable) {
        if (type == QLatin1String(set.fileName)) {
            updateYoutubeData(type, QString::fromLatin1(set.cosmeticType));
            return;
        }
    }
}

// ---- supporter texts and links --------------------------------------------------------------

QString DataControlScript::supporterText(const QString& heading, const QStringList& names)
{
    QString text = heading;
    for (qsizetype i = 0; i < names.size(); ++i) {
        text += QLatin1Char('\n') + QString::number(i + 1) + QStringLiteral(" - ") + names[i];
    }
    return text;
}

void DataControlScript::updatePatreonData(const QStringList& names)
{
    m_patreonText = supporterText(kPatreonHeading, names);
    m_patreonHeight = supporterLabelHeight(names.size());
    Q_EMIT patreonChanged();
    m_handOvers.run(QString::fromLatin1(kSupporters), names);
}

void DataControlScript::OpenPrivacyPolicy()
{
    m_device.openUrl(m_settings.get(QStringLiteral("privacyPolicyUrl")));
}

void DataControlScript::OpenPatreon()
{
    m_analytics.Analytic(QStringLiteral("PatreonClick"));
    m_device.openUrl(m_settings.get(QStringLiteral("patreonUrl")));
}

void DataControlScript::addToLog(const QString& message)
{
    m_log->addToLog(message);
}

// ---- getters --------------------------------------------------------------------------------

const std::vector<TrapInformation>& DataControlScript::getTraps() const
{
    return m_kept->traps;
}
const std::vector<STWWeapon>& DataControlScript::getSTWWeapons() const
{
    return m_kept->stwWeapons;
}
const std::vector<MythicLeadGroup>& DataControlScript::getMythicLeads() const
{
    return m_kept->mythicLeads;
}
const std::vector<DefenderGroup>& DataControlScript::getDefenders() const
{
    return m_kept->defenders;
}
const CosmeticsCatalogue& DataControlScript::cosmetics() const
{
    return m_kept->cosmetics;
}

QObject* DataControlScript::updateLogObject() const
{
    return m_log;
}

} // namespace lantern
