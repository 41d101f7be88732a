#include "platform/Log.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace lantern {
namespace {

    // Lines come from worker threads too (a decode off the UI thread reports what it dropped), so
    // the state, the categories and the sinks are used under one lock; recursive, so a sink may log.
    QRecursiveMutex& lock()
    {
        static QRecursiveMutex mutex;
        return mutex;
    }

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

QString Log::escaped(const QString& text)
{
    // Texts from servers and files end up in lines: a line break or a terminal control sequence
    // among them would let the sender write lines of its own choosing.
    const auto needsEscape
        = [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; };
    if (std::none_of(text.begin(), text.end(), [&](QChar c) { return needsEscape(c.unicode()); })) {
        return text;
    }
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!needsEscape(u)) {
            out += c;
        } else if (u == '\n') {
            out += QLatin1String("\\n");
        } else if (u == '\r') {
            out += QLatin1String("\\r");
        } else if (u == '\t') {
            out += QLatin1String("\\t");
        } else if (u <= 0xFF) {
            out += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

bool Log::isEnabled(LogLevel level, const QString& category)
{
    const QMutexLocker locker(&lock());
    return qtCategory(category).isEnabled(qtType(level));
}

void Log::write(LogLevel level, const QString& category, const QString& text)
{
    const QMutexLocker locker(&lock());
    if (!isEnabled(level, category)) {
        return;
    }
    auto& s = state();
    const Line line { level, escaped(category), escaped(text) };
    if (s.echo || s.file) {
        const QString formatted = QStringLiteral("%1 %2 [%3] %4\n")
                                      .arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
                                          QString::fromLatin1(levelName(level)), line.category, line.text);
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
    const QMutexLocker locker(&lock());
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
    const QMutexLocker locker(&lock());
    state().echo = on;
}

int Log::addSink(Sink sink)
{
    const QMutexLocker locker(&lock());
    auto& s = state();
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id)
{
    const QMutexLocker locker(&lock());
    state().sinks.erase(id);
}

} // namespace lantern
