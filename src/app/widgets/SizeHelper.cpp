/*
 * Adds up content heights from margins, spacing and row heights, and picks a row height from a
 * text's length once its tags are gone.
 */
#include "app/widgets/SizeHelper.h"

#include <QRegularExpression>

namespace lantern {

double SizeHelper::measureHeight(const ContentBox& content)
{
    // Spacing counts once per child, not once per gap: margins of 24 and 24, spacing 16 and three
    // visible rows of 150 give 48 + 48 + 450 = 546.
    double total = content.layout.topMargin + content.layout.bottomMargin
        + content.layout.spacing * double(content.children.size());
    for (const ChildView& child : content.children) {
        if (child.visible) {
            total += child.height;
        }
    }
    return total;
}

double SizeHelper::AdjustHeight(ContentBox& content)
{
    content.height = measureHeight(content);
    return content.height;
}

double SizeHelper::CalculateHeight(
    double childHeight, int childCount, const VerticalLayout& contentGroup, double endPadding)
{
    return childHeight * childCount + contentGroup.topMargin + contentGroup.bottomMargin
        + contentGroup.spacing * childCount + endPadding;
}

QString SizeHelper::stripMarkup(const QString& text)
{
    // Every tag, and the white space between two adjacent tags.
    static const QRegularExpression markup(QStringLiteral(R"(<[^>]+>\s+(?=<)|<[^>]+>)"));
    QString plain = text;
    // Blanks go only when a tag stands on both sides; a blank between a tag and a word stays and
    // counts towards the length.
    plain.remove(markup);
    return plain;
}

int SizeHelper::MeasureText(const QString& text)
{
    const qsizetype n = stripMarkup(text).size();
    if (n < 50) return 200;
    if (n < 150) return 300;
    if (n < 200) return 400;
    return 500;
}

} // namespace lantern
