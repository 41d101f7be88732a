/*
 * Folds spellings into one key: "Rough Ore" and "rough ore" both give "rough_ore".
 */
#include "app/widgets/NameUtil.h"

namespace lantern {

QString NameUtil::MakeSafeName(const QString& name)
{
    QString safe = name;
    safe.remove(QLatin1Char('\''));
    safe.replace(QLatin1Char(' '), QLatin1Char('_'));
    return safe.toLower();
}

} // namespace lantern
