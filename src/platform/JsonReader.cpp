#include "platform/JsonReader.h"

#include "platform/Log.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <simdjson.h>

namespace lantern::jsondecode {
namespace {

    namespace od = simdjson::ondemand;

    /// A path segment: a member name, or a list position when `key` is empty and `index` is set.
    struct PathSegment {
        std::string_view key;
        int64_t index = -1;
    };

    // Documents above this size give their parser buffers back once decoded, so one large
    // catalogue does not keep several times its size allocated for the rest of the run.
    constexpr size_t kKeepBuffersUpTo = size_t(4) << 20;

    /// One QString per distinct short text of a document. Keys point into the parser's string
    /// buffer, which lives as long as the document.
    class TextPool {
    public:
        [[nodiscard]] QString get(std::string_view text)
        {
            if (text.empty()) {
                return QString();
            }
            if (text.size() > kMaxLength) {
                return QString::fromUtf8(text.data(), qsizetype(text.size()));
            }
            if (m_slots.empty()) {
                m_slots.resize(kInitialSlots);
            }
            const uint64_t hash = hashOf(text);
            size_t mask = m_slots.size() - 1;
            for (size_t i = hash & mask;; i = (i + 1) & mask) {
                Slot& slot = m_slots[i];
                if (slot.key.data() == nullptr) {
                    QString value = QString::fromUtf8(text.data(), qsizetype(text.size()));
                    if (m_used >= kMaxEntries) {
                        return value; // a document of many distinct texts: stop pooling
                    }
                    slot = Slot { hash, text, value };
                    m_taken.push_back(uint32_t(i));
                    if (++m_used * 2 > m_slots.size()) {
                        grow();
                    }
                    return value;
                }
                if (slot.hash == hash && slot.key == text) {
                    return slot.value;
                }
            }
        }

        /// Forgets the document's texts; the table itself stays for the next document.
        void clear()
        {
            for (const uint32_t i : m_taken) {
                m_slots[i] = Slot {};
            }
            m_taken.clear();
            m_used = 0;
        }

    private:
        static constexpr size_t kMaxLength = 32;
        static constexpr size_t kMaxEntries = 4096;
        static constexpr size_t kInitialSlots = 256;

        struct Slot {
            uint64_t hash = 0;
            std::string_view key;
            QString value;
        };

        static uint64_t hashOf(std::string_view text)
        {
            // Eight bytes at a time: the texts are short, and this runs once per text read.
            uint64_t h = 0x9E3779B97F4A7C15ULL ^ text.size();
            size_t i = 0;
            for (; i + 8 <= text.size(); i += 8) {
                uint64_t chunk = 0;
                std::memcpy(&chunk, text.data() + i, 8);
                h = (h ^ chunk) * 0xFF51AFD7ED558CCDULL;
                h ^= h >> 32;
            }
            uint64_t tail = 0;
            std::memcpy(&tail, text.data() + i, text.size() - i);
            h = (h ^ tail) * 0xC4CEB9FE1A85EC53ULL;
            return h ^ (h >> 29);
        }

        void grow()
        {
            std::vector<Slot> old(m_slots.size() * 2);
            old.swap(m_slots);
            const size_t mask = m_slots.size() - 1;
            m_taken.clear();
            for (Slot& slot : old) {
                if (slot.key.data() == nullptr) {
                    continue;
                }
                size_t i = slot.hash & mask;
                while (m_slots[i].key.data() != nullptr) {
                    i = (i + 1) & mask;
                }
                m_slots[i] = std::move(slot);
                m_taken.push_back(uint32_t(i));
            }
        }

        std::vector<Slot> m_slots;
        std::vector<uint32_t> m_taken;
        size_t m_used = 0;
    };

    /// One parser and one padded input buffer per thread, reused between documents.
    struct ParserSlot {
        std::unique_ptr<od::parser> parser = std::make_unique<od::parser>();
        std::unique_ptr<char[]> buffer;
        size_t capacity = 0;
        // The member names and positions from the top down to the current value, sized for the
        // parser's deepest document; and the pool of short texts. Both are kept between
        // documents, so a small document costs no set-up.
        std::vector<PathSegment> path = std::vector<PathSegment>(simdjson::DEFAULT_MAX_DEPTH + 1);
        TextPool texts;

        [[nodiscard]] simdjson::padded_string_view pad(std::string_view text)
        {
            const size_t needed = text.size() + simdjson::SIMDJSON_PADDING;
            if (capacity < needed) {
                buffer = std::make_unique<char[]>(needed);
                capacity = needed;
            }
            if (!text.empty()) {
                std::memcpy(buffer.get(), text.data(), text.size());
            }
            std::memset(buffer.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
            return simdjson::padded_string_view(buffer.get(), text.size(), capacity);
        }

        void releaseIfLarge()
        {
            texts.clear();
            if (capacity > kKeepBuffersUpTo) {
                parser = std::make_unique<od::parser>();
                buffer.reset();
                capacity = 0;
            }
        }
    };

    ParserSlot& parserSlot()
    {
        thread_local ParserSlot slot;
        return slot;
    }

    /// True when `token` is a number by JSON's grammar, whatever its size.
    bool isJsonNumber(std::string_view token)
    {
        size_t i = 0;
        const auto digit = [&](size_t at) { return at < token.size() && token[at] >= '0' && token[at] <= '9'; };
        if (i < token.size() && token[i] == '-') {
            ++i;
        }
        if (!digit(i)) {
            return false;
        }
        if (token[i] == '0') {
            ++i;
        } else {
            while (digit(i)) {
                ++i;
            }
        }
        if (i < token.size() && token[i] == '.') {
            ++i;
            if (!digit(i)) {
                return false;
            }
            while (digit(i)) {
                ++i;
            }
        }
        if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
            ++i;
            if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
                ++i;
            }
            if (!digit(i)) {
                return false;
            }
            while (digit(i)) {
                ++i;
            }
        }
        return i == token.size();
    }

    std::string_view trimmed(std::string_view token)
    {
        while (!token.empty()
            && (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' || token.back() == '\r')) {
            token.remove_suffix(1);
        }
        return token;
    }

    enum class NumberKind { Integer, Double, OutOfRange, Invalid };

    struct Number {
        NumberKind kind = NumberKind::Invalid;
        int64_t integer = 0;
        double real = 0;
    };

    /// Reads the current number: a 64-bit integer, a finite double, or a valid JSON number too
    /// large for either.
    Number readNumber(od::value& value)
    {
        Number n;
        const std::string_view token = trimmed(value.raw_json_token());
        od::number_type type {};
        if (value.get_number_type().get(type)) {
            return n;
        }
        if (type == od::number_type::signed_integer) {
            if (!value.get_int64().get(n.integer)) {
                n.kind = NumberKind::Integer;
                return n;
            }
        } else if (!value.get_double().get(n.real) && std::isfinite(n.real)) {
            n.kind = NumberKind::Double;
            return n;
        }
        n.kind = isJsonNumber(token) ? NumberKind::OutOfRange : NumberKind::Invalid;
        return n;
    }

    QString typeName(od::json_type type)
    {
        switch (type) {
        case od::json_type::array:
            return QStringLiteral("an array");
        case od::json_type::object:
            return QStringLiteral("an object");
        case od::json_type::number:
            return QStringLiteral("a number");
        case od::json_type::string:
            return QStringLiteral("a text");
        case od::json_type::boolean:
            return QStringLiteral("a boolean");
        case od::json_type::null:
            return QStringLiteral("null");
        }
        return QStringLiteral("unknown");
    }

} // namespace

struct Reader::State {
    od::value current;
    DecodeReport& report;
    const char* input = nullptr;
    const char* inputEnd = nullptr;
    od::document* document = nullptr;
    // The member names and positions from the top down to the current value; `depth` of them are
    // in use.
    std::vector<PathSegment>& path;
    size_t depth = 0;
    TextPool& texts;
    bool failed = false;
    QString error;

    State(DecodeReport& r, ParserSlot& slot)
        : report(r)
        , path(slot.path)
        , texts(slot.texts)
    {
    }

    void enter(PathSegment segment) { path[depth++] = segment; }
    void leave() { --depth; }

    bool fail(simdjson::error_code code)
    {
        if (!failed) {
            failed = true;
            error = QStringLiteral("Not valid JSON: ") + QString::fromUtf8(simdjson::error_message(code));
            const char* at = nullptr;
            if (document && !document->current_location().get(at) && at && input) {
                error += QStringLiteral(" (near byte ") + QString::number(at - input) + QLatin1Char(')');
            }
        }
        return false;
    }

    bool failInvalid() { return fail(simdjson::NUMBER_ERROR); }

    QString pathText() const
    {
        QString text;
        for (size_t i = 0; i < depth; ++i) {
            const PathSegment& segment = path[i];
            if (segment.index >= 0) {
                text += QLatin1Char('[') + QString::number(segment.index) + QLatin1Char(']');
            } else {
                text += QLatin1Char('/') + QString::fromUtf8(segment.key.data(), qsizetype(segment.key.size()));
            }
        }
        return text;
    }

    /// The current value is valid JSON but not what the field takes: note it and leave the field.
    bool dropped()
    {
        ++report.dropped;
        if (report.paths.size() < DecodeReport::kKeptPaths) {
            report.paths << pathText();
        }
        return false;
    }

    /// Consumes a value that the record does not take, checking that it is valid JSON.
    bool validate(od::value value)
    {
        od::json_type type {};
        if (auto e = value.type().get(type)) {
            return fail(e);
        }
        switch (type) {
        case od::json_type::object: {
            od::object object;
            if (auto e = value.get_object().get(object)) {
                return fail(e);
            }
            for (auto entry : object) {
                od::field field;
                if (auto e = std::move(entry).get(field)) {
                    return fail(e);
                }
                std::string_view key;
                if (auto e = field.unescaped_key().get(key)) {
                    return fail(e);
                }
                if (!validate(field.value())) {
                    return false;
                }
            }
            return true;
        }
        case od::json_type::array: {
            od::array array;
            if (auto e = value.get_array().get(array)) {
                return fail(e);
            }
            for (auto entry : array) {
                od::value item;
                if (auto e = std::move(entry).get(item)) {
                    return fail(e);
                }
                if (!validate(item)) {
                    return false;
                }
            }
            return true;
        }
        case od::json_type::string: {
            std::string_view text;
            if (auto e = value.get_string().get(text)) {
                return fail(e);
            }
            return true;
        }
        case od::json_type::number: {
            const Number n = readNumber(value);
            return n.kind == NumberKind::Invalid ? failInvalid() : true;
        }
        case od::json_type::boolean: {
            bool flag = false;
            if (auto e = value.get_bool().get(flag)) {
                return fail(e);
            }
            return true;
        }
        case od::json_type::null: {
            bool isNull = false;
            if (auto e = value.is_null().get(isNull)) {
                return fail(e);
            }
            return isNull ? true : fail(simdjson::N_ATOM_ERROR);
        }
        }
        return fail(simdjson::TAPE_ERROR);
    }

    /// The current value's type, or nothing when the document is broken there.
    bool typeOf(od::json_type& type)
    {
        if (auto e = current.type().get(type)) {
            return fail(e);
        }
        return true;
    }

    /// A member's name: straight from the input when it holds no escape, unescaped otherwise.
    bool plainKey(od::field& field, std::string_view& key)
    {
        const char* start = field.key().raw();
        const char* end = static_cast<const char*>(std::memchr(start, '"', size_t(inputEnd - start)));
        if (end && !std::memchr(start, '\\', size_t(end - start))) {
            key = std::string_view(start, size_t(end - start));
            return true;
        }
        if (auto e = field.unescaped_key().get(key)) {
            return fail(e);
        }
        return true;
    }

    /// The current value is of a type the field does not take: check it and report it.
    bool otherType()
    {
        if (validate(current)) {
            dropped();
        }
        return false;
    }

    /// True when the current value has the type the field takes. Otherwise the value is checked
    /// and reported (or the document has failed), and the read ends there.
    bool is(od::json_type wanted)
    {
        od::json_type type {};
        if (!typeOf(type)) {
            return false;
        }
        if (type != wanted) {
            if (validate(current)) {
                dropped();
            }
            return false;
        }
        return true;
    }
};

bool Reader::read(QString& out)
{
    auto& s = m_state;
    std::string_view text;
    if (auto e = s.current.get_string().get(text)) {
        // Asking for a text does not consume a value of another type.
        return e == simdjson::INCORRECT_TYPE ? s.otherType() : s.fail(e);
    }
    out = s.texts.get(text);
    return true;
}

bool Reader::read(std::optional<QString>& out)
{
    auto& s = m_state;
    od::json_type type {};
    if (!s.typeOf(type)) {
        return false;
    }
    if (type == od::json_type::null) {
        if (!s.validate(s.current)) {
            return false;
        }
        out.reset();
        return true;
    }
    QString text;
    if (!read(text)) {
        return false;
    }
    out = std::move(text);
    return true;
}

namespace {
    /// Reads the current number into a whole-number field of the range [min, max]: a fraction, an
    /// exponent or a value out of that range is the wrong type.
    template <class State> bool readInteger(State& s, qint64 min, qint64 max, qint64& out)
    {
        if (!s.is(od::json_type::number)) {
            return false;
        }
        const Number n = readNumber(s.current);
        if (n.kind == NumberKind::Invalid) {
            return s.failInvalid();
        }
        if (n.kind != NumberKind::Integer || n.integer < min || n.integer > max) {
            return s.dropped();
        }
        out = n.integer;
        return true;
    }
} // namespace

bool Reader::read(qint32& out)
{
    qint64 value = 0;
    if (!readInteger(m_state, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), value)) {
        return false;
    }
    out = qint32(value);
    return true;
}

bool Reader::read(qint64& out)
{
    return readInteger(m_state, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), out);
}

bool Reader::read(double& out)
{
    auto& s = m_state;
    if (!s.is(od::json_type::number)) {
        return false;
    }
    const Number n = readNumber(s.current);
    switch (n.kind) {
    case NumberKind::Integer:
        out = double(n.integer);
        return true;
    case NumberKind::Double:
        out = n.real;
        return true;
    case NumberKind::OutOfRange:
        return s.dropped();
    case NumberKind::Invalid:
        break;
    }
    return s.failInvalid();
}

bool Reader::read(bool& out)
{
    auto& s = m_state;
    if (!s.is(od::json_type::boolean)) {
        return false;
    }
    if (auto e = s.current.get_bool().get(out)) {
        return s.fail(e);
    }
    return true;
}

bool Reader::readObject(void* target, MemberFn member)
{
    auto& s = m_state;
    if (!s.is(od::json_type::object)) {
        return false;
    }
    od::object object;
    if (auto e = s.current.get_object().get(object)) {
        return s.fail(e);
    }
    for (auto entry : object) {
        od::field field;
        if (auto e = std::move(entry).get(field)) {
            return s.fail(e);
        }
        std::string_view key;
        if (!s.plainKey(field, key)) {
            return false;
        }
        s.current = field.value();
        s.enter(PathSegment { key });
        if (!member(*this, key, target)) {
            s.validate(s.current);
        }
        s.leave();
        if (s.failed) {
            return false;
        }
    }
    return !s.failed;
}

bool Reader::readArray(void* target, ElementFn element)
{
    auto& s = m_state;
    if (!s.is(od::json_type::array)) {
        return false;
    }
    od::array array;
    if (auto e = s.current.get_array().get(array)) {
        return s.fail(e);
    }
    int64_t index = 0;
    for (auto entry : array) {
        od::value item;
        if (auto e = std::move(entry).get(item)) {
            return s.fail(e);
        }
        s.current = item;
        s.enter(PathSegment { {}, index++ });
        element(*this, target);
        s.leave();
        if (s.failed) {
            return false;
        }
    }
    return !s.failed;
}

bool Reader::decode(
    std::string_view text, void* target, void (*readTop)(Reader&, void*), DecodeReport& report, QString* error)
{
    ParserSlot& slot = parserSlot();
    State state(report, slot);
    const auto finish = [&](bool ok) {
        slot.releaseIfLarge();
        return ok;
    };
    const auto refuse = [&](const QString& why) {
        if (error) {
            *error = why;
        }
        return finish(false);
    };

    const simdjson::padded_string_view input = slot.pad(text);
    state.input = input.data();
    state.inputEnd = input.data() + input.size();
    od::document document;
    if (auto e = slot.parser->iterate(input).get(document)) {
        return refuse(QStringLiteral("Not valid JSON: ") + QString::fromUtf8(simdjson::error_message(e)));
    }
    state.document = &document;
    od::json_type type {};
    if (auto e = document.type().get(type)) {
        state.fail(e);
        return refuse(state.error);
    }
    if (type != od::json_type::object) {
        return refuse(QStringLiteral("The top level is ") + typeName(type) + QStringLiteral(", not an object"));
    }
    if (auto e = document.get_value().get(state.current)) {
        state.fail(e);
        return refuse(state.error);
    }
    Reader reader(state);
    readTop(reader, target);
    if (state.failed) {
        return refuse(state.error);
    }
    // Once the top-level object is read the document must be at its end.
    const char* rest = nullptr;
    if (!document.current_location().get(rest)) {
        return refuse(QStringLiteral("Not valid JSON: more text after the document"));
    }
    return finish(true);
}

void logDropped(const QString& source, const DecodeReport& report)
{
    if (report.dropped == 0) {
        return;
    }
    QString paths = report.paths.join(QStringLiteral(", "));
    if (report.dropped > report.paths.size()) {
        paths += QStringLiteral(", ...");
    }
    Log::warning(QStringLiteral("json"),
        (source.isEmpty() ? QStringLiteral("A document") : source) + QStringLiteral(": ignored ")
            + QString::number(report.dropped) + QStringLiteral(" member(s) of the wrong type: ") + paths);
}

QString kernelName()
{
    // The kernel inlined here, chosen by this file's compile flags; the parser library's own
    // builtin may differ.
#define LANTERN_KERNEL_NAME_OF(name) #name
#define LANTERN_KERNEL_NAME(name) LANTERN_KERNEL_NAME_OF(name)
    return QStringLiteral(LANTERN_KERNEL_NAME(SIMDJSON_BUILTIN_IMPLEMENTATION));
#undef LANTERN_KERNEL_NAME
#undef LANTERN_KERNEL_NAME_OF
}

} // namespace lantern::jsondecode
