#pragma once

#include <QString>

namespace lantern {

/// Longest file name the image and icon folders use; longer names keep a readable prefix and a
/// hash of the whole raw name.
inline constexpr int kMaxPictureFileName = 120;

/// Turns a raw file name taken from an address or a data set into one that is valid on Android,
/// iOS and desktop file systems and cannot leave its folder: letters, digits, ".", "-" and "_"
/// stay as they are; every other byte of its UTF-8 form (and "%" itself) becomes "%XX"; a name of
/// dots only is escaped whole, as are a trailing dot and the first letter of a device name such
/// as "CON" or "nul.png"; the empty name becomes "%". Distinct raw names give distinct
/// results (the escape can be undone); a result past `kMaxPictureFileName` characters becomes a
/// prefix, "%h" and a hash of the raw name, a form the escape alone never produces.
[[nodiscard]] QString safePictureFileName(const QString& raw);

/// The raw cache file name of a picture address: everything after its last "/" (query text
/// included), or, on the shop's image host, the second-to-last segment, "_" and the last one.
[[nodiscard]] QString rawCacheFileName(const QString& url, const QString& shopImageHost);

} // namespace lantern
