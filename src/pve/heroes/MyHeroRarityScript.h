#pragma once

#include "pve/heroes/HeroRepo.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class HeroTicks;
class HeroVisuals;

/// An owned-hero row: one hero at one rarity on the rarity's colour, with an owned toggle and a
/// booked toggle (none for a unique hero). A toggle writes its tick at once.
class MyHeroRarityScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An owned-hero list makes its rows")
    Q_PROPERTY(QString title READ title NOTIFY rowChanged)
    Q_PROPERTY(QString name READ name NOTIFY rowChanged)
    Q_PROPERTY(QColor color READ color NOTIFY rowChanged)
    Q_PROPERTY(int rarity READ rarity NOTIFY rowChanged)
    Q_PROPERTY(QString rarityName READ rarityName NOTIFY rowChanged)
    Q_PROPERTY(bool owned READ owned NOTIFY ticksChanged)
    Q_PROPERTY(bool booked READ booked NOTIFY ticksChanged)
    Q_PROPERTY(bool bookedVisible READ bookedVisible NOTIFY rowChanged)
public:
    static constexpr double kRowHeight = 185;

    MyHeroRarityScript(HeroTicks& ticks, const HeroVisuals& visuals, QObject* parent = nullptr);

    void init(RecordPtr<HeroV2> subClass, int rarity);
    Q_INVOKABLE void ownedToggled(bool value);
    Q_INVOKABLE void bookedToggled(bool value);

    /// The hero's name, and below it, in smaller black type, where it comes from.
    [[nodiscard]] static QString titleFor(const HeroV2& hero);

    [[nodiscard]] const RecordPtr<HeroV2>& subClass() const { return m_hero; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString name() const { return m_hero ? m_hero->name : QString(); }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] int rarity() const { return m_rarity; }
    [[nodiscard]] QString rarityName() const { return m_rarityName; }
    [[nodiscard]] bool owned() const { return m_owned; }
    [[nodiscard]] bool booked() const { return m_booked; }
    [[nodiscard]] bool bookedVisible() const { return m_hero && !m_hero->unique; }

Q_SIGNALS:
    void rowChanged();
    void ticksChanged();

private:
    void readTicks();

    HeroTicks& m_ticks;
    const HeroVisuals& m_visuals;
    RecordPtr<HeroV2> m_hero;
    int m_rarity = 0;
    QString m_title;
    QColor m_color;
    QString m_rarityName;
    bool m_owned = false;
    bool m_booked = false;
};

} // namespace lantern
