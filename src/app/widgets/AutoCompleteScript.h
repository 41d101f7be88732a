#pragma once

#include "app/widgets/AutoCompletePrefabScript.h"
#include "app/widgets/SizeHelper.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class AutoCompleteInterface;

/// A text box that lists the candidates containing what was typed, or whose words begin with its
/// letters ("ar" finds "Assault Rifle"), case ignored. Each match is a
/// row that can be picked, at most 10 of them; more show "Too many results (n)", none "No matches".
/// Picking a row puts it into the box and tells the owner which box answered.
class AutoCompleteScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its owner makes the box")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QQmlListProperty<lantern::AutoCompletePrefabScript> results READ resultRows NOTIFY resultsChanged)
    Q_PROPERTY(double resultsHeight READ resultsHeight NOTIFY resultsChanged)
public:
    static constexpr int kMaxResults = 10;
    static constexpr double kRowHeight = 110;
    static constexpr VerticalLayout kLayout { 8, 8, 4 };

    using QObject::QObject;

    void SetItems(const QStringList& items, AutoCompleteInterface* aci, const QString& ac_id);
    /// The typed text changed: rebuilds the result rows.
    Q_INVOKABLE void OnInputValueChanged(const QString& newText);
    /// A result row was picked.
    Q_INVOKABLE void ItemSelected(const QString& name);
    Q_INVOKABLE void ClearResults();

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QList<QObject*> results() const { return m_results; }
    [[nodiscard]] QQmlListProperty<AutoCompletePrefabScript> resultRows();
    [[nodiscard]] int resultCount() const { return int(m_results.size()); }
    [[nodiscard]] double resultsHeight() const { return m_resultsArea.height; }
    /// The texts of the result rows, in order.
    [[nodiscard]] QStringList resultTexts() const;

Q_SIGNALS:
    void textChanged();
    void resultsChanged();

private:
    void removeRows();
    void addRow(const QString& text, bool candidate);
    void fit();

    QStringList m_items;
    AutoCompleteInterface* m_aci = nullptr;
    QString m_acId;
    QString m_text;
    QList<QObject*> m_results;
    QList<AutoCompletePrefabScript*> m_resultRows;
    ContentBox m_resultsArea { kLayout, {}, 0, 0 };
};

} // namespace lantern
