#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace lantern {

/// The desktop command-line options, for players and automated checks.
struct AppOptions {
    QString dataDir; // the private directory; empty = the platform's app-data location
    QString settingsFile;
    QString server; // re-roots every maker and provider address
    QString logFile;
    bool listPanels = false;
    QString open; // panel to open after start-up
    QString mode; // "pve" or "pvp": switch to that mode after start-up
    QString screenshot; // PNG to write once start-up has settled
    int screenshotDelayMs = -1;
    int quitAfterMs = -1;
    QSize windowSize; // --window-size WIDTHxHEIGHT in dp; invalid = the window's own size
    QStringList sets; // key=value settings overrides
    QString exportFile; // --export FILE: write the player's data there and exit
    QString importFile; // --import FILE: merge the player's data from there, print the summary, exit
    bool startupProbe = false; // print FIRST_MENU_FRAME at the first frame of the menu and exit
    QString link; // a deep link handed to the app (or to the one already running)
    bool selfTest = false; // open and close every panel, exit 1 on any QML warning

    /// Parses the arguments (argv[0] first). On a usage error returns false with a message.
    static bool parse(const QStringList& arguments, AppOptions& out, QString* error);
    /// "360x640" as a size; an invalid size for anything else (sizes from 100 to 10000).
    [[nodiscard]] static QSize parseWindowSize(const QString& text);
};

} // namespace lantern
