#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The adaptive canvas of every view. Views lay out in layout units; one unit is `unit`
/// device-independent pixels (dp), chosen so that the window's short side is 1080 units on a phone
/// in portrait and landscape alike. A tablet does not magnify the phone layout: the unit stops
/// growing and the canvas gets wider, which `columns` turns into more columns of cards. The type
/// scale and the touch size are given in units too, never below their phone minimums in dp, and
/// the text sizes follow the platform's font scale.
class LayoutMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell keeps the layout metrics")
    Q_PROPERTY(double unit READ unit NOTIFY metricsChanged)
    Q_PROPERTY(double canvasWidth READ canvasWidth NOTIFY metricsChanged)
    Q_PROPERTY(double canvasHeight READ canvasHeight NOTIFY metricsChanged)
    Q_PROPERTY(bool landscape READ landscape NOTIFY metricsChanged)
    Q_PROPERTY(int columns READ columns NOTIFY metricsChanged)
    Q_PROPERTY(double readableWidth READ readableWidth NOTIFY metricsChanged)
    Q_PROPERTY(double fontScale READ fontScale NOTIFY metricsChanged)
    Q_PROPERTY(int fontCaption READ fontCaption NOTIFY metricsChanged)
    Q_PROPERTY(int fontBody READ fontBody NOTIFY metricsChanged)
    Q_PROPERTY(int fontTitle READ fontTitle NOTIFY metricsChanged)
    Q_PROPERTY(int fontHeadline READ fontHeadline NOTIFY metricsChanged)
    Q_PROPERTY(int touch READ touch NOTIFY metricsChanged)
    Q_PROPERTY(int margin READ margin CONSTANT)
    Q_PROPERTY(int gap READ gap CONSTANT)
    Q_PROPERTY(int headerHeight READ headerHeight NOTIFY metricsChanged)
    Q_PROPERTY(QString displayFamily READ displayFamily CONSTANT)
public:
    /// Layout units across the short side of a phone.
    static constexpr double kShortSideUnits = 1080;
    /// The largest unit in dp: past a short side of 540 dp (a tablet) the canvas widens instead.
    static constexpr double kMaxUnit = 0.5;
    /// The narrowest column that holds a card; a canvas with room for two gets two.
    static constexpr double kColumnUnits = 900;
    static constexpr int kMaxColumns = 3;
    /// The widest text column: longer lines are hard to read.
    static constexpr double kReadableUnits = 1600;

    /// Sizes at the 1080-unit canvas and their floors in dp (sp for text, before the font scale).
    static constexpr double kCaptionUnits = 36, kCaptionDp = 12;
    static constexpr double kBodyUnits = 42, kBodyDp = 14;
    static constexpr double kTitleUnits = 56, kTitleDp = 18;
    static constexpr double kHeadlineUnits = 96, kHeadlineDp = 28;
    static constexpr double kTouchUnits = 144, kTouchDp = 48;
    static constexpr int kMargin = 36;
    static constexpr int kGap = 16;

    /// The platform's font scale is kept within these bounds so a stray setting cannot break the
    /// layout.
    static constexpr double kMinFontScale = 0.75;
    static constexpr double kMaxFontScale = 2.0;

    explicit LayoutMetrics(double fontScale = 1.0, QString displayFamily = {}, QObject* parent = nullptr);

    /// The window's size in dp; the views report it whenever it changes.
    Q_INVOKABLE void setWindowSize(double width, double height);
    void setFontScale(double scale);
    /// A font scale from its setting's text: a number, or 1 when the text is none.
    [[nodiscard]] static double parseFontScale(const QString& text);

    [[nodiscard]] QSizeF windowSize() const { return m_window; }
    [[nodiscard]] double unit() const { return m_unit; }
    [[nodiscard]] double canvasWidth() const { return m_window.width() / m_unit; }
    [[nodiscard]] double canvasHeight() const { return m_window.height() / m_unit; }
    [[nodiscard]] bool landscape() const { return m_window.width() > m_window.height(); }
    [[nodiscard]] int columns() const;
    [[nodiscard]] double readableWidth() const;
    [[nodiscard]] double fontScale() const { return m_fontScale; }
    [[nodiscard]] int fontCaption() const { return textSize(kCaptionUnits, kCaptionDp); }
    [[nodiscard]] int fontBody() const { return textSize(kBodyUnits, kBodyDp); }
    [[nodiscard]] int fontTitle() const { return textSize(kTitleUnits, kTitleDp); }
    [[nodiscard]] int fontHeadline() const { return textSize(kHeadlineUnits, kHeadlineDp); }
    [[nodiscard]] int touch() const;
    [[nodiscard]] int margin() const { return kMargin; }
    [[nodiscard]] int gap() const { return kGap; }
    [[nodiscard]] int headerHeight() const;
    [[nodiscard]] QString displayFamily() const { return m_displayFamily; }
    /// The faces the views draw text with at the current sizes: the display face (bold) and the
    /// default face (plain and bold) at each size of the type scale.
    [[nodiscard]] QList<QFont> typeScaleFonts() const;

    /// `units` in dp at the current unit.
    [[nodiscard]] double toDp(double units) const { return units * m_unit; }

Q_SIGNALS:
    void metricsChanged();

private:
    [[nodiscard]] int textSize(double units, double floorDp) const;
    [[nodiscard]] int atLeastDp(double units, double floorDp) const;

    QSizeF m_window { 450, 800 };
    double m_unit = 450 / kShortSideUnits;
    double m_fontScale = 1.0;
    QString m_displayFamily;
};

} // namespace lantern
