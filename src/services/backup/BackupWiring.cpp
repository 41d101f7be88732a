/*
 * Builds the player-data service and one script above it, then registers two panels that share
 * that script. The entries differ in the view they load and in the call that opens them: show()
 * for the data panel, openPreview() for the import preview.
 */
#include "services/backup/BackupWiring.h"

#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "platform/FileStore.h"
#include "services/backup/PlayerDataScript.h"
#include "services/backup/PlayerDataService.h"

#include <QDir>
#include <QStandardPaths>
#include <memory>

namespace lantern {

void wireBackup(const CoreContext& core)
{
    auto& service = core.keep(std::make_unique<PlayerDataService>(core.services.prefs, core.services.clock));
    Shell& shell = core.shell;
    Panel* panel = shell.makePanel(QStringLiteral("PlayerDataPanel"));
    Panel* preview = shell.makePanel(QStringLiteral("ImportPreview-IsDialog"));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation() returns an empty string when the platform has no such folder; the file
    // store's root then takes its place, so that defaultPath does not become a bare file name.
    if (folder.isEmpty()) {
        folder = core.services.files.root();
    }
    const QString defaultPath = QDir(folder).filePath(QStringLiteral("skarveld-lantern-data.json"));
    auto* script
        = &core.keep(std::make_unique<PlayerDataScript>(service, core.services.prefs, panel, preview, defaultPath));
    shell.registry().add({ QStringLiteral("playerdata"),
        PanelRegistry::view(QStringLiteral("Lantern.Backup"), QStringLiteral("PlayerDataPanel")), panel, script,
        [script] { script->show(); } });
    shell.registry().add({ QStringLiteral("importpreview"),
        PanelRegistry::view(QStringLiteral("Lantern.Backup"), QStringLiteral("ImportPreviewDialog")), preview, script,
        [script] { script->openPreview(); } });
}

} // namespace lantern
