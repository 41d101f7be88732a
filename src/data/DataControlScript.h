#pragma once

#include "data/DataSetCodec.h"
#include "data/DataStoreApi.h"
#include "data/HandOverTable.h"
#include "data/Records.h"
#include "data/UpdateLog.h"
#include "data/VersionedLoad.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class AnalyticsGateway;
class BackgroundWork;
class Device;
class FileStore;
class Settings;
class UpdateLog;

/// The single owner of the app's reference data: loads each data set from its shipped or
/// persisted copy, records the version it loaded, and hands the records to their consumers in a
/// fixed order. Consumers register for a hand-over point (a set name, a language list or a step
/// of a group load) and receive the records on the first load and on every reload after a
/// download. The store names no consumer and no feature's records: a typed registration
/// (`onList<STWWeapon>("stw_weapons", ...)`) brings the decoding of its set with it, and the
/// subsystem that owns a set's records declares its type and the ordered places of its
/// consumers. It also builds the supporter texts of the about page.
class DataControlScript : public QObject, public DataStoreApi {
    Q_OBJECT
    QML_NAMED_ELEMENT(DataStore)
    QML_SINGLETON
    Q_PROPERTY(lantern::UpdateLog* updateLog READ updateLogPointer CONSTANT)
    Q_PROPERTY(QString creditsText READ creditsText NOTIFY creditsChanged)
    Q_PROPERTY(int creditsHeight READ creditsHeight NOTIFY creditsChanged)
    Q_PROPERTY(QString patreonText READ patreonText NOTIFY patreonChanged)
    Q_PROPERTY(int patreonHeight READ patreonHeight NOTIFY patreonChanged)
    Q_PROPERTY(int labelWidth READ labelWidth CONSTANT)
public:
    using Shape = DataSetCodec::Shape;
    using Place = HandOverTable::Slot;
    using Occasion = HandOverTable::Occasion;

    // Steps of the PvE group load that hand nothing over themselves; their consumers read the
    // kept lists (`kept<T>`). They run in this order, after the traps and the bare arrays have
    // been handed over: the first before the saved-data migration, the second right after it,
    // the last just before the update check.
    static constexpr const char* kStepListsReady = "pve.lists-ready";
    static constexpr const char* kStepMigrated = "pve.migrated";
    static constexpr const char* kStepLoaded = "pve.loaded";

    // Hand-over points that are not a single data set.
    static constexpr const char* kSupporters = "patreon";

    /// A video set and the cosmetic type its videos belong to.
    struct VideoSet {
        const char* fileName;
        const char* cosmeticType;
    };
    /// The ten video sets in load order.
    static const std::array<VideoSet, 10>& videoSets();

    static constexpr int kLabelWidth = 1050;

    DataControlScript(FileStore& files, AnalyticsGateway& analytics, Device& device, const Settings& settings,
        QObject* parent = nullptr);
    ~DataControlScript() override;

    /// The app's store, for the views (the QML singleton `DataStore`).
    static DataControlScript* create(QQmlEngine* engine, QJSEngine* js);

    // ---- what a set carries ---------------------------------------------------------------------
    /// Declares a set's record type without a consumer (so its persisted copies are checked
    /// against the records and kept sets are kept), and optionally the ordered places of its
    /// consumers. Refused (with a log line) for an unknown set, another shape or another type.
    template <class T> bool declareList(const QString& set, const std::vector<Place>& places = {})
    {
        return claim(set, DataSetCodec::list<T>()) && (places.empty() || declarePlaces(set, places));
    }
    template <class T> bool declareSingle(const QString& set) { return claim(set, DataSetCodec::single<T>()); }
    template <class T> bool declareArray(const QString& set) { return claim(set, DataSetCodec::array<T>()); }
    template <class Doc> bool declareDocument(const QString& set) { return claim(set, DataSetCodec::document<Doc>()); }
    /// Appends ordered places to a point's consumers (after the places declared before).
    bool declarePlaces(const QString& point, const std::vector<Place>& places);

    // ---- consumers --------------------------------------------------------------------------
    /// A list set ("data" member), e.g. onList<ColorEntry>("colors", fn); `place` picks a fixed
    /// place among the set's consumers, declared by the subsystem that owns the records.
    template <class T>
    bool onList(const QString& set, std::function<void(const std::vector<T>&)> fn, const QString& place = {})
    {
        return addConsumer<std::vector<T>>(set, DataSetCodec::list<T>(), place, std::move(fn));
    }
    /// A single-record set ("singleData" member), e.g. onSingle<HeroesData>("heroesv2", fn).
    template <class T> bool onSingle(const QString& set, std::function<void(const T&)> fn)
    {
        return addConsumer<T>(set, DataSetCodec::single<T>(), {}, std::move(fn));
    }
    /// One of the five shipped bare arrays, e.g. onArray<Resource>("Data/resources", fn).
    template <class T> bool onArray(const QString& set, std::function<void(const std::vector<T>&)> fn)
    {
        return addConsumer<std::vector<T>>(set, DataSetCodec::array<T>(), {}, std::move(fn));
    }
    /// A whole versioned document: the three cosmetics sets.
    template <class Doc> bool onDocument(const QString& set, std::function<void(const Doc&)> fn)
    {
        return addConsumer<Doc>(set, DataSetCodec::document<Doc>(), {}, std::move(fn));
    }
    /// Each of the ten video sets, in load order, with its cosmetic type ("backpack", ...).
    template <class T> bool onVideoSets(std::function<void(const std::vector<T>&, const QString& cosmeticType)> fn)
    {
        if (!fn) {
            return false;
        }
        bool all = true;
        for (const VideoSet& set : videoSets()) {
            all = onList<T>(QString::fromLatin1(set.fileName),
                      [fn, type = QString::fromLatin1(set.cosmeticType)](
                          const std::vector<T>& list) { fn(list, type); })
                && all;
        }
        return all;
    }
    /// A language map: "basic_info" (information list), "tips" (PvE tips), "pvptips" (PvP tips).
    bool onLangTexts(const QString& list, std::function<void(const LangTexts&)> fn);
    /// The supporter names after each roster load (the ticker's SetPatreaons).
    bool onSupporters(std::function<void(const QStringList&)> fn);
    /// A step of the PvE group load (kStepListsReady, kStepMigrated, kStepLoaded).
    bool onStep(const QString& step, std::function<void()> fn);

    // ---- hooks of the update pipeline, the roster and the migrations ---------------------------
    /// Asked for an update check at the end of each mode group load.
    void setUpdateChecker(UpdateChecker* checker) { m_checker = checker; }
    /// Started during the generic group load, where the supporter roster loads.
    void setRosterStart(std::function<void()> start) { m_rosterStart = std::move(start); }
    /// Run during the PvE group load, after the lists have their data and before the owned lists.
    void setMigration(std::function<void()> migrate) { m_migrate = std::move(migrate); }
    /// Where copies of `fromBytes` or more are decoded, away from the UI thread; without it every
    /// decode runs in the call that asked for it. Loads, reloads and hand-overs keep their order
    /// and log lines either way: while a decode runs, later ones wait behind it.
    void setBackgroundWork(BackgroundWork* work, qsizetype fromBytes = kBackgroundBytes)
    {
        m_work = work;
        m_backgroundFrom = fromBytes;
    }
    /// Copies from this size on take several milliseconds to decode.
    static constexpr qsizetype kBackgroundBytes = 1024 * 1024;
    /// Whether loads are still waiting for a decode to finish.
    [[nodiscard]] bool busy() const { return m_waiting || !m_steps.empty(); }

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

    // ---- kept sets --------------------------------------------------------------------------
    /// The last loaded payload of a kept set ("traps", "stw_weapons", "Data/mythicleads",
    /// "Data/defenders") as `P` (std::vector<T> for lists); empty before its group has loaded,
    /// and for a type other than the set's.
    template <class P> [[nodiscard]] const P& kept(const QString& set) const
    {
        static const P none {};
        const void* payload = keptPayload(set, typeid(P));
        return payload ? *static_cast<const P*>(payload) : none;
    }

    /// The supporter-page and credits texts, built from a heading and names in list order.
    [[nodiscard]] static QString supporterText(const QString& heading, const QStringList& names);
    [[nodiscard]] static int supporterLabelHeight(qsizetype count) { return int(50 * count + 100); }

Q_SIGNALS:
    void creditsChanged();
    void patreonChanged();

private:
    /// One data set: where its records sit, whether the store keeps it for other views, how it
    /// is decoded once a typed registration has claimed it, and what it loaded last.
    struct DataSet {
        Shape shape = Shape::List;
        bool kept = false;
        bool handedOver = true;
        std::optional<DataSetCodec> codec;
        std::shared_ptr<const void> last;
    };

    template <class P>
    bool addConsumer(
        const QString& point, const DataSetCodec& codec, const QString& place, std::function<void(const P&)> fn)
    {
        if (!fn || !acceptsCodec(point, codec)) {
            return false;
        }
        if (!m_handOvers.add(
                point, typeid(P), place, [f = std::move(fn)](const void* data) { f(*static_cast<const P*>(data)); })) {
            return false;
        }
        bindCodec(point, codec);
        return true;
    }
    template <class P> bool addPlainConsumer(const QString& point, std::function<void(const P&)> fn)
    {
        return fn && m_handOvers.add(point, typeid(P), {}, [f = std::move(fn)](const void* data) {
            f(*static_cast<const P*>(data));
        });
    }

    /// The group load a set belongs to.
    enum class Group { Generic, PvE, PvP };
    /// One row of the table of sets (see `setTable`): the set, its group, its shape, whether the
    /// store keeps it and hands it over, and what runs once it has loaded (`loaded`, on the
    /// payload, before the hand-over) and after it during its group load (`then`).
    struct SetRow {
        const char* name;
        Group group;
        Shape shape;
        bool kept;
        bool handedOver;
        void (DataControlScript::*loaded)(const std::shared_ptr<const void>& payload);
        void (DataControlScript::*then)();
    };
    /// Every data set in its group's load order; the video sets follow the PvP rows.
    static const std::vector<SetRow>& setTable();
    [[nodiscard]] static const SetRow* findRow(const QString& set);

    void declareSets();
    /// Queues the loads of every set of a group in table order. Bare arrays are loaded and kept in
    /// their place and handed over once the group's other sets have been.
    void loadGroup(Group group);
    /// Queues the load of one row's set with logging on; once loaded it is kept when it is kept,
    /// and handed over.
    void reload(const SetRow& row);

    /// One step of the store's work, run in the order queued: a plain `action`; or a versioned
    /// load of `set`, whose payload goes to `before` and then to the set's consumers (the PvP-load
    /// places only, with `pvpLoad`); or, with neither, a pause that lets the main loop turn.
    struct Step {
        QString set;
        std::function<void(const std::shared_ptr<const void>& payload)> before;
        std::function<void()> action;
        bool pvpLoad = false;
    };
    void queueLoad(
        const QString& set, std::function<void(const std::shared_ptr<const void>&)> before, bool pvpLoad = false);
    void queue(std::function<void()> action);
    /// Runs queued steps until the queue is empty or the store waits for the background.
    void pump();
    void resume();
    void startLoad(Step step);
    /// Hands a loaded payload over: at once, or `sliced` one consumer per turn of the main loop.
    void finishLoad(const Step& step, const std::shared_ptr<const void>& payload, bool sliced);
    /// The size of a set's shipped and persisted copies together, from the file system.
    [[nodiscard]] qint64 copyBytes(const QString& set) const;
    void updateCreditsText(const std::shared_ptr<const void>& payload);
    void startRoster();
    /// False (with a log line) when `point` is a data set of another shape or already claimed by
    /// another record type; true for any other point, which the hand-over table then judges.
    [[nodiscard]] bool acceptsCodec(const QString& point, const DataSetCodec& codec) const;
    void bindCodec(const QString& set, const DataSetCodec& codec);
    bool claim(const QString& set, const DataSetCodec& codec);
    [[nodiscard]] const void* keptPayload(const QString& set, std::type_index payload) const;

    // Loading (see DataControlScript.cpp). Every versioned load records its version and writes
    // the update-log lines; `log` off keeps only the " :Persisted" line and failure messages.
    [[nodiscard]] const DataSetCodec& codecOf(const QString& set) const;
    std::shared_ptr<const void> loadVersionedCopy(const QString& fileName, const DataSetCodec& codec, bool log);
    /// The log lines and the recorded version of a chosen copy; its payload.
    std::shared_ptr<const void> recordLoad(
        const QString& fileName, const DataSetCodec& codec, VersionedLoadResult<DecodedSet>&& result, bool log);
    std::shared_ptr<const void> loadArraySet(const QString& set);
    std::vector<TitledText> loadTexts(const QString& fileName, bool log);
    void keep(const QString& set, const std::shared_ptr<const void>& payload);
    void handOver(const QString& set, const std::shared_ptr<const void>& payload, bool pvpLoad = false) const;
    void loadMultiLangs();
    LangTexts loadLangTexts(const QString& base, const QStringList& languages);

    void checkForUpdates();

    [[nodiscard]] UpdateLog* updateLogPointer() const { return m_log; }

    FileStore& m_files;
    AnalyticsGateway& m_analytics;
    Device& m_device;
    const Settings& m_settings;
    UpdateLog* m_log;
    HandOverTable m_handOvers;
    std::map<QString, DataSet> m_sets;
    QMap<QString, qint32> m_fileVersions;
    bool m_loadedPvE = false;
    bool m_loadedPvP = false;
    UpdateChecker* m_checker = nullptr;
    std::function<void()> m_rosterStart;
    std::function<void()> m_migrate;
    BackgroundWork* m_work = nullptr;
    qsizetype m_backgroundFrom = kBackgroundBytes;
    std::deque<Step> m_steps;
    bool m_pumping = false;
    bool m_waiting = false;
    QString m_creditsText;
    int m_creditsHeight = 0;
    QString m_patreonText;
    int m_patreonHeight = 0;
};

} // namespace lantern
