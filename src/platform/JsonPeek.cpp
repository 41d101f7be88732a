/*
 * Finds one integer member of a JSON object by walking the raw bytes, without building a document.
 * `peekTopLevelInt` drives a `Cursor` through key, colon, value and separator, reading the wanted
 * value with `integer` and passing over the others with `skipValue`. The cursor moves only forward
 * through bytes owned by the caller's array, which must stay unchanged meanwhile. Any step that
 * cannot be followed ends the walk as `Unknown`.
 */
#include "platform/JsonPeek.h"

#include <cstring>
#include <limits>

namespace lantern {
namespace {

    /// A forward reader over the document's bytes.
    class Cursor {
    public:
        explicit Cursor(const QByteArray& json)
            : m_at(json.constData())
            , m_end(json.constData() + json.size())
        {
        }

        [[nodiscard]] bool atEnd() const { return m_at >= m_end; }
        // The zero byte at the end matches no JSON punctuation, so callers can compare without
        // testing for the end first.
        [[nodiscard]] char peek() const { return atEnd() ? '\0' : *m_at; }
        void skipBlanks()
        {
            while (!atEnd() && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) {
                ++m_at;
            }
        }
        bool take(char c)
        {
            skipBlanks();
            // On a mismatch only the blanks are consumed, so the caller can try another character,
            // as with ',' and then '}'.
            if (peek() != c) {
                return false;
            }
            ++m_at;
            return true;
        }

        /// Reads a string whose opening quote is next; `escaped` tells whether it held a
        /// backslash. False when the string does not end.
        bool string(const char** begin, qsizetype* length, bool* escaped)
        {
            if (peek() != '"') {
                return false;
            }
            ++m_at;
            *begin = m_at;
            *escaped = false;
            for (;;) {
                // Strings hold most of a data file's bytes; jumping to the next quote keeps the
                // look fast.
                const void* quote = std::memchr(m_at, '"', size_t(m_end - m_at));
                if (!quote) {
                    return false;
                }
                const char* q = static_cast<const char*>(quote);
                qsizetype slashes = 0;
                // An odd run of backslashes means the quote is escaped. In `a\"b"` the first quote
                // has one before it and the search goes on; in `a\\"` there are two, so the quote
                // ends the string.
                for (const char* b = q - 1; b >= *begin && *b == '\\'; --b) {
                    ++slashes;
                }
                // Only the stretch since the last quote is searched; the flag stays set from
                // earlier rounds.
                if (std::memchr(m_at, '\\', size_t(q - m_at))) {
                    *escaped = true;
                }
                m_at = q + 1;
                if (slashes % 2 == 0) {
                    *length = q - *begin;
                    return true;
                }
            }
        }

        /// Skips one value of any kind.
        bool skipValue()
        {
            skipBlanks();
            const char c = peek();
            if (c == '"') {
                const char* b = nullptr;
                qsizetype n = 0;
                bool e = false;
                return string(&b, &n, &e);
            }
            if (c == '{' || c == '[') {
                // Both bracket kinds share one counter, and strings are passed over whole, so the
                // brace inside `{"a":"}"}` does not end the object.
                int depth = 0;
                while (!atEnd()) {
                    const char d = *m_at;
                    if (d == '"') {
                        const char* b = nullptr;
                        qsizetype n = 0;
                        bool e = false;
                        if (!string(&b, &n, &e)) {
                            return false;
                        }
                        continue;
                    }
                    ++m_at;
                    if (d == '{' || d == '[') {
                        ++depth;
                    } else if (d == '}' || d == ']') {
                        if (--depth == 0) {
                            return true;
                        }
                    }
                }
                return false;
            }
            // A number or a literal runs to the next separator.
            const char* start = m_at;
            while (!atEnd() && *m_at != ',' && *m_at != '}' && *m_at != ']' && *m_at != ' ' && *m_at != '\n'
                && *m_at != '\r' && *m_at != '\t') {
                ++m_at;
            }
            // An empty run means the value is missing, as in `{"a":,`.
            return m_at > start;
        }

        /// Reads a value that should be a whole number within 32 bits.
        std::optional<qint32> integer()
        {
            skipBlanks();
            const char* p = m_at;
            bool negative = false;
            if (p < m_end && *p == '-') {
                negative = true;
                ++p;
            }
            qint64 value = 0;
            const char* digits = p;
            while (p < m_end && *p >= '0' && *p <= '9') {
                value = value * 10 + (*p - '0');
                // The bound is one above the maximum because -2147483648 has the digits
                // 2147483648. Stopping here also keeps a long run of digits from overflowing 64
                // bits.
                if (value > qint64(std::numeric_limits<qint32>::max()) + 1) {
                    return std::nullopt;
                }
                ++p;
            }
            if (p == digits || (p < m_end && (*p == '.' || *p == 'e' || *p == 'E'))) {
                return std::nullopt;
            }
            value = negative ? -value : value;
            // Now that the sign is known, a positive 2147483648 is turned away while the negative
            // one passes.
            if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min()) {
                return std::nullopt;
            }
            // The cursor moves only on success. Whatever follows the digits is left to the caller:
            // in `12x` the x is neither ',' nor '}', so the look ends as unknown.
            m_at = p;
            return qint32(value);
        }

    private:
        const char* m_at;
        const char* m_end;
    };

} // namespace

JsonIntPeek peekTopLevelInt(const QByteArray& json, QLatin1StringView member)
{
    JsonIntPeek unknown;
    JsonIntPeek result { JsonIntPeek::Outcome::Absent, 0 };
    Cursor cursor(json);
    if (!cursor.take('{')) {
        return unknown;
    }
    // Only an empty object may close here; after a comma the loop demands another key, so
    // `{"a":1,}` is unknown.
    if (cursor.take('}')) {
        return result;
    }
    for (;;) {
        cursor.skipBlanks();
        const char* key = nullptr;
        qsizetype keyLength = 0;
        bool escaped = false;
        if (!cursor.string(&key, &keyLength, &escaped) || !cursor.take(':')) {
            return unknown;
        }
        if (escaped) {
            // An escaped key might spell the member; only a decode can say.
            return unknown;
        }
        if (keyLength == member.size() && std::memcmp(key, member.data(), size_t(keyLength)) == 0) {
            const auto value = cursor.integer();
            if (!value) {
                return unknown;
            }
            // The walk goes on after a match, so a later repeat overwrites this value and an
            // unreadable one makes the whole result unknown.
            result = { JsonIntPeek::Outcome::Found, *value };
        } else if (!cursor.skipValue()) {
            return unknown;
        }
        if (cursor.take(',')) {
            continue;
        }
        if (cursor.take('}')) {
            // Text after the closing brace is not examined.
            return result;
        }
        return unknown;
    }
}

} // namespace lantern
