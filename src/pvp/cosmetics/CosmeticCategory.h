#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lantern {

/// One button of the cosmetics menu: a category's title and symbol; a tap shows the category.
class CosmeticCategory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The catalogue makes its categories")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString glyph READ glyph CONSTANT)
public:
    CosmeticCategory(QString title, QString glyph, std::function<void()> show, QObject* parent = nullptr);

    Q_INVOKABLE void open();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString glyph() const { return m_glyph; }

private:
    QString m_title;
    QString m_glyph;
    std::function<void()> m_show;
};

} // namespace lantern
