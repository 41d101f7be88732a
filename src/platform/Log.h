#pragma once

#include <QString>
#include <functional>

namespace lantern {

/// Severity of a developer-log line.
enum class LogLevel { Debug, Info, Warning, Error };

/// The developer log: one function for every subsystem, each line tagged with its category.
/// Lines go to stderr and, when configured, to a log file; tests install a capture sink. Each
/// category is also the Qt logging category "lantern.<category>", so QT_LOGGING_RULES (for
/// example "lantern.images.debug=false", "lantern.data=false" or "lantern.*=false") switches lines
/// off everywhere, sinks included. Control characters in a line are written escaped ("\n",
/// "\x00"), so every line is one line.
class Log {
public:
    struct Line {
        LogLevel level;
        QString category;
        QString text;
    };
    using Sink = std::function<void(const Line&)>;

    static void write(LogLevel level, const QString& category, const QString& text);
    /// Whether the logging rules let lines of this level and category through.
    [[nodiscard]] static bool isEnabled(LogLevel level, const QString& category);
    static void debug(const QString& category, const QString& text) { write(LogLevel::Debug, category, text); }
    static void info(const QString& category, const QString& text) { write(LogLevel::Info, category, text); }
    static void warning(const QString& category, const QString& text) { write(LogLevel::Warning, category, text); }
    static void error(const QString& category, const QString& text) { write(LogLevel::Error, category, text); }

    /// `text` with control characters (C0, DEL, C1, the Unicode line and paragraph separators)
    /// written as "\n", "\r", "\t", "\xHH" or "\uHHHH".
    [[nodiscard]] static QString escaped(const QString& text);

    /// Sends every following line to a file as well (appending). Empty path closes it.
    static bool setLogFile(const QString& path);
    /// Turns the stderr echo on or off (tests keep their output quiet).
    static void setEchoToStderr(bool on);
    /// Adds an extra sink; returns its id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
};

} // namespace lantern
