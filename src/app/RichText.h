#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lantern {

/// Turns the system's inline text tags ("<color=#fae469>", "<#14c1fa>", "<size=-10>",
/// "<size=60%>", "<font=\"...\">", "<b>", "<s>", "<br>") into the HTML subset that Qt's rich
/// text items render. Texts keep their tags everywhere else; only views convert them. Views
/// reach it as the QML singleton `RichText`.
class RichText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// It holds nothing, so each engine has its own, owned by the engine.
    static RichText* create(QQmlEngine* engine, QJSEngine* js) { return new RichText; }

    /// The display font that the "<font=...>" tag names map to.
    static constexpr const char* kDisplayFamily = "DejaVu Sans Condensed";

    /// The font sizes a size tag can ask for, in pixels; anything outside is clamped into it and a
    /// size that is no number at all reads as the default.
    static constexpr double kMinPx = 1.0;
    static constexpr double kMaxPx = 400.0;
    static constexpr double kDefaultPx = 40.0;
    [[nodiscard]] static double clampPx(double px);

    /// `basePx` is the size that relative size tags are measured from.
    [[nodiscard]] static QString toHtml(const QString& text, double basePx = 40.0);
    /// The text with every tag removed (for measuring and plain labels).
    [[nodiscard]] static QString toPlain(const QString& text);

    Q_INVOKABLE QString html(const QString& text, double basePx = 40.0) const { return toHtml(text, basePx); }
    Q_INVOKABLE QString plain(const QString& text) const { return toPlain(text); }
};

} // namespace lantern
