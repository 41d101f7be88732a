/*
 * Turns a rarity key into a display name by splitting at underscores and raising first letters;
 * letters after the first keep their case.
 */
#include "app/widgets/ColorEntryName.h"

#include <QStringList>

namespace lantern {
namespace {

    QString capitalised(const QString& word)
    {
        // front() needs a character, so an empty word comes back as it is.
        return word.isEmpty() ? word : word.front().toUpper() + word.mid(1);
    }

} // namespace

QString GetNiceName(const QString& rarityName)
{
    if (rarityName == QLatin1String("dc")) {
        return QStringLiteral("DC");
    }
    if (rarityName.contains(QLatin1Char('_'))) {
        // Doubled or trailing underscores leave no empty words behind.
        const QStringList words = QString(rarityName)
                                      .replace(QLatin1Char('_'), QLatin1Char(' '))
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Further words are dropped: "a_b_c" reads "A B". A key of underscores alone ends as an
        // empty string.
        if (words.size() >= 2) {
            return capitalised(words[0]) + QLatin1Char(' ') + capitalised(words[1]);
        }
        return words.isEmpty() ? QString() : capitalised(words[0]);
    }
    return capitalised(rarityName);
}

} // namespace lantern
