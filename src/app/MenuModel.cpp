/*
 * Holds every added entry and exposes those currently shown as the rows of a list. m_rows maps a
 * row to its entry, and rowCount(), data() and the activation methods all read through it. Only
 * refresh() recomputes that map, so a changed shown test has no effect until it runs, while a
 * badge is asked afresh on each read.
 */
#include "app/MenuModel.h"

#include "platform/FileStore.h"

namespace lantern {

void MenuModel::add(Entry entry, State state)
{
    // An entry without its own picture shows the shipped menu picture named after its key.
    if (entry.icon.isEmpty() && isPlainFileName(entry.key)) {
        // A key of "missions" looks for Images/Menu/missions.png; if that resource does not exist
        // the icon stays empty.
        const QString shipped = QStringLiteral("Images/Menu/%1.png").arg(entry.key);
        if (FileStore::resourceExists(shipped)) {
            entry.icon = QStringLiteral("qrc:/") + shipped;
        }
    }
    // Both vectors must grow together before refresh(), because entry i is matched with state i.
    m_entries.push_back(std::move(entry));
    m_states.push_back(std::move(state));
    refresh();
}

std::vector<size_t> MenuModel::shownRows() const
{
    std::vector<size_t> rows;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_states[i].shown || m_states[i].shown()) {
            rows.push_back(i);
        }
    }
    return rows;
}

void MenuModel::refresh()
{
    std::vector<size_t> rows = shownRows();
    // With three entries and the middle one hidden the rows are {0, 2}, so row 1 stands for entry
    // 2.
    if (rows != m_rows) {
        // Entries come and go rarely and the menu is short: the grid is simply rebuilt.
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    // The rows are the same but a badge may differ, so only that role is announced. An empty list
    // has no last row to name.
    if (!m_rows.empty()) {
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), { BadgeRole });
    }
}

QStringList MenuModel::shownKeys() const
{
    QStringList keys;
    for (size_t row : m_rows) {
        keys << m_entries[row].key;
    }
    return keys;
}

void MenuModel::activate(int index)
{
    if (index >= 0 && index < int(m_rows.size()) && m_entries[m_rows[size_t(index)]].action) {
        m_entries[m_rows[size_t(index)]].action();
    }
}

// Finds shown entries only. True means the key was found, even if its entry has no action to run.
bool MenuModel::activateKey(const QString& key)
{
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_entries[m_rows[row]].key == key) {
            activate(int(row));
            return true;
        }
    }
    return false;
}

int MenuModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MenuModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size())) {
        return {};
    }
    const size_t at = m_rows[size_t(index.row())];
    const Entry& e = m_entries[at];
    switch (role) {
    case KeyRole:
        return e.key;
    case TitleRole:
        return e.title;
    case SubtitleRole:
        return e.subtitle;
    case IconRole:
        return e.icon;
    case BadgeRole:
        // The test is checked first because calling an empty std::function throws.
        return bool(m_states[at].badge) && m_states[at].badge();
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuModel::roleNames() const
{
    return { { KeyRole, "key" }, { TitleRole, "title" }, { SubtitleRole, "subtitle" }, { IconRole, "icon" },
        { BadgeRole, "badge" } };
}

} // namespace lantern
