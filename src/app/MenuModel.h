#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

/// The entries of one mode menu. A feature adds its entry when it is wired, so the menu lists
/// exactly what is built. An entry may be shown only while its feature has something to open, and
/// may carry a "new" badge; the feature calls `refresh` when either may have changed.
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
    /// What may change about an entry while the app runs; an empty test counts as shown, no badge.
    struct State {
        std::function<bool()> shown;
        std::function<bool()> badge;
    };
    enum Role { KeyRole = Qt::UserRole + 1, TitleRole, SubtitleRole, IconRole, BadgeRole };

    using QAbstractListModel::QAbstractListModel;

    void add(Entry entry, State state = {});
    /// Asks every entry again whether it is shown and badged.
    void refresh();
    /// The entries shown, which are the rows.
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    /// Every entry added, shown or not.
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    /// The keys of the entries shown, in order.
    [[nodiscard]] QStringList shownKeys() const;

    Q_INVOKABLE void activate(int index);
    Q_INVOKABLE bool activateKey(const QString& key);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    [[nodiscard]] std::vector<size_t> shownRows() const;

    std::vector<Entry> m_entries;
    std::vector<State> m_states;
    /// The entry behind each row.
    std::vector<size_t> m_rows;
};

} // namespace lantern
