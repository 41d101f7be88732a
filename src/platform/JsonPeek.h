#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <optional>

namespace lantern {

/// What a quick look at one top-level member of a JSON document found.
struct JsonIntPeek {
    enum class Outcome {
        /// The member is there and holds a whole number within 32 bits.
        Found,
        /// The document is an object without the member.
        Absent,
        /// Anything else: not an object, the member not a plain 32-bit integer, an escaped key,
        /// or text the look cannot follow. Only a full decode can tell.
        Unknown,
    };
    Outcome outcome = Outcome::Unknown;
    qint32 value = 0;
};

/// Reads one integer member of a document's top-level object without decoding the rest, so the
/// version of a large data file can be compared before deciding whether to decode it. Nested
/// members of the same name are skipped; when the name repeats at the top level the last one
/// counts, as in a full decode. Values are skipped by their brackets and strings only: a
/// document whose other members are broken can still give its version here, and fails later in
/// the decode.
[[nodiscard]] JsonIntPeek peekTopLevelInt(const QByteArray& json, QLatin1StringView member);

} // namespace lantern
