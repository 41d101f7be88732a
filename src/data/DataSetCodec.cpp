#include "data/DataSetCodec.h"

namespace lantern {

DataSetCodec DataSetCodec::unclaimed(Shape shape)
{
    return { shape, typeid(void),
        [shape](const QByteArray& text, QString* error) -> std::optional<DecodedSet> {
            try {
                const auto j = nlohmann::json::parse(text.constBegin(), text.constEnd());
                DecodedSet set;
                set.version = j.value("version", qint32(0));
                if (shape == Shape::List && j.contains("data") && !j.at("data").is_array()) {
                    if (error) {
                        *error = QStringLiteral("type must be array, but is ")
                            + QString::fromUtf8(j.at("data").type_name());
                    }
                    return std::nullopt;
                }
                return set;
            } catch (const nlohmann::json::exception& e) {
                if (error) {
                    *error = QString::fromUtf8(e.what());
                }
                return std::nullopt;
            }
        },
        [] { return std::shared_ptr<const void>(); } };
}

} // namespace lantern
