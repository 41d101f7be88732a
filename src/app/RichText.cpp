/*
 * Converts the inline tags in one left-to-right scan: the text between two tags is escaped, and
 * each tag is rewritten as a simple element or a span, or escaped as text when it is not
 * recognised. Nothing tracks which tags are open, so closing tags come out in the order the text
 * has them. Sizes pass through clampPx twice, first the base and then each computed size. Plain
 * text takes a separate route that strips tags without interpreting them.
 */
#include "app/RichText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace lantern {
namespace {

    // An ampersand that already starts an entity is escaped as well, so such text shows exactly as
    // written. Newlines become breaks because HTML would fold them into spaces.
    QString escapeText(QStringView text)
    {
        QString out;
        out.reserve(text.size());
        for (const QChar c : text) {
            if (c == QLatin1Char('&'))
                out += QLatin1String("&amp;");
            else if (c == QLatin1Char('<'))
                out += QLatin1String("&lt;");
            else if (c == QLatin1Char('>'))
                out += QLatin1String("&gt;");
            else if (c == QLatin1Char('\n'))
                out += QLatin1String("<br>");
            else
                out += c;
        }
        return out;
    }

    // Checks the shape only: 3, 6 or 8 hex digits after a hash, or 3 to 20 letters, so an unknown
    // colour name passes. Quotes and semicolons fail, which keeps a value from ending the style
    // attribute it is put into.
    bool isColour(const QString& value)
    {
        static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
        static const QRegularExpression name(QStringLiteral("^[a-zA-Z]{3,20}$"));
        return hex.match(value).hasMatch() || name.match(value).hasMatch();
    }

    // #RRGGBBAA is the tag form; CSS in Qt's rich text reads #AARRGGBB, so move the alpha.
    QString cssColour(const QString& value)
    {
        // Nine characters means the hash and eight digits: #11223344 becomes #44112233. Shorter
        // forms have no alpha and pass unchanged.
        if (value.startsWith(QLatin1Char('#')) && value.size() == 9) {
            return QLatin1Char('#') + value.mid(7, 2) + value.mid(1, 6);
        }
        return value;
    }

} // namespace

double RichText::clampPx(double px)
{
    // Sizes come from texts that servers send: a huge or non-finite one would overflow the
    // rounding below and ask the text layout for an absurd font.
    if (!std::isfinite(px)) {
        // Infinity ends here too, so it gives 40 and not the 400 maximum.
        return kDefaultPx;
    }
    return std::clamp(px, kMinPx, kMaxPx);
}

QString RichText::toHtml(const QString& text, double basePx)
{
    basePx = clampPx(basePx);
    // A body cannot contain angle brackets, so a lone "<" stays in the running text and is escaped
    // there.
    static const QRegularExpression tag(QStringLiteral("<(/?)([^<>]*)>"));
    QString out;
    qsizetype last = 0;
    auto it = tag.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += escapeText(QStringView(text).mid(last, m.capturedStart() - last));
        last = m.capturedEnd();
        const bool closing = !m.captured(1).isEmpty();
        const QString body = m.captured(2).trimmed();
        // The lower-case copy picks the branch; values are cut from body and keep their case.
        const QString lower = body.toLower();
        if (closing) {
            if (lower == QLatin1String("b") || lower == QLatin1String("s") || lower == QLatin1String("i")) {
                out += QStringLiteral("</%1>").arg(lower);
            } else if (lower == QLatin1String("color") || lower == QLatin1String("size")
                || lower == QLatin1String("font") || lower.isEmpty()) {
                // Colour, size and font all open as spans, so one closing form serves them and the
                // empty closing tag.
                out += QLatin1String("</span>");
            } else {
                out += escapeText(m.captured(0));
            }
            continue;
        }
        if (lower == QLatin1String("b") || lower == QLatin1String("s") || lower == QLatin1String("i")) {
            out += QStringLiteral("<%1>").arg(lower);
        } else if (lower == QLatin1String("br")) {
            out += QLatin1String("<br>");
        } else if (lower.startsWith(QLatin1String("color="))) {
            const QString colour = body.mid(6).remove(QLatin1Char('"'));
            // A rejected colour still opens a bare span, so that its closing tag has a partner.
            out += isColour(colour) ? QStringLiteral("<span style=\"color:%1\">").arg(cssColour(colour))
                                    : QStringLiteral("<span>");
        } else if (body.startsWith(QLatin1Char('#')) && isColour(body)) {
            out += QStringLiteral("<span style=\"color:%1\">").arg(cssColour(body));
        } else if (lower.startsWith(QLatin1String("size="))) {
            const QString value = body.mid(5).remove(QLatin1Char('"'));
            // A value that does not parse leaves the base size in place.
            double px = basePx;
            bool ok = false;
            if (value.endsWith(QLatin1Char('%'))) {
                const double pct = value.chopped(1).toDouble(&ok);
                // With a base of 40, 60% gives 24.
                if (ok) px = basePx * pct / 100.0;
            } else if (value.startsWith(QLatin1Char('+')) || value.startsWith(QLatin1Char('-'))) {
                const double delta = value.toDouble(&ok);
                // The sign is parsed with the number: -10 on a base of 40 gives 30.
                if (ok) px = basePx + delta;
            } else {
                const double absolute = value.toDouble(&ok);
                if (ok) px = absolute;
            }
            // Clamped again because a relative size can leave the range: -50 on a base of 40 is
            // -10, which becomes 1.
            out += QStringLiteral("<span style=\"font-size:%1px\">").arg(qRound(clampPx(px)));
        } else if (lower.startsWith(QLatin1String("font="))) {
            // The font name in the tag is ignored.
            out += QStringLiteral("<span style=\"font-family:'%1'\">").arg(QLatin1String(kDisplayFamily));
        } else {
            // Not one of our tags: show it as text.
            out += escapeText(m.captured(0));
        }
    }
    // The tail after the last tag, or the whole text if there was none.
    out += escapeText(QStringView(text).mid(last));
    return out;
}

QString RichText::toPlain(const QString& text)
{
    // Removes unknown tags too, which toHtml would show as text.
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QString copy = text;
    return copy.remove(tag);
}

} // namespace lantern
