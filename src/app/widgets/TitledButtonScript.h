#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class TitledTextListScript;

/// One row of a titled-text list: the entry's title; a tap opens the entry's detail page.
class TitledButtonScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list makes its rows")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
public:
    /// The row's height in layout units.
    static constexpr double kRowHeight = 150;

    using QObject::QObject;

    /// Shows `text` and remembers the row's position `i` in `list`.
    void init(const QString& text, int i, TitledTextListScript* list);
    Q_INVOKABLE void clicked();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] double rowHeight() const { return kRowHeight; }

private:
    QString m_title;
    int m_index = 0;
    QPointer<TitledTextListScript> m_list;
};

} // namespace lantern
