#pragma once

#include "pve/collection/SquadSlot.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class ColorResolveScript;
class PrefStore;
struct DefenderGroup;
struct MythicLeadGroup;

/// One panel of the owned-squad screen: a title, a picture and its slots. The four kinds are
/// made by `MyMythicSurvivorScript`, `MyLeadSurvivorsScript`, `MySurvivorsScript` and
/// `MyDefenderScript` below; `ownedChanged(i, on)` and `bookChanged(i, on)` are what toggle i
/// calls.
class SquadPanelScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Panels belong to the owned-squad screen")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QQmlListProperty<lantern::SquadSlot> places READ placesProperty CONSTANT)
public:
    SquadPanelScript(QString title, QString picture, QColor background, QObject* parent = nullptr);

    void addSlot(SquadSlot::Config config, PrefStore& prefs);

    Q_INVOKABLE void ownedChanged(int i, bool on);
    Q_INVOKABLE void bookChanged(int i, bool on);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString picture() const { return m_picture; }
    [[nodiscard]] QColor background() const { return m_background; }
    [[nodiscard]] SquadSlot* slotAt(int i) const { return static_cast<SquadSlot*>(m_slots.value(i)); }
    [[nodiscard]] int slotCount() const { return int(m_slots.size()); }
    [[nodiscard]] QQmlListProperty<SquadSlot> placesProperty();

private:
    QString m_title;
    QString m_picture;
    QColor m_background;
    QList<QObject*> m_slots;
};

/// What every squad panel's builder needs.
struct SquadPanelContext {
    PrefStore& prefs;
    const ColorResolveScript& colors;
};

/// A job's mythic leads: "Unique " + job, one slot per lead with its personality picture.
struct MyMythicSurvivorScript {
    static SquadPanelScript* init(const MythicLeadGroup& group, const SquadPanelContext& c, QObject* parent);
};
/// A job's lead survivors: "Lead " + job, four slots Uncommon to Legendary ("Rare Doctor").
struct MyLeadSurvivorsScript {
    static SquadPanelScript* init(const MythicLeadGroup& group, const QString& singleName, const QString& img,
        const SquadPanelContext& c, QObject* parent);
    /// "Marksman" for "Marksmen", otherwise the job without its last letter.
    [[nodiscard]] static QString singularOf(const QString& category);
};
/// The survivors of one rarity: a booked toggle per personality.
struct MySurvivorsScript {
    static constexpr int kPersonalities = 8;
    static SquadPanelScript* init(int rarity, const SquadPanelContext& c, QObject* parent);
};
/// A defender kind: one slot per rarity it exists in.
struct MyDefenderScript {
    static SquadPanelScript* init(const DefenderGroup& group, const SquadPanelContext& c, QObject* parent);
    /// The panel's height in layout units: 110 plus 120 per rarity.
    [[nodiscard]] static int panelHeight(const DefenderGroup& group);
};

} // namespace lantern
