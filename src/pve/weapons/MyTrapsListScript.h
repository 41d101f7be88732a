#pragma once

#include "pve/weapons/MyTrapScript.h"
#include "pve/weapons/Records.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class Device;
class Panel;
class PrefStore;
class RarityPalette;

/// The owned-trap list: one row per trap and rarity with its owned and booked ticks. It shows
/// every trap of the type picker's kind, or a list handed in by the collection-book summary
/// (without booked rows, narrowed to one rarity), after which the next opening shows the full
/// list again.
class MyTrapsListScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QString title READ title NOTIFY rowsChanged)
    Q_PROPERTY(QQmlListProperty<lantern::MyTrapScript> rows READ rowsList NOTIFY rowsChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY rowsChanged)
    Q_PROPERTY(bool pickerVisible READ pickerVisible NOTIFY rowsChanged)
    Q_PROPERTY(QStringList typeOptions READ typeOptions CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY rowsChanged)
    /// Where the scrolling rows start below the header, in layout units.
    Q_PROPERTY(int scrollTop READ scrollTop NOTIFY rowsChanged)
public:
    static constexpr double kRowHeight = 180;
    static constexpr int kScrollTopWithPicker = 217;
    static constexpr int kScrollTopWithoutPicker = 132;
    static constexpr const char* kTitle = "My Traps";
    static constexpr const char* kNothingToShow = "Nothing to show";

    MyTrapsListScript(
        PrefStore& prefs, const RarityPalette& palette, Device& device, Panel* panel, QObject* parent = nullptr);

    /// The data store's hand-over of "traps": kept; the full list is rebuilt at the next opening.
    void initList(std::vector<TrapInformation> traps);
    /// The menu button: builds the full list when needed, then opens it.
    Q_INVOKABLE void loadAndShow();
    /// The type picker moved to entry `entry` (0 all, 1 wall, 2 ceiling, 3 floor).
    Q_INVOKABLE void typeChanged(int entry);
    /// Shows `traps` under `titleStr`, leaving out booked rows and, when `rarityFilter` ≥ 0,
    /// every other rarity; an empty list only says "Nothing to show".
    void initWithSubList(const std::vector<const TrapInformation*>& traps, const QString& titleStr, int rarityFilter);
    void initWithSubList(const std::vector<TrapInformation>& traps, const QString& titleStr, int rarityFilter);
    /// Reads every row's ticks again.
    void refreshFlags();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QList<MyTrapScript*> rows() const { return m_rows; }
    [[nodiscard]] QQmlListProperty<MyTrapScript> rowsList() { return { this, &m_rows }; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] bool pickerVisible() const { return m_pickerVisible; }
    [[nodiscard]] QStringList typeOptions() const;
    [[nodiscard]] int typeIndex() const { return m_typeIndex; }
    [[nodiscard]] int scrollTop() const { return m_pickerVisible ? kScrollTopWithPicker : kScrollTopWithoutPicker; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    /// Traps that added a separator but no row (all their rows were left out).
    [[nodiscard]] int emptyTraps() const { return m_emptyTraps; }

Q_SIGNALS:
    void rowsChanged();
    void scrollToTop();

private:
    void load();
    void generateSubPrefabs(const std::vector<const TrapInformation*>& traps, bool excludeBooked, int rarityFilter);

    PrefStore& m_prefs;
    const RarityPalette& m_palette;
    Device& m_device;
    QPointer<Panel> m_panel;
    std::vector<TrapInformation> m_traps;
    QString m_title;
    QList<MyTrapScript*> m_rows;
    double m_contentHeight = 0;
    bool m_pickerVisible = true;
    int m_typeIndex = 0;
    int m_emptyTraps = 0;
    bool m_loaded = false;
};

} // namespace lantern
