#pragma once

#include "platform/Json.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace lantern {

/// One copy of a data set as the data store read it: its version and what its consumers receive.
struct DecodedSet {
    qint32 version = 0;
    std::shared_ptr<const void> payload;
};

/// How the text of a data set becomes the payload its consumers receive. The data store's typed
/// registrations make one where the record type is known (`DataSetCodec::list<STWWeapon>()`), so
/// the store itself names no feature's records; a set that nobody has claimed is only checked.
struct DataSetCodec {
    /// Where the records sit: the "data" list or the "singleData" record of a versioned document,
    /// a bare top-level array, or a whole versioned document (the cosmetics sets).
    enum class Shape { List, Single, Array, Document };

    Shape shape = Shape::List;
    /// The payload type: std::vector<T> for lists and arrays, T for single records and documents.
    std::type_index payload = typeid(void);
    /// Reads one copy; nothing, with the reason, when it does not decode. `source` names the copy
    /// in the log line about members dropped for their type.
    std::function<std::optional<DecodedSet>(const QByteArray& text, QString* error, const QString& source)> decode;
    /// What a set whose shipped copy is unusable hands over: an empty list or a default record.
    std::function<std::shared_ptr<const void>()> empty;

    /// A versioned list: consumers receive the "data" member as std::vector<T>.
    template <class T> [[nodiscard]] static DataSetCodec list()
    {
        return make<DataHolder<T>, std::vector<T>>(
            Shape::List, [](DataHolder<T>&& doc) { return std::move(doc.data); });
    }
    /// A versioned single record: consumers receive the "singleData" member as T.
    template <class T> [[nodiscard]] static DataSetCodec single()
    {
        return make<DataHolder<T>, T>(Shape::Single, [](DataHolder<T>&& doc) { return std::move(doc.singleData); });
    }
    /// A whole versioned document `Doc` with its own top-level "version".
    template <class Doc> [[nodiscard]] static DataSetCodec document()
    {
        return make<Doc, Doc>(Shape::Document, [](Doc&& doc) { return std::move(doc); });
    }
    /// A shipped top-level array, read through the array wrapper; it carries no version.
    template <class T> [[nodiscard]] static DataSetCodec array()
    {
        return { Shape::Array, typeid(std::vector<T>),
            [](const QByteArray& text, QString* error, const QString& source) -> std::optional<DecodedSet> {
                auto list = JSONUtil::getJsonArray<T>(text, error, source);
                if (!list) {
                    return std::nullopt;
                }
                return DecodedSet { 0, std::make_shared<const std::vector<T>>(std::move(*list)) };
            },
            [] { return std::make_shared<const std::vector<T>>(); } };
    }

    /// The check for a versioned set that no typed registration has claimed yet: the text is a
    /// JSON object with a numeric "version" and, for a list, a "data" array. It hands nothing over.
    [[nodiscard]] static DataSetCodec unclaimed(Shape shape);

private:
    template <class Doc, class Payload, class Take> static DataSetCodec make(Shape shape, Take take)
    {
        return { shape, typeid(Payload),
            [take](const QByteArray& text, QString* error, const QString& source) -> std::optional<DecodedSet> {
                std::optional<Doc> doc = decodeJson<Doc>(text, error, source);
                if (!doc) {
                    return std::nullopt;
                }
                const qint32 version = doc->version;
                return DecodedSet { version, std::make_shared<const Payload>(take(std::move(*doc))) };
            },
            [] { return std::make_shared<const Payload>(); } };
    }
};

} // namespace lantern
