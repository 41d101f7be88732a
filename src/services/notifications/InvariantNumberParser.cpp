/*
 * Reads numbers character by character, so the result does not depend on a locale. Both parsers
 * trim the text, take off a sign, and move a cursor over digits, commas and a decimal point while
 * collecting plain ASCII. Text is accepted only if the cursor reaches its end. parseInt32 adds up
 * the digits itself, while parseSingle hands the cleaned string to std::from_chars.
 */
#include "services/notifications/InvariantNumberParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace lantern {
namespace {

    const QString kNotANumber = QStringLiteral("The text \"%1\" is not a number.");
    const QString kOutOfRange = QStringLiteral("The number \"%1\" is too large or too small.");
    const QString kNotWhole = QStringLiteral("The number \"%1\" is not a whole number.");

    // Returning nullopt lets both parsers report and leave in one statement, whatever their result
    // type. The message quotes the text as the caller gave it, before trimming.
    std::nullopt_t failWith(QString* error, const QString& message, const QString& text)
    {
        if (error) {
            *error = message.arg(text);
        }
        return std::nullopt;
    }

    bool isDigit(QChar c)
    {
        // Only ASCII digits count. QChar::isDigit also accepts digits of other scripts, which
        // would be mangled by the cast to char in the readers below.
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }

    /// The digits of a number with its group separators removed: digits and commas, a comma only
    /// after a digit. Moves `at` past what it read.
    bool readGroupedDigits(const QString& s, qsizetype& at, std::string& out)
    {
        // The start is remembered so that a leading comma is refused: ",5" reads nothing. After
        // the first digit the spacing of commas is not checked, so "1,000" and "10,00" both give
        // "1000".
        const qsizetype start = at;
        while (at < s.size() && (isDigit(s[at]) || (s[at] == QLatin1Char(',') && at > start))) {
            if (s[at] != QLatin1Char(',')) {
                out += char(s[at].unicode());
            }
            ++at;
        }
        return at > start;
    }

    // Returns nothing; callers see whether digits were read from the growth of `out`.
    void readDigits(const QString& s, qsizetype& at, std::string& out)
    {
        while (at < s.size() && isDigit(s[at])) {
            out += char(s[at].unicode());
            ++at;
        }
    }

} // namespace

std::optional<qint32> InvariantNumberParser::parseInt32(const QString& text, QString* error)
{
    const QString s = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < s.size() && (s[at] == QLatin1Char('+') || s[at] == QLatin1Char('-'))) {
        negative = s[at] == QLatin1Char('-');
        ++at;
    }
    std::string whole;
    readGroupedDigits(s, at, whole);
    std::string fraction;
    if (at < s.size() && s[at] == QLatin1Char('.')) {
        ++at;
        readDigits(s, at, fraction);
    }
    // One side of the point is enough: "5." gives 5 and ".0" gives 0, but "." alone fails. A space
    // after the sign also stops the cursor early, so "- 5" fails here.
    if (at != s.size() || (whole.empty() && fraction.empty())) {
        return failWith(error, kNotANumber, text);
    }
    // "3.00" passes because its fraction is all zeros; "3.50" is refused and not rounded.
    if (fraction.find_first_not_of('0') != std::string::npos) {
        return failWith(error, kNotWhole, text);
    }
    qint64 value = 0;
    for (const char digit : whole) {
        value = value * 10 + (digit - '0');
        // The limit is one above the maximum, 2147483648, because the sign is not applied yet and
        // -2147483648 is valid. Checking at each digit keeps the 64-bit value from overflowing on
        // long input; the check after the loop refuses the positive case.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1) {
            return failWith(error, kOutOfRange, text);
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min()) {
        return failWith(error, kOutOfRange, text);
    }
    return qint32(value);
}

std::optional<float> InvariantNumberParser::parseSingle(const QString& text, QString* error)
{
    QString s = text.trimmed();
    bool negative = false;
    // Just one form of sign is taken off: parentheses, then a trailing sign, then a leading one.
    // "(2)" gives -2, while "-3-" keeps its first minus and fails for lack of digits.
    if (s.size() > 2 && s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    } else if (!s.isEmpty() && (s.endsWith(QLatin1Char('-')) || s.endsWith(QLatin1Char('+')))) {
        negative = s.endsWith(QLatin1Char('-'));
        s.chop(1);
        s = s.trimmed();
    } else if (!s.isEmpty() && (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')))) {
        negative = s.startsWith(QLatin1Char('-'));
        s = s.mid(1).trimmed();
    }
    qsizetype at = 0;
    std::string number;
    const bool hasWhole = readGroupedDigits(s, at, number);
    bool hasFraction = false;
    if (at < s.size() && s[at] == QLatin1Char('.')) {
        ++at;
        number += '.';
        const auto before = number.size();
        readDigits(s, at, number);
        // The point is already in the string, so the length after it shows whether any fraction
        // digits followed.
        hasFraction = number.size() > before;
    }
    if (!hasWhole && !hasFraction) {
        return failWith(error, kNotANumber, text);
    }
    if (at < s.size() && (s[at] == QLatin1Char('e') || s[at] == QLatin1Char('E'))) {
        ++at;
        number += 'e';
        if (at < s.size() && (s[at] == QLatin1Char('+') || s[at] == QLatin1Char('-'))) {
            number += char(s[at].unicode());
            ++at;
        }
        const auto before = number.size();
        readDigits(s, at, number);
        // An exponent without digits, as in "2e" or "2e+", is an error and is not read as 2.
        if (number.size() == before) {
            return failWith(error, kNotANumber, text);
        }
    }
    if (at != s.size()) {
        return failWith(error, kNotANumber, text);
    }
    float value = 0;
    // from_chars accepts neither a leading plus nor group commas, which is why both were removed;
    // "1,000.25" arrives as "1000.25". The sign is applied at the end.
    const auto [end, result] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result == std::errc::result_out_of_range || !std::isfinite(value)) {
        return failWith(error, kOutOfRange, text);
    }
    if (result != std::errc() || end != number.data() + number.size()) {
        return failWith(error, kNotANumber, text);
    }
    return negative ? -value : value;
}

} // namespace lantern
