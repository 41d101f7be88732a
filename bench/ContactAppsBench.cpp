// What opening the apps-and-contacts page costs before the network answers: reading the shipped
// list, sorting the apps and building every card and button with its shipped icon decoded. The
// floor is a raw JSON parse of the same bytes plus a plain decode of the same icon files.
#include "app/links/ContactAppImgHandler.h"
#include "app/links/ContactAppsScript.h"
#include "app/links/Records.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "services/FirebaseControl.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lantern;

namespace {

/// No network: every request fails at once.
class OfflineHttp final : public HttpClient {
public:
    QCoro::Task<HttpResponse> get(QString, HttpHeaders) override
    {
        HttpResponse answer { {}, QStringLiteral("offline"), 0 };
        co_return answer;
    }
    QCoro::Task<HttpResponse> post(QString, QByteArray, HttpHeaders) override
    {
        HttpResponse answer { {}, QStringLiteral("offline"), 0 };
        co_return answer;
    }
};

/// Keeps the delayed size fit from running; the page build is what is measured.
class IdleScheduler final : public Scheduler {
public:
    TimerId callLater(int, Callback) override { return ++m_next; }
    TimerId repeat(int, Callback) override { return ++m_next; }
    void cancel(TimerId) override { }

private:
    TimerId m_next = 0;
};

class QuietDevice final : public Device {
public:
    void openUrl(const QString&) override { }
    void share(const QString&, const QString&, const QString&) override { }
    void toast(const QString&, int) override { }
    void requestReview() override { }
    void composeMail(const QString&, const QString&) override { }
    [[nodiscard]] QString osDescription() const override { return QStringLiteral("bench"); }
    [[nodiscard]] Platform platform() const override { return Platform::Android; }
    void leaveApp() override { }
};

void BM_RawParseAndDecodeFloor(benchmark::State& state)
{
    const QByteArray text = *FileStore::readResource(QString::fromLatin1(ContactAppsScript::kShippedSet));
    const auto list = decodeJson<SocialData>(text);
    QList<QByteArray> icons;
    // The icons the page decodes: the apps with a link for this platform and every contact.
    for (const auto& app : list->apps) {
        if (!ContactAppsScript::linkFor(app, QStringLiteral("android")).isEmpty()) {
            icons << FileStore::readResource(ContactAppImgHandler::shippedPath(app.icon)).value_or(QByteArray());
        }
    }
    for (const auto& contact : list->contacts) {
        icons << FileStore::readResource(ContactAppImgHandler::shippedPath(contact.icon)).value_or(QByteArray());
    }
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text.constBegin(), text.constEnd());
        benchmark::DoNotOptimize(json);
        for (const QByteArray& bytes : icons) {
            QImage picture = QImage::fromData(bytes);
            benchmark::DoNotOptimize(picture);
        }
    }
    state.counters["icons"] = double(icons.size());
}

void BM_PageBuildFromShippedList(benchmark::State& state)
{
    QTemporaryDir dir;
    FileStore files(dir.path());
    Settings settings;
    OfflineHttp http;
    IdleScheduler scheduler;
    QuietDevice device;
    FirebaseControl analytics(nullptr);
    ContactAppImgHandler icons(http, files, settings);
    ContactAppsScript page(http, scheduler, device, analytics, settings, icons);
    for (auto _ : state) {
        page.start();
        page.createContent();
        benchmark::DoNotOptimize(page.cards().size());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["cards"] = double(page.cards().size());
    state.counters["buttons"] = double(page.buttons().size());
}

} // namespace

BENCHMARK(BM_RawParseAndDecodeFloor)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PageBuildFromShippedList)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
