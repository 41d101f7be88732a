#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// Records are plain structs mapped onto JSON members by name with one line each:
//   LANTERN_JSON(Record, field1, field2, ...)
// Absent members keep the record's initial values, unknown members are ignored, and a member of
// the wrong type makes the whole decode fail. All decoding goes through `decodeJson`, so the
// engine underneath can change without touching a record.
#define LANTERN_JSON(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

namespace nlohmann {
template <>
struct adl_serializer<QString> {
    static void to_json(json& j, const QString& value) { j = value.toStdString(); }
    static void from_json(const json& j, QString& value)
    {
        // A null text reads as empty, like an absent one.
        value = j.is_null() ? QString() : QString::fromStdString(j.get<std::string>());
    }
};
} // namespace nlohmann

namespace lantern {

/// Decodes `text` as a T. On failure returns nothing and puts the parser's message in `error`.
template <class T>
[[nodiscard]] std::optional<T> decodeJson(const QByteArray& text, QString* error = nullptr)
{
    try {
        const auto j = nlohmann::json::parse(text.constBegin(), text.constEnd());
        return j.get<T>();
    } catch (const nlohmann::json::exception& e) {
        if (error) {
            *error = QString::fromUtf8(e.what());
        }
        return std::nullopt;
    }
}

/// Encodes a record as compact JSON text. A text that is not valid UTF-8 (a lone half of a
/// surrogate pair, say) is written with replacement characters instead of failing the encode.
template <class T>
[[nodiscard]] QByteArray encodeJson(const T& value)
{
    return QByteArray::fromStdString(
        nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

/// The versioned data-file document: "version" with either "data" (a list) or "singleData" (one
/// record).
template <class T>
struct DataHolder {
    qint32 version = 0;
    std::vector<T> data;
    T singleData{};
    bool hasData = false;

    [[nodiscard]] bool isList() const { return hasData; }
};

template <class T>
void from_json(const nlohmann::json& j, DataHolder<T>& holder)
{
    holder.version = j.value("version", qint32(0));
    if (j.contains("data")) {
        holder.hasData = true;
        holder.data = j.at("data").template get<std::vector<T>>();
    }
    if (j.contains("singleData")) {
        holder.singleData = j.at("singleData").template get<T>();
    }
}

template <class T>
void to_json(nlohmann::json& j, const DataHolder<T>& holder)
{
    j = nlohmann::json{{"version", holder.version}};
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
    [[nodiscard]] static std::optional<std::vector<T>> getJsonArray(const QByteArray& json, QString* error = nullptr)
    {
        struct Wrapper {
            std::vector<T> array;
        };
        try {
            const auto j = nlohmann::json::parse(wrapArray(json).toStdString());
            Wrapper w;
            if (j.contains("array")) {
                w.array = j.at("array").template get<std::vector<T>>();
            }
            return w.array;
        } catch (const nlohmann::json::exception& e) {
            if (error) {
                *error = QString::fromUtf8(e.what());
            }
            return std::nullopt;
        }
    }

    template <class T>
    [[nodiscard]] static std::optional<std::vector<T>> getJsonList(const QByteArray& json, QString* error = nullptr)
    {
        return getJsonArray<T>(json, error);
    }
};

} // namespace lantern
