#pragma once

#include "platform/JsonReader.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

// Records are plain structs mapped onto JSON members by name with one line each:
//   LANTERN_JSON(Record, field1, field2, ...)
// The line generates the record's member table for the reader (`jsondecode::Reader`) and its encoding
// for writing. Absent members keep the record's initial values, unknown members are ignored,
// and a member of the wrong type or null keeps its initial value and is reported. All decoding
// goes through `decodeJson`.
#define LANTERN_JSON(Type, ...)                                                                                        \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t)                                  \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    [[maybe_unused]] inline bool lanternReadMember(::lantern::jsondecode::Reader& lantern_json_reader,                 \
        std::string_view lantern_json_key, Type& lantern_json_record)                                                  \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LANTERN_JSON_READ_MEMBER, __VA_ARGS__))                               \
        return false;                                                                                                  \
    }
#define LANTERN_JSON_READ_MEMBER(field)                                                                                \
    if (lantern_json_key == std::string_view(#field)) {                                                                \
        lantern_json_reader.read(lantern_json_record.field);                                                           \
        return true;                                                                                                   \
    }

namespace nlohmann {
template <> struct adl_serializer<QString> {
    static void to_json(json& j, const QString& value) { j = value.toStdString(); }
};
// A text member that may be absent: the reader leaves it without a value when the member is
// absent or null, so its owner can tell a missing member from an empty one.
template <> struct adl_serializer<std::optional<QString>> {
    static void to_json(json& j, const std::optional<QString>& value)
    {
        if (value) {
            j = value->toStdString();
        } else {
            j = nullptr;
        }
    }
};
} // namespace nlohmann

namespace lantern {

/// Decodes `text` (a JSON object) as a T. On failure (not JSON, or a top level that is not an
/// object) returns nothing and puts the reason in `error`. Members of the wrong type keep their
/// initial values; when there are any, one developer-log line names the first few, with
/// `source` saying which document it was. A caller that passes `report` receives them there
/// instead and decides itself what to log.
template <class T>
[[nodiscard]] std::optional<T> decodeJson(const QByteArray& text, QString* error = nullptr,
    const QString& source = QString(), jsondecode::DecodeReport* report = nullptr)
{
    std::optional<T> value(std::in_place);
    jsondecode::DecodeReport local;
    jsondecode::DecodeReport& issues = report ? *report : local;
    if (!jsondecode::Reader::decode(
            std::string_view(text.constData(), size_t(text.size())), &*value,
            [](jsondecode::Reader& reader, void* target) { reader.read(*static_cast<T*>(target)); }, issues, error)) {
        return std::nullopt;
    }
    if (!report) {
        jsondecode::logDropped(source, issues);
    }
    return value;
}

namespace jsondecode {
    /// A versioned document read for its "version" alone, noting whether it was there and usable.
    struct VersionOnly {
        qint32 version = 0;
        bool present = false;
        bool usable = false;

        friend bool lanternReadMember(Reader& reader, std::string_view key, VersionOnly& doc)
        {
            if (key != std::string_view("version")) {
                return false;
            }
            doc.present = true;
            doc.usable = reader.read(doc.version);
            return true;
        }
    };
} // namespace jsondecode

/// The version of a versioned document (a data file, a cosmetics file, the supporter roster):
/// `text` decodes as a JSON object whose "version" is present and a 32-bit integer. Otherwise
/// nothing, with the reason in `why`. A download that fails this must not replace a good copy.
[[nodiscard]] inline std::optional<qint32> documentVersion(const QByteArray& text, QString* why = nullptr)
{
    QString error;
    jsondecode::DecodeReport dropped;
    const auto doc = decodeJson<jsondecode::VersionOnly>(text, &error, QString(), &dropped);
    if (!doc || !doc->usable) {
        if (why) {
            *why = !doc        ? error
                : doc->present ? QStringLiteral("its \"version\" is not a 32-bit integer")
                               : QStringLiteral("it has no \"version\"");
        }
        return std::nullopt;
    }
    return doc->version;
}

/// Encodes a record as compact JSON text. A text that is not valid UTF-8 (a lone half of a
/// surrogate pair, say) is written with replacement characters instead of failing the encode.
template <class T> [[nodiscard]] QByteArray encodeJson(const T& value)
{
    return QByteArray::fromStdString(
        nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

/// The versioned data-file document: "version" with either "data" (a list) or "singleData" (one
/// record).
template <class T> struct DataHolder {
    qint32 version = 0;
    std::vector<T> data;
    T singleData {};
    bool hasData = false;

    [[nodiscard]] bool isList() const { return hasData; }
};

template <class T> bool lanternReadMember(jsondecode::Reader& reader, std::string_view key, DataHolder<T>& holder)
{
    if (key == std::string_view("version")) {
        reader.read(holder.version);
        return true;
    }
    if (key == std::string_view("data")) {
        // "data" of the wrong type counts as absent, like any other member.
        holder.hasData = reader.read(holder.data) || holder.hasData;
        return true;
    }
    if (key == std::string_view("singleData")) {
        reader.read(holder.singleData);
        return true;
    }
    return false;
}

template <class T> void to_json(nlohmann::json& j, const DataHolder<T>& holder)
{
    j = nlohmann::json { { "version", holder.version } };
    if (holder.hasData) {
        j["data"] = holder.data;
    } else {
        j["singleData"] = holder.singleData;
    }
}

/// Reads a top-level JSON array by wrapping it in an object with one member "array", exactly as
/// "{ \"array\": " + json + "}".
class JSONUtil {
public:
    [[nodiscard]] static QByteArray wrapArray(const QByteArray& json)
    {
        return QByteArrayLiteral("{ \"array\": ") + json + QByteArrayLiteral("}");
    }

    template <class T>
    [[nodiscard]] static std::optional<std::vector<T>> getJsonArray(const QByteArray& json, QString* error = nullptr,
        const QString& source = QString(), jsondecode::DecodeReport* report = nullptr)
    {
        auto wrapper = decodeJson<ArrayWrapper<T>>(wrapArray(json), error, source, report);
        if (!wrapper) {
            return std::nullopt;
        }
        if (!wrapper->isArray) {
            // The wrapper's member is the document's own top level: not an array fails the read.
            if (error) {
                *error = QStringLiteral("The top level is not an array");
            }
            return std::nullopt;
        }
        return std::move(wrapper->array);
    }

    template <class T>
    [[nodiscard]] static std::optional<std::vector<T>> getJsonList(
        const QByteArray& json, QString* error = nullptr, const QString& source = QString())
    {
        return getJsonArray<T>(json, error, source);
    }

private:
    template <class T> struct ArrayWrapper {
        std::vector<T> array;
        bool isArray = false;

        friend bool lanternReadMember(jsondecode::Reader& reader, std::string_view key, ArrayWrapper& wrapper)
        {
            if (key != std::string_view("array")) {
                return false;
            }
            wrapper.isArray = reader.read(wrapper.array);
            return true;
        }
    };
};

} // namespace lantern
