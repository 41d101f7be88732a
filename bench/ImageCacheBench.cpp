// What the image cache costs a view: a file-cache hit next to a plain decode of the same file
// (the floor), with the requests it made; and the resident memory after 200 remote pictures have
// been shown and scrolled away, next to the same 200 decodes dropped at once (the floor).
#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "images/RemoteImage.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/ResidentMemory.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace lantern;

namespace {

// A photo-like picture (noise compresses badly, like real artwork) of the given size.
QByteArray pictureBytes(int side, quint32 seed)
{
    // Four bytes per pixel, which is what allows each row to be written as quint32 below.
    QImage picture(side, side, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // The top byte is forced to full opacity and the lower 24 bits are noise: 0x12345678
            // becomes 0xff345678. The same seed gives the same picture.
            line[x] = 0xff000000u | (random.generate() & 0x00ffffffu);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

/// Answers every request at once with one picture and counts the requests.
class CountingHttp final : public HttpClient {
public:
    QByteArray body;
    int requests = 0;
    QCoro::Task<HttpResponse> get(QString, HttpHeaders) override
    {
        // Nothing is awaited here, so the answer is ready by the time the call returns, and no
        // network time enters the figures.
        ++requests;
        HttpResponse answer { body, {}, 200 };
        co_return answer;
    }
    QCoro::Task<HttpResponse> post(QString, QByteArray, HttpHeaders) override
    {
        HttpResponse answer { {}, QStringLiteral("not here"), 404 };
        co_return answer;
    }
};

/// Runs delays when asked; the frame tick is emitted by the benchmark.
class ManualScheduler final : public Scheduler {
public:
    // The delay is ignored: the callback waits for the next runDue, however long or short it was
    // to be.
    TimerId callLater(int, Callback callback) override
    {
        m_due.emplace(m_next, std::move(callback));
        return m_next++;
    }
    // Fires once like a single delay; it is not queued again after it has run.
    TimerId repeat(int ms, Callback callback) override { return callLater(ms, std::move(callback)); }
    void cancel(TimerId id) override { m_due.erase(id); }
    void runDue()
    {
        // The queue is taken over before anything runs, so a callback may add or cancel timers
        // without disturbing the loop. What it adds waits for the next call, and cancelling a
        // timer of the running batch comes too late. Ids only grow, so callbacks run in the order
        // they were queued.
        auto due = std::move(m_due);
        m_due.clear();
        for (auto& [id, callback] : due) {
            callback();
        }
    }
    void frame()
    {
        // The tick goes out first, so a delay queued by its receivers still runs within the same
        // frame.
        emitFrame(1.0 / 30.0);
        runDue();
    }

private:
    std::map<TimerId, Callback> m_due;
    TimerId m_next = 1;
};

// Wants every picture and keeps the last one delivered, which lets the benchmark check that one
// arrived.
class Recorder final : public ImageCacheRequester {
public:
    bool isWanted(const QString&) override { return true; }
    void onError(const QString&) override { }
    void SpriteLoaded(const QImage& sprite, double, double, const QString&) override { last = sprite; }
    QImage last;
};

// The order matters: the cache is built from the members above it and destroyed before them, and
// the temporary folder is removed last.
struct Rig {
    QTemporaryDir dir;
    FileStore files { dir.path() };
    PrefStore prefs;
    Settings settings;
    CountingHttp http;
    ManualScheduler scheduler;
    ImageCache cache { http, files, scheduler, prefs, settings };
};

const QString kUrl = QStringLiteral("https://cdn.skarveld.example/cosmetics/outfit-harbour-skald.png");

void BM_FileCacheHit(benchmark::State& state)
{
    Rig rig;
    // Puts the file where the cache looks for this address, so that the first pass can already be
    // a hit. The HTTP body stays empty, so a request could not supply the picture.
    rig.files.write(rig.cache.cachePathFor(kUrl), pictureBytes(256, 7));
    Recorder requester;
    for (auto _ : state) {
        rig.cache.GetSpriteFromURL(kUrl, &requester);
        // Work the cache puts off to the tick or a timer is done here, inside the timed pass.
        rig.scheduler.frame();
        benchmark::DoNotOptimize(requester.last.constBits());
    }
    state.counters["requests"] = rig.http.requests;
    // An empty image has size 0 by 0, so a run that delivered nothing is reported as an error and
    // not as a fast hit.
    if (requester.last.size() != QSize(256, 256)) {
        state.SkipWithError("no picture");
    }
}

void BM_RawDecodeFloor(benchmark::State& state)
{
    Rig rig;
    // The same path and bytes as in the hit measure, but opened, read and decoded directly in each
    // pass.
    const QString path = rig.cache.cachePathFor(kUrl);
    rig.files.write(path, pictureBytes(256, 7));
    for (auto _ : state) {
        QFile file(rig.files.path(path));
        file.open(QIODevice::ReadOnly);
        const QImage picture = QImage::fromData(file.readAll());
        benchmark::DoNotOptimize(picture.constBits());
    }
}

constexpr int kPictures = 200;
constexpr int kSide = 384; // 576 KiB decoded each, about 112 MiB for all 200

void reportMemory(benchmark::State& state, qint64 start, qint64 peak, qint64 end)
{
    state.counters["start_MiB"] = double(start) / (1 << 20);
    state.counters["peak_MiB"] = double(peak) / (1 << 20);
    state.counters["end_MiB"] = double(end) / (1 << 20);
    // Growth over the start, which turns negative when the process ends up smaller.
    state.counters["held_after_MiB"] = double(end - start) / (1 << 20);
}

void BM_ShownAndScrolledAway(benchmark::State& state)
{
    for (auto _ : state) {
        Rig rig;
        // Made before the first reading, so the encoded bytes are not counted as growth.
        rig.http.body = pictureBytes(kSide, 11);
        PictureRegistry registry(rig.files.root());
        releaseFreeHeap();
        const qint64 start = residentBytes();
        qint64 peak = start;
        {
            // One screenful of cells at a time, each given a new item as the list scrolls.
            std::vector<std::unique_ptr<RemoteImage>> cells;
            for (int i = 0; i < 8; ++i) {
                cells.push_back(std::make_unique<RemoteImage>(&rig.cache, &registry));
                cells.back()->setMode(QStringLiteral("uncached"));
            }
            for (int i = 0; i < kPictures; ++i) {
                // The item number makes each address different, so no picture can be shared by
                // address. Cells are reused in turn: item 8 replaces item 0 in the first cell.
                cells[size_t(i) % cells.size()]->setUrl(kUrl + QStringLiteral("?item=%1").arg(i));
                rig.scheduler.frame();
                // Read once per frame, so a shorter rise within a frame does not show.
                peak = std::max(peak, residentBytes());
            }
        }
        // The cleanup the cache runs after its 41st download lets go of what nothing shows.
        for (int i = 0; i < 3; ++i) {
            // The cells are gone by now, but the cache and the registry still live, so the end
            // reading includes what those two hold.
            rig.scheduler.frame();
        }
        releaseFreeHeap();
        const qint64 end = residentBytes();
        reportMemory(state, start, peak, end);
        state.counters["held_pictures"] = registry.heldCount();
        state.counters["downloads"] = rig.http.requests;
    }
}

void BM_DecodedAndDroppedFloor(benchmark::State& state)
{
    for (auto _ : state) {
        const QByteArray bytes = pictureBytes(kSide, 11);
        releaseFreeHeap();
        const qint64 start = residentBytes();
        qint64 peak = start;
        for (int i = 0; i < kPictures; ++i) {
            const QImage picture = QImage::fromData(bytes);
            benchmark::DoNotOptimize(picture.constBits());
            // Read while the picture is still alive; it is dropped at the end of the pass, so
            // there is one decoded picture at a time.
            peak = std::max(peak, residentBytes());
        }
        releaseFreeHeap();
        reportMemory(state, start, peak, residentBytes());
    }
}

} // namespace

BENCHMARK(BM_RawDecodeFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FileCacheHit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// One iteration is enough, since it already goes through 200 pictures, and a further one would
// overwrite the memory counters.
BENCHMARK(BM_DecodedAndDroppedFloor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownAndScrolledAway)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must be set before the application object is built, which chooses its platform plugin then;
    // this one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
