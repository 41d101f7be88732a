#pragma once

#include "pve/heroes/CBStatusItemScript.h"
#include "pve/heroes/HeroRepo.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// A hero's status strip: one chip per rarity the hero exists in, in the hero's order, each
/// showing whether the player owns the hero at that rarity and has booked it. It reads the ticks
/// when it is loaded and again whenever a tick of its hero changes.
class CBStatusBarScript : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A hero row or the detail panel makes its strip")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { RarityRole = Qt::UserRole + 1, ColorRole, OwnedRole, BookedRole, LabelRole, InitialRole };

    CBStatusBarScript(const HeroTicks& ticks, const HeroVisuals& visuals, QObject* parent = nullptr);

    void loadValues(RecordPtr<HeroV2> hero);

    [[nodiscard]] int count() const { return int(m_chips.size()); }
    [[nodiscard]] const std::vector<CBStatusItemScript>& chips() const { return m_chips; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void reload();

    const HeroTicks& m_ticks;
    const HeroVisuals& m_visuals;
    RecordPtr<HeroV2> m_hero;
    std::vector<CBStatusItemScript> m_chips;
};

} // namespace lantern
