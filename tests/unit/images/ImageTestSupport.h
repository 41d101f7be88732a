/*
 * Provides a requester for image cache tests that answers isWanted from a switch and writes down
 * each call it receives. The separate lists hold the details, while events keeps the order across
 * all three kinds of call.
 */
#pragma once

#include "images/ImageCacheRequester.h"
#include "platform/HttpClient.h"
#include "support/PngBytes.h"
#include "support/ScriptedHttp.h"

#include <QImage>
#include <QList>
#include <QSet>
#include <QStringList>
#include <coroutine>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace lantern::test {

/// A requester that records what the cache asked and told it.
class RecordingRequester final : public ImageCacheRequester {
public:
    struct Loaded {
        QSize size;
        double width;
        double height;
        QString url;
    };
    // Returned for every address; a test sets it to false to turn pictures down.
    bool wanted = true;
    QStringList asked;
    QStringList errors;
    QList<Loaded> loaded;
    /// Every call in order: "wanted <url>", "error", "loaded <url>".
    QStringList events;

    bool isWanted(const QString& urlToLoad) override
    {
        asked << urlToLoad;
        events << QStringLiteral("wanted ") + urlToLoad;
        return wanted;
    }
    void onError(const QString& message) override
    {
        errors << message;
        // The message text goes into errors alone, so order checks don't depend on wording.
        events << QStringLiteral("error");
    }
    void SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl) override
    {
        // Keeps the size of the picture and not its pixels.
        loaded.append({ sprite.size(), width, height, loadedUrl });
        events << QStringLiteral("loaded ") + loadedUrl;
    }
};

} // namespace lantern::test
