#pragma once

#include "app/Panel.h"
#include "app/PanelStackHandler.h"
#include "app/Shell.h"
#include "pvp/challenges/BPInfoPrefabScript.h"
#include "pvp/challenges/PvPBPChallengeScript.h"
#include "root/App.h"
#include "services/FirebaseControl.h"
#include "support/TestEnv.h"

#include <memory>

namespace lantern::test {

/// The rows of one kind in a list of row objects, in order.
template <typename T> [[nodiscard]] QList<T*> rowsOf(const QList<QObject*>& rows)
{
    QList<T*> out;
    for (QObject* row : rows) {
        if (auto* typed = qobject_cast<T*>(row)) {
            out << typed;
        }
    }
    return out;
}

/// The battle-pass panel on recorded services, with its three panels, a recorded guide viewer
/// and icons named after the item they stand for.
class ChallengesTest : public LanternTest {
protected:
    ChallengesTest()
    {
        makeApp();
        firebase.setReady(true);
        settings.set(QStringLiteral("ytLinkBaseUrl"), QStringLiteral("https://videos.test/v/"));
        panels.panel = app->shell().makePanel(QStringLiteral("BPPanel"));
        panels.checkList = app->shell().makePanel(QStringLiteral("BPCheckList"));
        panels.selection = app->shell().makePanel(QStringLiteral("BRSelection-IsDialog"));
        makeScript();
    }

    void makeScript()
    {
        script.reset();
        script = std::make_unique<PvPBPChallengeScript>(
            *prefs, settings, time, device, firebase, panels,
            [this](const QString& title, const QString& url) { guides << title + QLatin1Char('|') + url; },
            [](const QString& name) { return QStringLiteral("icon:") + name; });
    }

    /// Season 9: "Week 1" with three challenges (one with a video guide), "Week 2" with two and no
    /// guide picture.
    static BPData season(int number = 9)
    {
        BPData data;
        data.season = number;
        BPSection week1;
        week1.name = QStringLiteral("Week 1");
        week1.guide = QStringLiteral("https://cdn.test/guides/week-1.png");
        week1.challenges = {
            { QStringLiteral("0/3: Search chests at Gullwing Harbor"), QStringLiteral("5 tiers"),
                QStringLiteral("https://video.test/w1-0") },
            { QStringLiteral("Land at Saltmarsh Mills"), QStringLiteral("bp_spray_lantern_grin"), {} },
            { QStringLiteral("(Time limited) 0/2: Win a match with a friend"), QStringLiteral("10 tiers"), {} },
        };
        BPSection week2;
        week2.name = QStringLiteral("Week 2");
        week2.challenges = {
            { QStringLiteral("Dance on the quarry crane"), QStringLiteral("x"), {} },
            { QStringLiteral("0/10: Open ammo boxes"), {}, {} },
        };
        data.sections = { week1, week2 };
        return data;
    }

    /// Opens the panel on `data` and returns its section rows.
    QList<BPInfoPrefabScript*> open(const BPData& data)
    {
        script->init(data);
        script->initAndShow();
        return sectionRows();
    }

    [[nodiscard]] QList<BPInfoPrefabScript*> sectionRows() const
    {
        QList<BPInfoPrefabScript*> out;
        for (QObject* row : script->rows()) {
            if (auto* info = qobject_cast<BPInfoPrefabScript*>(row)) {
                out << info;
            }
        }
        return out;
    }

    /// Reopens the preference store from its file, as a restart would.
    void restart()
    {
        script.reset();
        app.reset();
        const QString path = prefs->path();
        prefs.reset();
        prefs = std::make_unique<PrefStore>(path);
        makeApp();
        firebase.setReady(true);
        panels.panel = app->shell().makePanel(QStringLiteral("BPPanel"));
        panels.checkList = app->shell().makePanel(QStringLiteral("BPCheckList"));
        panels.selection = app->shell().makePanel(QStringLiteral("BRSelection-IsDialog"));
        makeScript();
    }

    PvPBPChallengeScript::Panels panels;
    QStringList guides;
    std::unique_ptr<PvPBPChallengeScript> script;
};

} // namespace lantern::test
