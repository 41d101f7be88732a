#include "data/DataSetCodec.h"

namespace lantern {

DataSetCodec DataSetCodec::unclaimed(Shape shape)
{
    return { shape, typeid(void),
        [shape](const QByteArray& text, QString* error, const QString& source) -> std::optional<DecodedSet> {
            // The version follows the one decoding policy (a value that is not a 32-bit integer
            // counts as absent); the shape is checked on the parsed tree.
            jsondecode::DecodeReport dropped;
            const auto doc = decodeJson<jsondecode::VersionOnly>(text, error, source, &dropped);
            if (!doc) {
                return std::nullopt;
            }
            jsondecode::logDropped(source, dropped);
            if (shape == Shape::List) {
                const auto j = nlohmann::json::parse(text.constBegin(), text.constEnd(), nullptr, false);
                if (j.is_object() && j.contains("data") && !j.at("data").is_array()) {
                    if (error) {
                        *error = QStringLiteral("type must be array, but is ")
                            + QString::fromUtf8(j.at("data").type_name());
                    }
                    return std::nullopt;
                }
            }
            DecodedSet set;
            set.version = doc->usable ? doc->version : 0;
            return set;
        },
        [] { return std::shared_ptr<const void>(); } };
}

} // namespace lantern
