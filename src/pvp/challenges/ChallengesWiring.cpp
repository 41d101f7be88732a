/*
 * Builds the challenge panel object with its two sheets and connects it to the rest of the app.
 * The registry and the menu get ways to open it, and the data store gets callbacks that hand it
 * new records. The panels must exist before the object, and the object before the callbacks that
 * capture it.
 */
#include "pvp/challenges/ChallengesWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "app/widgets/FullImageScript.h"
#include "data/DataControlScript.h"
#include "images/SpriteResolver.h"
#include "pvp/challenges/PvPBPChallengeScript.h"

#include <memory>

namespace lantern {
namespace {

    QUrl view(const char* name)
    {
        return PanelRegistry::view(QStringLiteral("Lantern.Challenges"), QString::fromLatin1(name));
    }

} // namespace

ChallengesWired wireChallenges(const CoreContext& core)
{
    Shell& shell = core.shell;
    const Services& s = core.services;
    Panel* panel = shell.makePanel(QStringLiteral("BPChallengePanel"));
    Panel* checkList = shell.makePanel(QStringLiteral("BPCheckListPanel"));
    Panel* selection = shell.makePanel(QStringLiteral("BRSelection-IsDialog"));
    // The lambdas below outlive this call, so they capture pointers to these shared objects and
    // not the local reference to core.
    FullImageScript* viewer = &core.fullImage;
    SpriteResolver* sprites = &core.sprites;
    // Ownership goes to core, while the registry, menu and data callbacks hold only the bare
    // pointer c. The object must therefore stay alive as long as they can run.
    auto* c = &core.keep(std::make_unique<PvPBPChallengeScript>(
        s.prefs, s.settings, s.scheduler, s.device, s.analytics,
        PvPBPChallengeScript::Panels { panel, checkList, selection },
        [viewer](const QString& title, const QString& url) { viewer->loadImage(title, url); },
        [sprites](const QString& name) { return sprites->GetBPItemSource(name); }));

    const auto open = [c] { c->initAndShow(); };
    shell.registry().add({ QStringLiteral("bpchallenges"), view("BPChallengePanel"), panel, c, open });
    // The sheets open from the panel's rows. Opened by name, the checklist shows the remaining
    // challenges, as the summary bar does; the value sheet shows what it showed last.
    shell.registry().add({ QStringLiteral("bpchecklist"), view("BPCheckListSheet"), checkList, &c->checkList(), [c] {
                              // On a first opening the summary has no sections until initAndShow
                              // has built them, so the click has to come second.
                              c->initAndShow();
                              c->summary().clicked();
                          } });
    shell.registry().add({ QStringLiteral("brselection"), view("BRSelectionSheet"), selection, &c->selection(), {} });
    shell.mainMenu().pvpEntries()->add({ QStringLiteral("bpchallenges"), QStringLiteral("Challenges"),
        QStringLiteral("Battle-pass checklists and trackables"),
        SpriteResolver::sourceFor(QStringLiteral("Images/Menu/challenges")), open });

    core.data.onSingle<BPData>(QStringLiteral("bpdata"), [c](const BPData& data) { c->init(data); });
    core.data.onList<BRTrackable>(
        QStringLiteral("brtrackables"), [c](const std::vector<BRTrackable>& list) { c->setTrackables(list); });
    return { *c };
}

} // namespace lantern
