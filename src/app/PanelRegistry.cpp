/*
 * Keeps the registered panels in the order they were added and serves them both as a list model
 * and by name. The rows and openByName() read the same vector, and properties() bundles what a
 * view needs at creation.
 */
#include "app/PanelRegistry.h"

#include "app/Panel.h"

namespace lantern {

QUrl PanelRegistry::view(const QString& uri, const QString& name)
{
    QString folder = uri;
    folder.replace(QLatin1Char('.'), QLatin1Char('/'));
    return QUrl(QStringLiteral("qrc:/") + folder + QStringLiteral("/qml/") + name + QStringLiteral(".qml"));
}

void PanelRegistry::add(Entry entry)
{
    // The model must announce the row before the vector grows. With two entries present the new
    // one becomes row 2.
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size()));
    m_entries.push_back(std::move(entry));
    endInsertRows();
}

QStringList PanelRegistry::names() const
{
    QStringList out;
    for (const auto& e : m_entries) {
        out << e.name;
    }
    return out;
}

bool PanelRegistry::openByName(const QString& name)
{
    for (const auto& e : m_entries) {
        // add() does not reject a repeated name; the first entry that matches wins.
        if (e.name == name) {
            // An entry's own open function replaces the plain panel opening, so it has to open the
            // panel itself. A known name returns true even if the entry has neither.
            if (e.open) {
                e.open();
            } else if (e.panel) {
                e.panel->open();
            }
            return true;
        }
    }
    return false;
}

QVariantMap PanelRegistry::properties(const Entry& entry)
{
    QVariantMap out { { QStringLiteral("panelState"), QVariant::fromValue(entry.panel) } };
    // The key is left out rather than set to null, so a view without a controller is not handed a
    // property for one.
    if (entry.controller) {
        out.insert(QStringLiteral("controller"), QVariant::fromValue(entry.controller));
    }
    return out;
}

int PanelRegistry::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PanelRegistry::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_entries.size())) {
        return {};
    }
    const Entry& e = m_entries[size_t(index.row())];
    switch (role) {
    case NameRole:
        return e.name;
    case ViewRole:
        return e.view;
    case PanelRole:
        return QVariant::fromValue(e.panel);
    case ControllerRole:
        return QVariant::fromValue(e.controller);
    case PropertiesRole:
        return properties(e);
    default:
        return {};
    }
}

QHash<int, QByteArray> PanelRegistry::roleNames() const
{
    return { { NameRole, "name" }, { ViewRole, "view" }, { PanelRole, "panel" }, { ControllerRole, "controller" },
        { PropertiesRole, "properties" } };
}

} // namespace lantern
