/*
 * Shortens error texts by stripping them in a fixed order, then cutting what is left to length,
 * and words the count labels of lists.
 */
#include "app/StatusFormat.h"

#include <QRegularExpression>

namespace lantern {

QString StatusFormat::shortErrorText(const QString& full)
{
    QString text = full.trimmed();
    static const QRegularExpression prefix(QStringLiteral("^(ERROR|Error|error):\\s*"));
    text.remove(prefix);
    // What follows the bar is the answer's body: part of the full text only.
    const qsizetype bar = text.indexOf(QLatin1String(" |"));
    if (bar >= 0) {
        text.truncate(bar);
    }
    // The network layer's "Error transferring <address> - server replied: Not Found".
    static const QRegularExpression replied(QStringLiteral("server replied:\\s*(.*)$"));
    const auto match = replied.match(text);
    if (match.hasMatch()) {
        // "Error transferring ... - server replied: Not Found" becomes "Server replied: Not
        // Found"; everything before the reason is dropped.
        const QString reason = match.captured(1).trimmed();
        text = reason.isEmpty() ? QStringLiteral("The server refused the request")
                                : QStringLiteral("Server replied: ") + reason;
    }
    static const QRegularExpression address(QStringLiteral("\\b[a-zA-Z][a-zA-Z0-9+.-]*://\\S+"));
    text.remove(address);
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    text.replace(spaces, QStringLiteral(" "));
    // A leading full stop goes, but a trailing one stays as the end of a sentence.
    static const QRegularExpression edges(QStringLiteral("^[\\s:;,.-]+|[\\s:;,-]+$"));
    text.remove(edges);
    if (text.isEmpty()) {
        return QStringLiteral("Something went wrong");
    }
    if (text.size() > kShortErrorLength) {
        // The search runs backwards from index 80, so a space right there keeps 80 full
        // characters.
        qsizetype cut = text.lastIndexOf(QLatin1Char(' '), kShortErrorLength);
        // Without a space at index 40 or later, which includes the -1 of no space at all, the text
        // is cut hard at 80. The ellipsis comes on top.
        if (cut < kShortErrorLength / 2) {
            cut = kShortErrorLength;
        }
        text = text.left(cut).trimmed() + QStringLiteral("…");
    }
    return text;
}

QString StatusFormat::countLabelText(const QString& title, int count, bool loading)
{
    return title + (loading ? QStringLiteral(" (loading)") : QStringLiteral(" (%1)").arg(count));
}

} // namespace lantern
