/*
 * Filters a list of candidates by typed text and keeps one row object per result line. Typing,
 * picking and clearing all drop the old rows first and use fit to recompute the height and signal
 * the view. m_results, m_resultRows and the layout children describe the same rows, so they are
 * filled and emptied together.
 */
#include "app/widgets/AutoCompleteScript.h"

#include "app/widgets/AutoCompleteInterface.h"
#include "app/widgets/AutoCompletePrefabScript.h"
#include "platform/Log.h"

namespace lantern {
namespace {

    // The first letters of a candidate's words: "ar" for "Assault Rifle".
    QString initials(const QString& lowerCandidate)
    {
        QString out;
        // Doubled spaces must leave no empty words, as front() needs at least one character.
        for (const QString& word : lowerCandidate.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            out += word.front();
        }
        return out;
    }

} // namespace

void AutoCompleteScript::SetItems(const QStringList& items, AutoCompleteInterface* aci, const QString& ac_id)
{
    m_items = items;
    // Kept as a plain pointer: the owner must outlive the box's use of it, or be null.
    m_aci = aci;
    m_acId = ac_id;
}

void AutoCompleteScript::OnInputValueChanged(const QString& newText)
{
    m_text = newText;
    removeRows();
    const QString needle = newText.toLower();
    QStringList matches;
    for (const QString& item : std::as_const(m_items)) {
        const QString lower = item.toLower();
        // Empty text is contained in everything, so it matches the whole list. The initials match
        // from their start: "burst assault rifle" gives "bar", found by "ba" but not by "ar".
        if (lower.contains(needle) || initials(lower).startsWith(needle)) {
            matches << item;
        }
    }
    Log::debug(QStringLiteral("widgets"), QStringLiteral("Results: ") + QString::number(matches.size()));
    if (matches.size() > kMaxResults) {
        addRow(QStringLiteral("Too many results (") + QString::number(matches.size()) + QStringLiteral(")"), false);
    } else if (matches.isEmpty()) {
        addRow(QStringLiteral("No matches"), false);
    } else {
        for (const QString& match : std::as_const(matches)) {
            addRow(match, true);
        }
    }
    fit();
}

void AutoCompleteScript::ItemSelected(const QString& name)
{
    // The name may refer to the tapped row's own text; removeRows only defers the deletion, so it
    // stays valid to the end of this call.
    removeRows();
    m_text = name;
    Q_EMIT textChanged();
    fit();
    if (m_aci) {
        m_aci->ItemSelected(name, m_acId);
    }
}

void AutoCompleteScript::ClearResults()
{
    removeRows();
    fit();
}

QStringList AutoCompleteScript::resultTexts() const
{
    QStringList out;
    for (QObject* row : m_results) {
        out << static_cast<AutoCompletePrefabScript*>(row)->text();
    }
    return out;
}

void AutoCompleteScript::removeRows()
{
    // A row may be the one whose tap is being handled; it goes once the tap has returned.
    for (QObject* row : std::as_const(m_results)) {
        row->deleteLater();
    }
    m_results.clear();
    m_resultRows.clear();
    m_resultsArea.children.clear();
}

void AutoCompleteScript::addRow(const QString& text, bool candidate)
{
    auto* row = new AutoCompletePrefabScript(this);
    row->init(text, candidate ? this : nullptr);
    m_results.append(row);
    m_resultRows.append(row);
    m_resultsArea.children.push_back({ kRowHeight, true });
}

QQmlListProperty<AutoCompletePrefabScript> AutoCompleteScript::resultRows()
{
    return { this, &m_resultRows };
}

void AutoCompleteScript::fit()
{
    SizeHelper::AdjustHeight(m_resultsArea);
    Q_EMIT resultsChanged();
}

} // namespace lantern
