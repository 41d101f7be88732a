#include "platform/Log.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <memory>

namespace lantern {
namespace {

    struct LogState {
        bool echo = true;
        std::unique_ptr<QFile> file;
        std::map<int, Log::Sink> sinks;
        int nextId = 1;
    };

    LogState& state()
    {
        static LogState s;
        return s;
    }

    // One Qt logging category per log category, made on first use and kept for the run: the
    // category keeps a pointer to its name, which lives beside it.
    struct QtCategory {
        explicit QtCategory(const QString& category)
            : name(QByteArrayLiteral("lantern.") + category.toUtf8())
            , logging(name.constData())
        {
        }
        const QByteArray name;
        const QLoggingCategory logging;
    };

    const QLoggingCategory& qtCategory(const QString& category)
    {
        static std::map<QString, std::unique_ptr<QtCategory>> categories;
        auto it = categories.find(category);
        if (it == categories.end()) {
            it = categories.emplace(category, std::make_unique<QtCategory>(category)).first;
        }
        return it->second->logging;
    }

    QtMsgType qtType(LogLevel level)
    {
        switch (level) {
        case LogLevel::Debug:
            return QtDebugMsg;
        case LogLevel::Info:
            return QtInfoMsg;
        case LogLevel::Warning:
            return QtWarningMsg;
        case LogLevel::Error:
            return QtCriticalMsg;
        }
        return QtCriticalMsg;
    }

    const char* levelName(LogLevel level)
    {
        switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
        }
        return "?";
    }

} // namespace

bool Log::isEnabled(LogLevel level, const QString& category)
{
    return qtCategory(category).isEnabled(qtType(level));
}

void Log::write(LogLevel level, const QString& category, const QString& text)
{
    if (!isEnabled(level, category)) {
        return;
    }
    auto& s = state();
    const Line line { level, category, text };
    if (s.echo || s.file) {
        const QString formatted = QStringLiteral("%1 %2 [%3] %4\n")
                                      .arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
                                          QString::fromLatin1(levelName(level)), category, text);
        const QByteArray bytes = formatted.toUtf8();
        if (s.echo) {
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        }
        if (s.file) {
            s.file->write(bytes);
            s.file->flush();
        }
    }
    // Copy so a sink may remove itself while being called.
    const auto sinks = s.sinks;
    for (const auto& [id, sink] : sinks) {
        sink(line);
    }
}

bool Log::setLogFile(const QString& path)
{
    auto& s = state();
    s.file.reset();
    if (path.isEmpty()) {
        return true;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::Append | QIODevice::Text)) {
        return false;
    }
    s.file = std::move(file);
    return true;
}

void Log::setEchoToStderr(bool on)
{
    state().echo = on;
}

int Log::addSink(Sink sink)
{
    auto& s = state();
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id)
{
    state().sinks.erase(id);
}

} // namespace lantern
