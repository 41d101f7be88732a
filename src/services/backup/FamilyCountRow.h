#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// One line of a view's table: a title and a summary of counts or changes, in words.
class FamilyCountRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The player-data panel makes the rows")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
public:
    FamilyCountRow(QString title, QString summary, QObject* parent)
        : QObject(parent)
        , m_title(std::move(title))
        , m_summary(std::move(summary))
    {
    }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString summary() const { return m_summary; }

private:
    QString m_title;
    QString m_summary;
};

} // namespace lantern
