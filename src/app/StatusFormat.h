#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lantern {

/// The wording of the status component's states: the short form of an error text (the full
/// text stays one tap away) and the count of a list that is still loading. Views reach it as the
/// QML singleton `StatusFormat`.
class StatusFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// It holds nothing, so each engine has its own, owned by the engine.
    static StatusFormat* create(QQmlEngine*, QJSEngine*) { return new StatusFormat; }

    /// Short errors are cut at a word boundary after this many characters.
    static constexpr int kShortErrorLength = 80;

    /// "ERROR: Connection refused | <body>" reads "Connection refused": without the status prefix,
    /// the answer's body, addresses (which carry the request's tick) and toolkit wording.
    [[nodiscard]] static QString shortErrorText(const QString& full);
    /// "Alerts (3)", or "Alerts (loading)" while the list is being fetched.
    [[nodiscard]] static QString countLabelText(const QString& title, int count, bool loading);

    Q_INVOKABLE QString shortError(const QString& full) const { return shortErrorText(full); }
    Q_INVOKABLE QString countLabel(const QString& title, int count, bool loading) const
    {
        return countLabelText(title, count, loading);
    }
};

} // namespace lantern
