#pragma once

#include <QString>
#include <vector>

namespace lantern {

/// The vertical layout settings of a scrolling content: its margins and the gap between children.
struct VerticalLayout {
    double topMargin = 0;
    double bottomMargin = 0;
    double spacing = 0;
};

/// One child view of a content as far as its height is concerned.
struct ChildView {
    double height = 0;
    bool visible = true;
};

/// A scrolling content: its layout settings, its children in order and its own size.
struct ContentBox {
    VerticalLayout layout;
    std::vector<ChildView> children;
    double width = 0;
    double height = 0;
};

/// The height arithmetic that fits a scrolling content to its rows, so lists of fixed-height rows
/// know their content height without waiting for a layout pass.
class SizeHelper {
public:
    /// Margins + spacing for every child (visible or not) + the heights of the visible children.
    /// The content's height becomes that total (its width stays); returns the total.
    static double AdjustHeight(ContentBox& content);
    /// The total of `AdjustHeight` without changing the content.
    [[nodiscard]] static double measureHeight(const ContentBox& content);

    /// childHeight × childCount + margins + spacing × childCount + endPadding.
    [[nodiscard]] static double CalculateHeight(
        double childHeight, int childCount, const VerticalLayout& contentGroup, double endPadding);
    [[nodiscard]] static double CalculateHeight(
        const ChildView& child, int childCount, const ContentBox& content, double endPadding)
    {
        return CalculateHeight(child.height, childCount, content.layout, endPadding);
    }

    /// A row height for a text by its visible length (tags and the blanks between two adjacent
    /// tags do not count): 200 below 50 characters, 300 below 150, 400 below 200, else 500.
    [[nodiscard]] static int MeasureText(const QString& text);
    /// The text with the markup removed as `MeasureText` counts it.
    [[nodiscard]] static QString stripMarkup(const QString& text);
};

} // namespace lantern
