/*
 * Supplies the common surroundings of a test: recorders for analytics events and log lines, stores
 * inside the test's directory, and the bundle of services from which an app is made on request.
 */
#include "support/TestEnv.h"

#include <QFile>

namespace lantern::test {

int RecordingAnalytics::count(const QString& event) const
{
    int n = 0;
    for (const auto& e : events) {
        n += e.event == event ? 1 : 0;
    }
    return n;
}

LogCapture::LogCapture()
{
    Log::setEchoToStderr(qEnvironmentVariableIsSet("LANTERN_TEST_ECHO"));
    // The sink captures `this`, so the destructor has to remove it by this id.
    m_id = Log::addSink([this](const Log::Line& line) { m_lines.append(line); });
}

LogCapture::~LogCapture()
{
    Log::removeSink(m_id);
}

QStringList LogCapture::texts() const
{
    QStringList out;
    for (const auto& l : m_lines) {
        out << l.text;
    }
    return out;
}

bool LogCapture::has(const QString& text) const
{
    // Only a whole line matches here, while `contains` accepts part of one.
    return countOf(text) > 0;
}

bool LogCapture::contains(const QString& part) const
{
    for (const auto& l : m_lines) {
        if (l.text.contains(part)) {
            return true;
        }
    }
    return false;
}

int LogCapture::countOf(const QString& text) const
{
    int n = 0;
    for (const auto& l : m_lines) {
        n += l.text == text ? 1 : 0;
    }
    return n;
}

LanternTest::LanternTest()
{
    prefs = std::make_unique<PrefStore>(dir.filePath(QStringLiteral("prefs.sqlite")));
    files = std::make_unique<FileStore>(dir.filePath(QStringLiteral("private")));
    firebase.setReady(true);
}

LanternTest::~LanternTest()
{
    // The app was built on the services held here, so it goes before the members are destroyed.
    app.reset();
}

Services LanternTest::services()
{
    // The same `time` fills the first two places, so both move together.
    return Services { time, time, http, *prefs, *files, settings, device, firebase };
}

App& LanternTest::makeApp()
{
    // On a second call the new app is built before the old one is destroyed, so both exist for a
    // moment.
    app = std::make_unique<App>(services(), pushServices());
    return *app;
}

qint64 LanternTest::stampOf(const QString& url, const QString& marker)
{
    const auto at = url.lastIndexOf(marker);
    if (at < 0) {
        return -1;
    }
    bool ok = false;
    // Everything after the last marker must be a number: with "t=", "/doc?t=15" gives 15 but
    // "/doc?t=15&x=1" gives -1.
    const qint64 stamp = url.mid(at + marker.size()).toLongLong(&ok);
    return ok ? stamp : -1;
}

QByteArray LanternTest::fixture(const QString& name)
{
    QFile f(QStringLiteral(LANTERN_TEST_DATA_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        // This fails the test without stopping it, so the caller carries on with empty bytes.
        ADD_FAILURE() << "missing fixture " << name.toStdString();
        return {};
    }
    return f.readAll();
}

} // namespace lantern::test
