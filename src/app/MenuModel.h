#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

/// The entries of one mode menu. A feature adds its entry when it is wired, so the menu lists
/// exactly what is built.
class MenuModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The mode menu holds its entries")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    struct Entry {
        QString key;
        QString title;
        QString subtitle;
        QString icon;
        std::function<void()> action;
    };
    enum Role { KeyRole = Qt::UserRole + 1, TitleRole, SubtitleRole, IconRole };

    using QAbstractListModel::QAbstractListModel;

    void add(Entry entry);
    [[nodiscard]] int count() const { return int(m_entries.size()); }
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }

    Q_INVOKABLE void activate(int index);
    Q_INVOKABLE bool activateKey(const QString& key);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<Entry> m_entries;
};

} // namespace lantern
