// The settings file: read from disk as the app reads --settings, then every value expanded, which
// must stay within its bounds whatever the file held.
#include "FuzzSetup.h"
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

using namespace lantern;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(fuzz::bytes(data, size));
    }
    Settings settings;
    QString error;
    const bool loaded = settings.loadFile(path, &error);
    if (!loaded && error.isEmpty()) {
        std::abort();
    }
    for (const QString& key : settings.keys()) {
        if (settings.get(key).size() > Settings::kMaxExpandedLength) {
            std::abort();
        }
        (void)settings.getInt(key);
    }
    return 0;
}
