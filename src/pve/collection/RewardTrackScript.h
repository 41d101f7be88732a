#pragma once

#include "pve/collection/RewardRowScript.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

class ColorResolveScript;
class Panel;

/// A read-only reward track shown 50 rows at a time: a page picker chooses the block of 50
/// levels or days. The rows are made on the first opening and refilled on every page change;
/// later openings keep the page last shown.
class RewardTrackScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the collection book's wiring")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QQmlListProperty<lantern::RewardRowScript> rows READ rowsProperty NOTIFY rowsChanged)
    Q_PROPERTY(QStringList pageNames READ pageNames CONSTANT)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY pageChanged)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY entriesChanged)
public:
    static constexpr int kRowsPerPage = 50;

    /// One level or day of the track.
    struct Entry {
        QString reward;
        QString rewardType;
    };
    /// What tells the two tracks apart.
    struct Kind {
        QString title;
        QString numberWord; // "Level", "Day"
        int pages = 0;
        std::function<int(const QString&)> rarity; // RewardTrackRules::kPurple for none
        std::function<QString(const QString&)> icon;
    };

    RewardTrackScript(Kind kind, ColorResolveScript& colors, Panel* panel, QObject* parent = nullptr);

    /// The track's entries in level or day order (entry k is number k + 1).
    void setEntries(std::vector<Entry> entries);

    /// Opens the track; the first opening makes the 50 rows and fills them with the first page.
    Q_INVOKABLE void initAndShow();
    /// Shows page `index` (0 = numbers 1 to 50); an index outside the track's pages does nothing.
    Q_INVOKABLE void dropDownChanged(int index);

    [[nodiscard]] QString title() const { return m_kind.title; }
    [[nodiscard]] QStringList pageNames() const;
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] int shownCount() const;
    [[nodiscard]] int entryCount() const { return int(m_entries.size()); }
    [[nodiscard]] const QList<QObject*>& rows() const { return m_rows; }
    [[nodiscard]] QQmlListProperty<RewardRowScript> rowsProperty();

Q_SIGNALS:
    void rowsChanged();
    void pageChanged();
    void entriesChanged();
    /// The view scrolls back to the top after a page change.
    void scrollToTop();

private:
    void createList();
    void fill();

    Kind m_kind;
    ColorResolveScript& m_colors;
    QPointer<Panel> m_panel;
    std::vector<Entry> m_entries;
    QList<QObject*> m_rows;
    int m_page = 0;
};

} // namespace lantern
