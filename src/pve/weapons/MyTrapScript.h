#pragma once

#include "pve/weapons/GearFlags.h"
#include "pve/weapons/Records.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class RarityPalette;

/// One trap-and-rarity row of the owned-trap list: the trap's title on the rarity's colour, with
/// its owned and booked ticks for that rarity.
class MyTrapScript : public lantern::GearFlags {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int rarity READ rarity CONSTANT)
    Q_PROPERTY(QString rarityName READ rarityName CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    /// The first row of its trap, so the view can set the traps apart.
    Q_PROPERTY(bool firstOfTrap READ firstOfTrap CONSTANT)
public:
    MyTrapScript(PrefStore& prefs, const RarityPalette& palette, QObject* parent = nullptr);

    void init(const TrapInformation& trap, int rarity, bool firstOfTrap);
    Q_INVOKABLE void ownedToggled(bool owned) { setOwned(owned); }
    Q_INVOKABLE void bookedToggled(bool booked) { setBooked(booked); }

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] int rarity() const { return m_rarity; }
    [[nodiscard]] QString rarityName() const { return m_rarityName; }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] bool firstOfTrap() const { return m_firstOfTrap; }

private:
    const RarityPalette& m_palette;
    QString m_title;
    int m_rarity = 0;
    QString m_rarityName;
    QColor m_color;
    bool m_firstOfTrap = false;
};

} // namespace lantern
