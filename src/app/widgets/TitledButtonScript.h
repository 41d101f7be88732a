#pragma once

#include <QObject>
#include <QPointer>

namespace lantern {

class TitledTextListScript;

/// One row of a titled-text list: the entry's title; a tap opens the entry's detail page.
class TitledButtonScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)
public:
    using QObject::QObject;

    /// Shows `text` and remembers the row's position `i` in `list`.
    void init(const QString& text, int i, TitledTextListScript* list);
    Q_INVOKABLE void clicked();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] int index() const { return m_index; }

private:
    QString m_title;
    int m_index = 0;
    QPointer<TitledTextListScript> m_list;
};

} // namespace lantern
