#include "app/MenuModel.h"

#include "platform/FileStore.h"

namespace lantern {

void MenuModel::add(Entry entry)
{
    // An entry without its own picture shows the shipped menu picture named after its key.
    if (entry.icon.isEmpty() && isPlainFileName(entry.key)) {
        const QString shipped = QStringLiteral("Images/Menu/%1.png").arg(entry.key);
        if (FileStore::resourceExists(shipped)) {
            entry.icon = QStringLiteral("qrc:/") + shipped;
        }
    }
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size()));
    m_entries.push_back(std::move(entry));
    endInsertRows();
    Q_EMIT countChanged();
}

void MenuModel::activate(int index)
{
    if (index >= 0 && index < int(m_entries.size()) && m_entries[size_t(index)].action) {
        m_entries[size_t(index)].action();
    }
}

bool MenuModel::activateKey(const QString& key)
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key == key) {
            activate(int(i));
            return true;
        }
    }
    return false;
}

int MenuModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant MenuModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_entries.size())) {
        return {};
    }
    const Entry& e = m_entries[size_t(index.row())];
    switch (role) {
    case KeyRole: return e.key;
    case TitleRole: return e.title;
    case SubtitleRole: return e.subtitle;
    case IconRole: return e.icon;
    default: return {};
    }
}

QHash<int, QByteArray> MenuModel::roleNames() const
{
    return {{KeyRole, "key"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}, {IconRole, "icon"}};
}

} // namespace lantern
