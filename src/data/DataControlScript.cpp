/*
 * Loads the reference data sets group by group through a queue of steps and passes the decoded
 * records to the registered consumers. Registrations and claims bind a codec to a set, and this
 * has to happen before the set's load runs, or its records reach no consumer. The group loads and
 * UpdateData() queue steps and then call pump(), which runs them in order until the queue is empty
 * or a step waits for background work. Small copies are decoded inside the step; large ones go to
 * a worker, and resume() continues the queue afterwards. The queue, the recorded versions and the
 * log are touched only outside the worker's job.
 */
#include "data/DataControlScript.h"

#include "data/UpdateLog.h"
#include "data/VersionedLoad.h"
#include "platform/AnalyticsGateway.h"
#include "platform/BackgroundWork.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/QmlInstances.h"
#include "platform/Settings.h"

#include <QFileInfo>

namespace lantern {

namespace {

    const QString kCategory = QStringLiteral("data");
    const QString kCreditsHeading
        = QStringLiteral("<font=\"Burbank Big Regular Black SDF\">OG Mythic Supporters:</font>");
    const QString kPatreonHeading = QStringLiteral(
        "<font=\"Burbank Big Regular Black SDF\">Patreon Supporters, join to be on the list! :)</font>");

} // namespace

// The cosmetic type cannot be derived from the file name (`trail-yt` carries "skydive"), so the
// pairs are spelled out. setTable() and onVideoSets() both walk this array, which keeps the load
// order and the registration order the same.
const std::array<DataControlScript::VideoSet, 10>& DataControlScript::videoSets()
{
    static constexpr std::array<VideoSet, 10> sets { {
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
    return sets;
}

DataControlScript::DataControlScript(
    FileStore& files, AnalyticsGateway& analytics, Device& device, const Settings& settings, QObject* parent)
    : QObject(parent)
    , m_files(files)
    , m_analytics(analytics)
    , m_device(device)
    , m_settings(settings)
    , m_log(new UpdateLog(this))
{
    // Done in the constructor so that every later registration finds its set and its hand-over
    // point already declared.
    declareSets();
}

DataControlScript::~DataControlScript() = default;

// Row order is load order within a group; rows of different groups do not affect each other. A
// `loaded` member runs on every load of its set, a `then` member only during the group load.
const std::vector<DataControlScript::SetRow>& DataControlScript::setTable()
{
    // The store's own steps between sets: the language lists after the topics, the supporter
    // roster after the credits.
    using G = Group;
    static const std::vector<SetRow> rows {
        { "colors", G::Generic, Shape::List, false, true, nullptr, nullptr },
        { "topics", G::Generic, Shape::Single, false, true, nullptr, &DataControlScript::loadMultiLangs },
        { "mcredits", G::Generic, Shape::List, false, true, &DataControlScript::updateCreditsText,
            &DataControlScript::startRoster },
        { "cosmetics-major", G::Generic, Shape::Document, false, true, nullptr, nullptr },
        { "cosmetics-minor", G::Generic, Shape::Document, false, true, nullptr, nullptr },
        { "cosmetics-upcoming", G::Generic, Shape::Document, false, true, nullptr, nullptr },
        { "missionicons", G::PvE, Shape::List, false, true, nullptr, nullptr },
        { "heroesv2", G::PvE, Shape::Single, false, true, nullptr, nullptr },
        { "stw_weapons", G::PvE, Shape::List, true, true, nullptr, nullptr },
        { "monsters", G::PvE, Shape::List, false, true, nullptr, nullptr },
        // The leads and defenders are only kept; the other arrays go to their lists after the traps.
        { "Data/resources", G::PvE, Shape::Array, false, true, nullptr, nullptr },
        { "Data/mythicleads", G::PvE, Shape::Array, true, false, nullptr, nullptr },
        { "Data/defenders", G::PvE, Shape::Array, true, false, nullptr, nullptr },
        { "Data/cbrewards", G::PvE, Shape::Array, false, true, nullptr, nullptr },
        { "Data/dailyrewards", G::PvE, Shape::Array, false, true, nullptr, nullptr },
        { "traps", G::PvE, Shape::List, true, true, nullptr, nullptr },
        { "pvpweps", G::PvP, Shape::List, false, true, nullptr, nullptr },
        { "bpdata", G::PvP, Shape::Single, false, true, nullptr, nullptr },
        { "brtrackables", G::PvP, Shape::List, false, true, nullptr, nullptr },
        { "pvpitems", G::PvP, Shape::List, false, true, nullptr, nullptr },
        { "maplocations", G::PvP, Shape::List, false, true, nullptr, nullptr },
        { "mapmarkers", G::PvP, Shape::List, false, true, nullptr, nullptr },
        { "youtube", G::PvP, Shape::List, false, true, nullptr, nullptr },
    };
    // Built once and never changed afterwards: queued steps hold references to single rows, and
    // findRow() returns pointers into this vector, so adding or moving rows at run time would
    // leave them dangling.
    static const std::vector<SetRow> withVideos = [] {
        std::vector<SetRow> all = rows;
        for (const VideoSet& set : videoSets()) {
            all.push_back({ set.fileName, G::PvP, Shape::List, false, true, nullptr, nullptr });
        }
        return all;
    }();
    return withVideos;
}

// Gives null for a name outside the table, which includes the language lists: "tips" is a
// hand-over point but not a row.
const DataControlScript::SetRow* DataControlScript::findRow(const QString& set)
{
    for (const SetRow& row : setTable()) {
        if (set == QLatin1String(row.name)) {
            return &row;
        }
    }
    return nullptr;
}

void DataControlScript::declareSets()
{
    // Record types come from the subsystems that own them; the store's own records are claimed
    // here.
    for (const SetRow& row : setTable()) {
        const QString name = QString::fromLatin1(row.name);
        m_sets[name] = DataSet { row.shape, row.kept, row.handedOver, std::nullopt, nullptr };
        // A set that is only kept, such as "Data/defenders", gets no hand-over point. claim()
        // therefore skips the payload check of the hand-over table for it.
        if (row.handedOver) {
            m_handOvers.declare(name);
        }
    }
    // updateCreditsText() casts the payload to a vector of QString without checking, so this claim
    // has to stand before the first load and keep that type.
    claim(QStringLiteral("mcredits"), DataSetCodec::list<QString>());
    claim(QStringLiteral("monsters"), DataSetCodec::list<TitledText>());

    for (const char* list : { "basic_info", "tips", "pvptips" }) {
        m_handOvers.declare(QString::fromLatin1(list), std::type_index(typeid(LangTexts)));
    }
    m_handOvers.declare(QString::fromLatin1(kSupporters), std::type_index(typeid(QStringList)));
    for (const char* step : { kStepListsReady, kStepMigrated, kStepLoaded }) {
        m_handOvers.declare(QString::fromLatin1(step), std::type_index(typeid(void)));
    }
}

// ---- what a set carries ---------------------------------------------------------------------

bool DataControlScript::acceptsCodec(const QString& point, const DataSetCodec& codec) const
{
    const auto it = m_sets.find(point);
    if (it == m_sets.end()) {
        return true;
    }
    const DataSet& set = it->second;
    // The shape is compared as well as the payload type because list and array sets both carry a
    // std::vector of records: the type alone would let a list consumer register for a bare array.
    if (set.shape != codec.shape || (set.codec && set.codec->payload != codec.payload)) {
        Log::error(kCategory, QStringLiteral("Wrong record type for the consumer of ") + point);
        return false;
    }
    return true;
}

void DataControlScript::bindCodec(const QString& set, const DataSetCodec& codec)
{
    const auto it = m_sets.find(set);
    // The first codec stays. Later registrations have already passed acceptsCodec(), so theirs has
    // the same shape and payload type and adds nothing.
    if (it != m_sets.end() && !it->second.codec) {
        it->second.codec = codec;
    }
}

bool DataControlScript::claim(const QString& set, const DataSetCodec& codec)
{
    const auto it = m_sets.find(set);
    if (it == m_sets.end()) {
        Log::error(kCategory, QStringLiteral("No data set named ") + set);
        return false;
    }
    if (!acceptsCodec(set, codec)) {
        return false;
    }
    // The hand-over table is asked before the codec is bound, so a refused claim leaves the set as
    // it was instead of decoding it to a type its consumers do not take.
    if (it->second.handedOver && !m_handOvers.fixPayload(set, codec.payload)) {
        return false;
    }
    bindCodec(set, codec);
    return true;
}

bool DataControlScript::declarePlaces(const QString& point, const std::vector<Place>& places)
{
    return m_handOvers.declarePlaces(point, places);
}

// The type check is what makes the cast in kept<P>() valid. The pointer is null until keep() has
// stored a payload, and stays null for sets that are not kept.
const void* DataControlScript::keptPayload(const QString& set, std::type_index payload) const
{
    const auto it = m_sets.find(set);
    if (it == m_sets.end() || !it->second.codec || it->second.codec->payload != payload) {
        return nullptr;
    }
    return it->second.last.get();
}

// ---- consumers ------------------------------------------------------------------------------

bool DataControlScript::onLangTexts(const QString& list, std::function<void(const LangTexts&)> fn)
{
    return addPlainConsumer<LangTexts>(list, std::move(fn));
}

bool DataControlScript::onSupporters(std::function<void(const QStringList&)> fn)
{
    return addPlainConsumer<QStringList>(QString::fromLatin1(kSupporters), std::move(fn));
}

bool DataControlScript::onStep(const QString& step, std::function<void()> fn)
{
    // Checked here because the lambda below would wrap an empty function in a callable one, which
    // would then throw when the step runs.
    if (!fn) {
        return false;
    }
    return m_handOvers.add(step, typeid(void), {}, [f = std::move(fn)](const void*) { f(); });
}

// ---- loading --------------------------------------------------------------------------------

const DataSetCodec& DataControlScript::codecOf(const QString& set) const
{
    // The reference stays valid after return: it points either into a node of m_sets, which later
    // insertions do not move, or into the static array below.
    const auto it = m_sets.find(set);
    if (it != m_sets.end() && it->second.codec) {
        return *it->second.codec;
    }
    // In the order of `Shape`.
    static const std::array<DataSetCodec, 4> unclaimed { DataSetCodec::unclaimed(Shape::List),
        DataSetCodec::unclaimed(Shape::Single), DataSetCodec::unclaimed(Shape::Array),
        DataSetCodec::unclaimed(Shape::Document) };
    return unclaimed.at(size_t(it == m_sets.end() ? Shape::List : it->second.shape));
}

std::shared_ptr<const void> DataControlScript::loadVersionedCopy(
    const QString& fileName, const DataSetCodec& codec, bool log)
{
    return recordLoad(fileName, codec, loadVersionedWith<DecodedSet>(m_files, fileName, codec.decode), log);
}

// Works on a finished result, whether it was decoded in place or on the worker, so both ways write
// the same log lines. It changes the version map and the log and therefore belongs on the main
// loop, not in the worker's job.
std::shared_ptr<const void> DataControlScript::recordLoad(
    const QString& fileName, const DataSetCodec& codec, VersionedLoadResult<DecodedSet>&& result, bool log)
{
    if (!result.shippedError.isEmpty()) {
        Log::error(kCategory,
            QStringLiteral("Shipped data set ") + fileName + QStringLiteral(" unusable: ") + result.shippedError);
    }
    if (!result.persistedError.isEmpty()) {
        // The bad file stays on disk; the next successful download replaces it.
        Log::warning(kCategory, persistedDataPath(fileName) + QStringLiteral(": ") + result.persistedError);
        addToLog(result.persistedError);
    }
    // Recorded even when a copy failed, so getFileVersion() reports whatever version the load
    // settled on.
    m_fileVersions.insert(fileName, result.version);
    const QString line = fileName + QStringLiteral(" loaded, v: ") + QString::number(result.version);
    if (result.persisted) {
        addToLog(line + QStringLiteral(" :Persisted"));
    } else if (log) {
        addToLog(line + QStringLiteral(" :Bundled"));
    }
    // With no usable copy the codec's empty value stands in, so consumers of a claimed set still
    // run and loadTexts() has something to dereference.
    return result.document.payload ? result.document.payload : codec.empty();
}

// ---- the queue of loads -----------------------------------------------------------------------

void DataControlScript::queueLoad(
    const QString& set, std::function<void(const std::shared_ptr<const void>&)> before, bool pvpLoad)
{
    // Only appends; nothing runs until pump() is called. This lets a group queue all its steps
    // before the first one starts.
    m_steps.push_back(Step { set, std::move(before), {}, pvpLoad });
}

void DataControlScript::queue(std::function<void()> action)
{
    m_steps.push_back(Step { {}, {}, std::move(action) });
}

void DataControlScript::pump()
{
    // A consumer that asks for another load while a step runs has it queued behind the steps
    // already waiting, which this loop then runs.
    if (m_pumping) {
        return;
    }
    m_pumping = true;
    while (!m_waiting && !m_steps.empty()) {
        // The step leaves the queue before it runs, because running it may push new steps to the
        // front. Popping afterwards would drop one of those instead.
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        if (step.action) {
            step.action();
        } else if (step.set.isEmpty()) {
            // A pause: the main loop gets a turn (and draws a frame) before the next step.
            m_waiting = true;
            m_work->run(
                this, [] {}, [this] { resume(); });
        } else {
            startLoad(std::move(step));
        }
    }
    m_pumping = false;
}

// The flag is cleared first, or the loop in pump() would stop at once. If this is called while
// pump() is still on the stack, the nested pump() returns and the outer loop carries on.
void DataControlScript::resume()
{
    m_waiting = false;
    pump();
}

qint64 DataControlScript::copyBytes(const QString& set) const
{
    // A name that is not a plain file name counts as 0 bytes, as does a missing copy, so such a
    // set usually takes the direct path in startLoad().
    if (!isPlainFileName(set)) {
        return 0;
    }
    const QString persisted = m_files.path(persistedDataPath(set));
    // Both copies count because both may have to be read. With the default limit of 1024 KiB, a
    // shipped copy of 700 KiB and a persisted one of 500 KiB make 1200 KiB and go to the worker,
    // though neither would alone.
    return QFileInfo(QStringLiteral(":/") + shippedDataPath(set)).size()
        + (persisted.isEmpty() ? 0 : QFileInfo(persisted).size());
}

void DataControlScript::startLoad(Step step)
{
    const DataSetCodec& codec = codecOf(step.set);
    if (!m_work || copyBytes(step.set) < m_backgroundFrom) {
        finishLoad(step,
            recordLoad(step.set, codec, loadVersionedWith<DecodedSet>(m_files, step.set, codec.decode), true), false);
        return;
    }
    // Large copies are read and decoded on a worker (the file store outlives it); the steps
    // behind wait, and the hand-over comes first when the queue resumes on the main loop.
    m_waiting = true;
    // Shared by the two lambdas: the worker writes the result, and the completion passes it on to
    // the step that records it. Shared ownership keeps it alive until that step has run.
    auto result = std::make_shared<VersionedLoadResult<DecodedSet>>();
    // Taken before the call: its arguments may be built in any order, and the second takes `step`.
    const QString set = step.set;
    // The job uses only the file store, a copied name and a copied decoder. It must not reach into
    // m_sets, m_steps or the log, which the main loop may be using meanwhile.
    m_work->run(
        this,
        [result, files = &m_files, set, decode = codec.decode] {
            *result = loadVersionedWith<DecodedSet>(*files, set, decode);
        },
        [this, result, step = std::move(step)] {
            // Goes to the front so that it runs before the steps that waited behind this load.
            // Running it as a step, not directly, keeps m_pumping set while consumers are called,
            // so loads they ask for are queued and not nested.
            m_steps.push_front(
                Step { {}, {}, [this, result, step] {
                          finishLoad(step, recordLoad(step.set, codecOf(step.set), std::move(*result), true), true);
                      } });
            resume();
        });
}

void DataControlScript::finishLoad(const Step& step, const std::shared_ptr<const void>& payload, bool sliced)
{
    // Comes before any consumer, so one that reads the set through kept<P>() during the hand-over
    // already sees the new records.
    if (step.before) {
        step.before(payload);
    }
    if (!sliced) {
        handOver(step.set, payload, step.pvpLoad);
        return;
    }
    // The records of a large copy go to one consumer per turn of the main loop: each may build
    // something of its own from them, and together they would hold up a frame.
    const auto it = m_sets.find(step.set);
    if (!payload || it == m_sets.end() || !it->second.codec) {
        return;
    }
    const auto calls = m_handOvers.calls(step.set, it->second.codec->payload, payload.get(), step.pvpLoad);
    // Walked backwards because each push goes to the front. For consumers A and B the queue
    // becomes pause, A, pause, B, then the older steps, so the consumers keep their order and all
    // run before the next set loads.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        // Each step holds the payload because the calls were built from its raw pointer; without
        // this the records could be freed before the last consumer has run.
        m_steps.push_front(Step { {}, {}, [payload, fn = *call] { fn(); } });
        m_steps.push_front(Step {});
    }
}

// Bare arrays come from the app's resources alone: no persisted copy is looked for and no version
// is recorded. Null means nobody claimed the set, while a claimed set that fails to load gives an
// empty array.
std::shared_ptr<const void> DataControlScript::loadArraySet(const QString& set)
{
    const auto it = m_sets.find(set);
    if (it == m_sets.end() || !it->second.codec) {
        // Nothing in this build reads the array, so it is not parsed at all.
        return nullptr;
    }
    const DataSetCodec& codec = *it->second.codec;
    QString error;
    if (const auto text = FileStore::readResource(set)) {
        if (auto decoded = codec.decode(*text, &error, set)) {
            return decoded->payload;
        }
    } else {
        error = QStringLiteral("missing");
    }
    // Reached when the resource is missing or when its text did not decode; in the second case the
    // decoder supplied the error text.
    Log::error(kCategory, QStringLiteral("Shipped data set ") + set + QStringLiteral(" unusable: ") + error);
    return codec.empty();
}

std::vector<TitledText> DataControlScript::loadTexts(const QString& fileName, bool log)
{
    static const DataSetCodec texts = DataSetCodec::list<TitledText>();
    const auto payload = loadVersionedCopy(fileName, texts, log);
    // Returned by value, since the payload that owns the records is released when this function
    // ends.
    return *static_cast<const std::vector<TitledText>*>(payload.get());
}

void DataControlScript::keep(const QString& set, const std::shared_ptr<const void>& payload)
{
    const auto it = m_sets.find(set);
    if (it != m_sets.end() && it->second.kept) {
        // Replacing the pointer can free the previous records, so a reference obtained from
        // kept<P>() must not be held across a reload of its set.
        it->second.last = payload;
    }
}

void DataControlScript::handOver(const QString& set, const std::shared_ptr<const void>& payload, bool pvpLoad) const
{
    const auto it = m_sets.find(set);
    if (payload && it != m_sets.end() && it->second.codec) {
        m_handOvers.runErased(set, it->second.codec->payload, payload.get(), pvpLoad);
    }
}

void DataControlScript::reload(const SetRow& row)
{
    const QString set = QString::fromLatin1(row.name);
    // The order is keep, then the row's own `loaded` step, then the consumers, which finishLoad()
    // calls after this function. The row's `then` step is not run here, so loadGroup() queues it
    // separately.
    queueLoad(set, [this, &row, set](const std::shared_ptr<const void>& payload) {
        keep(set, payload);
        if (row.loaded) {
            (this->*row.loaded)(payload);
        }
    });
}

void DataControlScript::loadGroup(Group group)
{
    using Arrays = std::vector<std::pair<QString, std::shared_ptr<const void>>>;
    // Shared by the queued steps because they can run long after this function has returned, when
    // a decode makes the queue wait.
    auto arrays = std::make_shared<Arrays>();
    for (const SetRow& row : setTable()) {
        if (row.group != group) {
            continue;
        }
        if (row.shape == Shape::Array) {
            queue([this, &row, arrays] {
                const QString set = QString::fromLatin1(row.name);
                auto payload = loadArraySet(set);
                keep(set, payload);
                if (row.handedOver) {
                    arrays->emplace_back(set, std::move(payload));
                }
            });
        } else {
            reload(row);
        }
        if (row.then) {
            // A step of its own behind the load, so it runs after the set's consumers. This holds
            // for a sliced hand-over too, as its steps are put in front of this one.
            queue([this, then = row.then] { (this->*then)(); });
        }
    }
    // Queued last, so consumers of the arrays can rely on every other set of the group having been
    // handed over. The arrays go out in table order; a null payload is skipped by handOver().
    queue([this, arrays] {
        for (const auto& [set, payload] : *arrays) {
            handOver(set, payload);
        }
    });
}

LangTexts DataControlScript::loadLangTexts(const QString& base, const QStringList& languages)
{
    // The English list logs its line; the translations only when a download replaced them.
    LangTexts texts;
    texts[QStringLiteral("EN")] = loadTexts(base, true);
    for (const QString& language : languages) {
        // Base "tips" and language "FR" give the file "tips-FR". Each requested language gets an
        // entry, which is an empty list when no copy of it could be used.
        texts[language] = loadTexts(base + QLatin1Char('-') + language, false);
    }
    return texts;
}

// Runs inside one queued step and decodes all twelve files (five, three and four) directly,
// whatever their size.
void DataControlScript::loadMultiLangs()
{
    const auto info = loadLangTexts(QStringLiteral("basic_info"), { "FR", "DE", "ES", "PT-BR" });
    const auto tips = loadLangTexts(QStringLiteral("tips"), { "FR", "PT-BR" });
    const auto pvpTips = loadLangTexts(QStringLiteral("pvptips"), { "FR", "DE", "PT-BR" });
    // Hand-overs start only after all three maps are loaded, so no consumer runs between two of
    // the loads.
    m_handOvers.run(QStringLiteral("basic_info"), info);
    m_handOvers.run(QStringLiteral("tips"), tips);
    m_handOvers.run(QStringLiteral("pvptips"), pvpTips);
}

// ---- the store's own steps -----------------------------------------------------------------

void DataControlScript::updateCreditsText(const std::shared_ptr<const void>& payload)
{
    const auto& names = *static_cast<const std::vector<QString>*>(payload.get());
    const QStringList list(names.begin(), names.end());
    m_creditsText = supporterText(kCreditsHeading, list);
    m_creditsHeight = supporterLabelHeight(list.size());
    // Sent after both fields are set, because the text and height properties share this signal.
    // Three names give a height of 50 * 3 + 100 = 250.
    Q_EMIT creditsChanged();
}

void DataControlScript::startRoster()
{
    if (m_rosterStart) {
        m_rosterStart();
    } else {
        Log::info(kCategory, QStringLiteral("No supporter roster is wired; the supporter page stays empty"));
    }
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
    // No flag guards this group, so a second call loads and hands over everything again, unlike
    // the two mode groups.
    loadGroup(Group::Generic);
    pump();
}

void DataControlScript::LoadPvE()
{
    if (m_loadedPvE) {
        Log::debug(kCategory, QStringLiteral("Already Loaded PvE Data"));
        return;
    }
    // Set when the load is queued, not when it is done, so a second call during a background
    // decode is ignored too. loadedPvE() therefore says the load was started, not that the records
    // are there.
    m_loadedPvE = true;
    Log::debug(kCategory, QStringLiteral("Loading PvE Data"));
    loadGroup(Group::PvE);
    // Queued behind the whole group, including the hand-over of its arrays. The migration sits
    // between two steps so that the first sees the saved data before it and the second after it;
    // the update check comes last, when the versions of the group are recorded.
    queue([this] {
        m_handOvers.runStep(QString::fromLatin1(kStepListsReady));
        if (m_migrate) {
            m_migrate();
        } else {
            Log::info(kCategory, QStringLiteral("No saved-data migration is wired; skipping it"));
        }
        m_handOvers.runStep(QString::fromLatin1(kStepMigrated));
        m_handOvers.runStep(QString::fromLatin1(kStepLoaded));
        Log::debug(kCategory, QStringLiteral("Loading PvE Data - Done"));
        checkForUpdates();
    });
    pump();
}

void DataControlScript::LoadPvP()
{
    if (m_loadedPvP) {
        Log::debug(kCategory, QStringLiteral("Already Loaded PvP Data"));
        return;
    }
    m_loadedPvP = true;
    Log::debug(kCategory, QStringLiteral("Loading PvP Data"));
    // Loads the colours again, this time only for the consumers at places marked for the PvP load.
    // It comes before the group, so those consumers have the colours when the PvP sets arrive.
    queueLoad(QStringLiteral("colors"), {}, true);
    loadGroup(Group::PvP);
    queue([this] {
        Log::debug(kCategory, QStringLiteral("Loading PvP Data - Done"));
        checkForUpdates();
    });
    pump();
}

int DataControlScript::getFileVersion(const QString& fileName) const
{
    // The value -1 means no versioned load has been recorded under this name. Bare arrays stay at
    // -1 even after loading, and translations are listed under their own names, such as "tips-FR".
    return m_fileVersions.value(fileName, -1);
}

void DataControlScript::UpdateData(const QString& type)
{
    // Every set but the shipped bare arrays reloads; any other name is ignored.
    const SetRow* row = type.isEmpty() ? nullptr : findRow(type);
    if (row && row->shape != Shape::Array) {
        // Only the set itself is loaded again: an update of "topics" does not reread the language
        // lists, and an update of "mcredits" does not start the roster.
        reload(*row);
        pump();
    }
}

// ---- supporter texts and links --------------------------------------------------------------

QString DataControlScript::supporterText(const QString& heading, const QStringList& names)
{
    QString text = heading;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Numbering starts at 1: the names A and B give the heading, then "1 - A" and "2 - B" on
        // lines of their own. With no names the text is the heading alone.
        text += QLatin1Char('\n') + QString::number(i + 1) + QStringLiteral(" - ") + names[i];
    }
    return text;
}

void DataControlScript::updatePatreonData(const QStringList& names)
{
    m_patreonText = supporterText(kPatreonHeading, names);
    m_patreonHeight = supporterLabelHeight(names.size());
    Q_EMIT patreonChanged();
    // Runs at once and not through the queue, so it can fall between the steps of a group load
    // that is waiting. The page's own text and height are already updated by then.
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

// The constructor takes references that the QML engine cannot supply, so QML obtains its singleton
// through this function, which finds the instance registered for the engine.
DataControlScript* DataControlScript::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<DataControlScript>(engine);
}

} // namespace lantern
