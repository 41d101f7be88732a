#pragma once

#include <QString>
#include <QStringList>
#include <concepts>
#include <optional>
#include <string_view>
#include <vector>

namespace lantern::jsondecode {

/// What a decode left out: members that were present but of the wrong type (or null), which
/// kept their record's initial value. `paths` holds the first few, as "/zones[0]/powerLevel".
struct DecodeReport {
    static constexpr int kKeptPaths = 5;
    int dropped = 0;
    QStringList paths;
};

/// Writes the one developer-log line of a decode that dropped members (nothing when none were).
void logDropped(const QString& source, const DecodeReport& report);

/// The name of the parser's kernel in use for this machine ("haswell", "westmere", "fallback").
[[nodiscard]] QString kernelName();

class Reader;

/// A record's generated member table: reads the member named `key` from the reader's current
/// value into `record` and returns true, or returns false for a member the record lacks.
template <class T>
concept Record = requires(Reader& reader, std::string_view key, T& record)
{
    {
        lanternReadMember(reader, key, record)
        } -> std::same_as<bool>;
};

/// Walks one JSON document straight into records, one value at a time, with one policy for
/// every document: a member of the wrong type or null keeps the record's initial value and is
/// reported, integers must fit their field (a fraction, an exponent or a value out of range is
/// the wrong type), members the record lacks are skipped but still checked to be valid JSON,
/// and a document that is not valid JSON fails as a whole. Short texts that repeat within a
/// document ("legendary", "outfit") come out as one shared QString.
///
/// The reader works on its current value: each `read` consumes it. Records, lists and texts
/// reach the parser only through the out-of-line functions below, so the parser's headers (and
/// its machine-specific kernels) stay in one source file.
class Reader {
public:
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Each read returns true when it took the value and false when the value was of the wrong
    // type (reported, `out` untouched) or the document failed.
    bool read(QString& out);
    bool read(qint32& out);
    bool read(qint64& out);
    bool read(double& out);
    bool read(bool& out);
    /// Null reads as no value, like an absent member; it is not reported.
    bool read(std::optional<QString>& out);

    template <class T> bool read(std::vector<T>& out)
    {
        std::vector<T> list;
        if (!readArray(&list, [](Reader& reader, void* target) {
                auto& items = *static_cast<std::vector<T>*>(target);
                // An element of the wrong type stays at its initial value, so later elements
                // keep their positions (some lists are keyed by position).
                reader.read(items.emplace_back());
            })) {
            return false;
        }
        out = std::move(list);
        return true;
    }

    template <Record T> bool read(T& out)
    {
        return readObject(&out, [](Reader& reader, std::string_view key, void* target) {
            return lanternReadMember(reader, key, *static_cast<T*>(target));
        });
    }

    /// Decodes `text` (one JSON object) through `readTop`. Returns false with a message in
    /// `error` when the text is not JSON or its top level is not an object.
    static bool decode(
        std::string_view text, void* target, void (*readTop)(Reader&, void*), DecodeReport& report, QString* error);

private:
    using MemberFn = bool (*)(Reader&, std::string_view, void*);
    using ElementFn = void (*)(Reader&, void*);
    struct State;

    explicit Reader(State& state)
        : m_state(state)
    {
    }
    bool readObject(void* target, MemberFn member);
    bool readArray(void* target, ElementFn element);

    State& m_state;
};

} // namespace lantern::jsondecode
