/*
 * Keeps one integer bonus together with the text it was typed as, and loads it from the
 * preferences at construction. An edit enters through offenseChanged, which parses the text,
 * notifies listeners and then stores the number. The parser cleans up the sign first, splits the
 * rest into digits, fraction and exponent, and builds the value only when the result is a whole
 * number.
 */
#include "pve/weapons/OffenseBonus.h"

#include "platform/PrefStore.h"
#include "pve/weapons/WeaponStats.h"

#include <limits>

namespace lantern {
namespace {

    // Only ASCII digits count, because the parser subtracts '0' from the character code;
    // QChar::isDigit would also let in digits of other scripts.
    bool isDigit(QChar c)
    {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }

} // namespace

OffenseBonus::OffenseBonus(PrefStore& prefs, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_offense(prefs.getInt(QString::fromLatin1(kKey), 0))
{
    // Only the number is stored, so a field typed as "1,000" comes back as "1000" after a restart.
    m_text = QString::number(m_offense);
}

void OffenseBonus::offenseChanged(const QString& text)
{
    // The text stays as typed even when it parses to 0, so a half-finished entry such as "-" is
    // not overwritten while the player types.
    m_text = text;
    m_offense = parseOffense(text);
    // Directly connected slots run before the preference is written, so they should read offense()
    // and not the store.
    Q_EMIT changed();
    m_prefs.setInt(QString::fromLatin1(kKey), m_offense);
}

double OffenseBonus::factor() const
{
    return WeaponStats::damageFactor(m_offense);
}

int OffenseBonus::parseOffense(const QString& text)
{
    return parseInteger(text).value_or(0);
}

std::optional<int> OffenseBonus::parseInteger(const QString& input)
{
    QString s = input.trimmed();
    bool negative = false;
    // Only one sign form is taken off. "(5)" gives -5, while "(-5)" and "-5-" keep a stray sign
    // that makes the parse fail further down.
    if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    } else if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
    } else if (s.endsWith(QLatin1Char('-')) || s.endsWith(QLatin1Char('+'))) {
        negative = s.back() == QLatin1Char('-');
        s.chop(1);
    }

    // Integer digits with group separators after the first digit, then an optional fraction
    // that must be all zeros once the exponent has been applied.
    qsizetype i = 0;
    QString digits;
    // Commas are skipped without checking the group size, so "1,234" and "12,34" both read 1234.
    while (i < s.size() && (isDigit(s[i]) || (s[i] == QLatin1Char(',') && !digits.isEmpty()))) {
        if (s[i] != QLatin1Char(',')) {
            digits += s[i];
        }
        ++i;
    }
    QString fraction;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            fraction += s[i++];
        }
    }
    // One side of the point is enough: "5." and ".0" pass, "." and an empty text do not.
    if (digits.isEmpty() && fraction.isEmpty()) {
        return std::nullopt;
    }
    int exponent = 0;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
            expNegative = s[i++] == QLatin1Char('-');
        }
        const qsizetype start = i;
        while (i < s.size() && isDigit(s[i])) {
            // Anything beyond a few digits of exponent overflows or vanishes anyway.
            exponent = std::min(exponent * 10 + (s[i].unicode() - '0'), 1000);
            ++i;
        }
        // An "e" without digits after it, as in "1e", is rejected.
        if (i == start) {
            return std::nullopt;
        }
        exponent = expNegative ? -exponent : exponent;
    }
    if (i != s.size()) {
        return std::nullopt;
    }

    // Move the decimal point by the exponent, then the part behind it must be all zeros.
    QString all = digits + fraction;
    // `point` counts the characters of `all` that belong to the integer part. "1.50e2" gives "150"
    // with point 3, so 150; "1.5" gives "15" with point 1, and the 5 left behind it rejects the
    // text. The exponent's cap of 1000 also limits the zero padding below to 1000 characters.
    qsizetype point = digits.size() + exponent;
    if (point < 0) {
        all = QString(-point, QLatin1Char('0')) + all;
        point = 0;
    } else if (point > all.size()) {
        all += QString(point - all.size(), QLatin1Char('0'));
    }
    for (qsizetype k = point; k < all.size(); ++k) {
        if (all[k] != QLatin1Char('0')) {
            return std::nullopt;
        }
    }
    qint64 value = 0;
    // The negative range reaches one further, so -2147483648 parses and 2147483648 does not.
    // Testing after each digit keeps the 64-bit value from overflowing on a long input.
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    for (qsizetype k = 0; k < point; ++k) {
        value = value * 10 + (all[k].unicode() - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return int(negative ? -value : value);
}

} // namespace lantern
