// The events the news and notifications panels send, read back from the desktop's JSON-lines
// analytics file as the app writes it.
#include "feeds/NewsPrefabScript.h"
#include "platform/JsonLinesAnalyticsSink.h"
#include "platform/NotificationPermission.h"
#include "services/FirebaseControl.h"
#include "services/notifications/NotificationPanelScript.h"
#include "support/ScriptedPush.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace lantern::test {
namespace {

    // Sends events through the gateway into a real JSON-lines sink and then parses the file the
    // sink wrote. A news row and a notification panel share that gateway, so what they send ends
    // up in one file in the order of the calls. The gateway has to be initialised before a click
    // is recorded, which the test shows by clicking once on each side of that step.
    class AnalyticsEventsTest : public LanternTest {
    protected:
        // Reads the whole file again at the time of the call. A file that can't be opened gives an
        // empty list, so the size check in the test fails plainly. Splitting at newlines leaves an
        // empty piece after the last one, which is skipped.
        [[nodiscard]] QList<QJsonObject> lines() const
        {
            QList<QJsonObject> out;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                return out;
            }
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty()) {
                    out << QJsonDocument::fromJson(line).object();
                }
            }
            return out;
        }

        // Members are built in the order they are declared, so the path must come before the sink,
        // and the sink and push before the gateway that takes their addresses.
        QString path = dir.filePath(QStringLiteral("analytics.jsonl"));
        JsonLinesAnalyticsSink sink { path, time };
        ScriptedPush push;
        DesktopNotificationPermission permission;
        FirebaseControl gateway { &sink, &push, {} };
    };

    TEST_F(AnalyticsEventsTest, TheNewsAndOfferEventsLandInTheFileOnceTheServicesAreReady)
    {
        NewsPrefabScript row(gateway, device);
        row.init(NewsArticle { QStringLiteral("T"), {}, {}, QStringLiteral("https://insider.test/a"),
            QStringLiteral("SkarveldInsider"), {} });
        row.clicked(); // before the services are ready: dropped
        gateway.InitFB();
        row.clicked();
        // This panel has no update log, no offer panel and no icon function, so the two answers
        // must be reported without an offer to close.
        NotificationPanelScript panel { NotificationPanelScript::Deps {
            *prefs, time, device, push, gateway, permission, nullptr, nullptr, {} } };
        panel.ShowDialogYes();
        panel.ShowDialogNo();

        const QList<QJsonObject> events = lines();
        // Two clicks and two answers leave three lines, because the first click was dropped. The
        // assertion stops the test here, before the loop below indexes past the end of a shorter
        // list.
        ASSERT_EQ(events.size(), 3);
        const struct {
            const char* event;
            const char* param;
            const char* value;
        } expected[] = { { "ViewNews", "type", "SkarveldInsider" }, { "ItemShopNotifDialog", "answer", "yes" },
            { "ItemShopNotifDialog", "answer", "no" } };
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(events[i].value(QLatin1String("event")).toString(), QLatin1String(expected[i].event));
            EXPECT_EQ(events[i].value(QLatin1String("param")).toString(), QLatin1String(expected[i].param));
            EXPECT_EQ(events[i].value(QLatin1String("value")).toString(), QLatin1String(expected[i].value));
            EXPECT_FALSE(events[i].value(QLatin1String("time")).toString().isEmpty());
        }
    }

} // namespace
} // namespace lantern::test
