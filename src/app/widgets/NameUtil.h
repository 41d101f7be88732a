#pragma once

#include <QString>

namespace lantern {

/// Names turned into keys and picture names.
class NameUtil {
public:
    /// Without apostrophes, blanks as "_", in lower case: "Jonesy's Pack" gives "jonesys_pack".
    [[nodiscard]] static QString MakeSafeName(const QString& name);
};

} // namespace lantern
