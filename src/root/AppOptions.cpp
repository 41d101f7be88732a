/*
 * Turns the command line into an AppOptions value, reporting problems as text rather than printing
 * or exiting. Parsing declares the options, lets Qt split the arguments, copies the plain values,
 * and then checks those with a restricted form: the link, the two delays, the window size and the
 * mode. The first failed check ends the parse, so one message is reported at a time.
 */
#include "root/AppOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace lantern {

// False means the caller should not go on, which covers a request for help as well as an error;
// `error` then holds the text to show and may be null. After a false result `out` may be partly
// filled, because values are copied before the later checks run.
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
    const QCommandLineOption windowSize(QStringLiteral("window-size"),
        QStringLiteral("Size of the window in device-independent pixels, such as 360x640."),
        QStringLiteral("WIDTHxHEIGHT"));
    const QCommandLineOption set(
        QStringLiteral("set"), QStringLiteral("Override one setting."), QStringLiteral("KEY=VALUE"));
    const QCommandLineOption probe(QStringLiteral("startup-probe"),
        QStringLiteral("Print FIRST_MENU_FRAME when the menu's first frame is drawn, then exit."));
    const QCommandLineOption exportData(
        QStringLiteral("export"), QStringLiteral("Export the player's data to FILE and exit."), QStringLiteral("FILE"));
    const QCommandLineOption importData(QStringLiteral("import"),
        QStringLiteral("Merge the player's data from FILE, print what changed and exit."), QStringLiteral("FILE"));
    const QCommandLineOption link(QStringLiteral("link"),
        QStringLiteral("Open a deep link (handed to the running app when there is one)."), QStringLiteral("URL"));
    // This declaration serves the help text; Qt doesn't limit the number of plain arguments, so
    // the count is checked further down.
    parser.addPositionalArgument(
        QStringLiteral("link"), QStringLiteral("A deep link, as --link takes it."), QStringLiteral("[URL]"));
    const QCommandLineOption selfTest(QStringLiteral("self-test"),
        QStringLiteral("Open and close every panel, then exit; fails on any QML warning. Uses a fresh "
                       "temporary data directory unless --data-dir is given."));
    parser.addOptions({ dataDir, settings, server, logFile, listPanels, open, mode, screenshot, screenshotDelay,
        quitAfter, windowSize, set, probe, exportData, importData, link, selfTest });
    // parse() reports failure to the caller, whereas process() would print the message and end the
    // program itself. The first argument is taken as the program name and skipped.
    if (!parser.parse(arguments)) {
        if (error) *error = parser.errorText();
        return false;
    }
    // Since parse() is used, the help option has no effect of its own and must be handled here. It
    // comes before the value checks, so "--help --mode=x" still yields the help text.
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
    // Unlike the single-valued options, --set may be repeated, and each KEY=VALUE is kept in the
    // order given, still unsplit.
    out.sets = parser.values(set);
    out.startupProbe = parser.isSet(probe);
    out.exportFile = parser.value(exportData);
    out.importFile = parser.value(importData);
    out.link = parser.value(link);
    // The desktop's URL handler starts the app with the link as its one plain argument (a launch
    // from the menu has none).
    const QStringList plain = parser.positionalArguments();
    // Refuses two plain links, and also one plain link together with a non-empty --link, as
    // neither would clearly win.
    if (plain.size() > 1 || (!plain.isEmpty() && !out.link.isEmpty())) {
        if (error) *error = QStringLiteral("Give at most one link");
        return false;
    }
    if (!plain.isEmpty()) {
        out.link = plain.first();
    }
    out.selfTest = parser.isSet(selfTest);
    bool ok = true;
    // The number is read only when the option was given; otherwise the default in `out` stays, as
    // converting an absent, empty value would fail.
    if (parser.isSet(screenshotDelay)) {
        out.screenshotDelayMs = parser.value(screenshotDelay).toInt(&ok);
        // "250" passes and so does "0"; "2s" fails the conversion, while "=-5" converts and is
        // refused for being negative.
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
        out.windowSize = parseWindowSize(parser.value(windowSize));
        // A refused text comes back as a default QSize, whose sides are -1 and which is therefore
        // not valid.
        if (!out.windowSize.isValid()) {
            if (error) *error = QStringLiteral("--window-size takes WIDTHxHEIGHT, such as 360x640");
            return false;
        }
    }
    // Leaving the mode out is allowed; a given one must match exactly, so "PvP" is refused.
    if (!out.mode.isEmpty() && out.mode != QLatin1String("pve") && out.mode != QLatin1String("pvp")) {
        if (error) *error = QStringLiteral("--mode takes pve or pvp");
        return false;
    }
    return true;
}

QSize AppOptions::parseWindowSize(const QString& text)
{
    // At most five digits a side keeps both numbers far below the int limit, so the conversions
    // below can't overflow. Either case of the x is accepted: " 360X640 " is trimmed and gives 360
    // by 640.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{3,5})[xX](\\d{3,5})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) {
        return {};
    }
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    // Digit counts alone don't bound the size: "099x640" and "10001x640" both match the pattern,
    // but 99 is too small and 10001 too large.
    if (width < 100 || height < 100 || width > 10000 || height > 10000) {
        return {};
    }
    return { width, height };
}

} // namespace lantern
