#pragma once

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

class Panel;

/// The panels that can be opened, with the view that shows each and what opening it means for
/// its feature (a list fills itself, a feed refreshes). Drives --list-panels and --open.
class PanelRegistry : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell keeps the registry")
public:
    struct Entry {
        QString name; // the name players and --open use, such as "missions"
        QUrl view; // the QML file of the panel
        Panel* panel = nullptr;
        QObject* controller = nullptr;
        std::function<void()> open;
    };
    enum Role { NameRole = Qt::UserRole + 1, ViewRole, PanelRole, ControllerRole, PropertiesRole };

    using QAbstractListModel::QAbstractListModel;

    /// The address of the view `name` (a file qml/<name>.qml) of the QML module `uri`:
    /// view("Lantern.Missions", "MissionsPanel") is "qrc:/Lantern/Missions/qml/MissionsPanel.qml".
    [[nodiscard]] static QUrl view(const QString& uri, const QString& name);

    void add(Entry entry);
    [[nodiscard]] QStringList names() const;
    /// Opens a panel by name; false for an unknown name.
    Q_INVOKABLE bool openByName(const QString& name);
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    /// What a view is created with: its panel as `panelState` and, when it has one, its
    /// controller as `controller` (each view declares them as required properties).
    [[nodiscard]] static QVariantMap properties(const Entry& entry);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Entry> m_entries;
};

} // namespace lantern
