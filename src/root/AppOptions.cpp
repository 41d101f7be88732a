#include "root/AppOptions.h"

#include <QCommandLineParser>

namespace lantern {

bool AppOptions::parse(const QStringList& arguments, AppOptions& out, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Skarveld Lantern"));
    parser.addHelpOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"), QStringLiteral("Private data directory."), QStringLiteral("DIR"));
    const QCommandLineOption settings(
        QStringLiteral("settings"), QStringLiteral("Settings file (JSON)."), QStringLiteral("FILE"));
    const QCommandLineOption server(QStringLiteral("server"),
        QStringLiteral("Base address that all servers are re-rooted under."), QStringLiteral("BASE"));
    const QCommandLineOption logFile(
        QStringLiteral("log-file"), QStringLiteral("Developer log file."), QStringLiteral("FILE"));
    const QCommandLineOption listPanels(
        QStringLiteral("list-panels"), QStringLiteral("Print the panel names and exit."));
    const QCommandLineOption open(
        QStringLiteral("open"), QStringLiteral("Open this panel after start-up."), QStringLiteral("NAME"));
    const QCommandLineOption mode(
        QStringLiteral("mode"), QStringLiteral("Show this mode (pve or pvp) after start-up."), QStringLiteral("MODE"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Write a PNG of the window once start-up has settled."), QStringLiteral("FILE"));
    const QCommandLineOption screenshotDelay(
        QStringLiteral("screenshot-delay"), QStringLiteral("Delay before the screenshot."), QStringLiteral("MS"));
    const QCommandLineOption quitAfter(
        QStringLiteral("quit-after"), QStringLiteral("Quit after this many milliseconds."), QStringLiteral("MS"));
    const QCommandLineOption set(
        QStringLiteral("set"), QStringLiteral("Override one setting."), QStringLiteral("KEY=VALUE"));
    const QCommandLineOption probe(QStringLiteral("startup-probe"),
        QStringLiteral("Print FIRST_MENU_FRAME when the menu's first frame is drawn, then exit."));
    const QCommandLineOption link(QStringLiteral("link"),
        QStringLiteral("Open a deep link (handed to the running app when there is one)."), QStringLiteral("URL"));
    const QCommandLineOption windowSize(
        QStringLiteral("window-size"), QStringLiteral("The window's size in pixels."), QStringLiteral("WxH"));
    parser.addOptions({ dataDir, settings, server, logFile, listPanels, open, mode, screenshot, screenshotDelay,
        quitAfter, set, probe, link, windowSize });
    if (!parser.parse(arguments)) {
        if (error) *error = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        if (error) *error = parser.helpText();
        return false;
    }
    out.dataDir = parser.value(dataDir);
    out.settingsFile = parser.value(settings);
    out.server = parser.value(server);
    out.logFile = parser.value(logFile);
    out.listPanels = parser.isSet(listPanels);
    out.open = parser.value(open);
    out.mode = parser.value(mode);
    out.screenshot = parser.value(screenshot);
    out.sets = parser.values(set);
    out.startupProbe = parser.isSet(probe);
    out.link = parser.value(link);
    bool ok = true;
    if (parser.isSet(screenshotDelay)) {
        out.screenshotDelayMs = parser.value(screenshotDelay).toInt(&ok);
        if (!ok || out.screenshotDelayMs < 0) {
            if (error) *error = QStringLiteral("--screenshot-delay takes a number of milliseconds");
            return false;
        }
    }
    if (parser.isSet(quitAfter)) {
        out.quitAfterMs = parser.value(quitAfter).toInt(&ok);
        if (!ok || out.quitAfterMs < 0) {
            if (error) *error = QStringLiteral("--quit-after takes a number of milliseconds");
            return false;
        }
    }
    if (parser.isSet(windowSize)) {
        const QStringList parts = parser.value(windowSize).split(QLatin1Char('x'));
        bool okHeight = false;
        if (parts.size() == 2) {
            out.windowWidth = parts[0].toInt(&ok);
            out.windowHeight = parts[1].toInt(&okHeight);
        }
        if (parts.size() != 2 || !ok || !okHeight || out.windowWidth < 100 || out.windowHeight < 100
            || out.windowWidth > 10000 || out.windowHeight > 10000) {
            if (error) *error = QStringLiteral("--window-size takes WIDTHxHEIGHT in pixels, from 100 to 10000 each");
            return false;
        }
    }
    if (!out.mode.isEmpty() && out.mode != QLatin1String("pve") && out.mode != QLatin1String("pvp")) {
        if (error) *error = QStringLiteral("--mode takes pve or pvp");
        return false;
    }
    return true;
}

} // namespace lantern
