#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class PrefStore;

/// One tickable place of a squad page: a survivor, lead or defender at one rarity, with its
/// owned toggle (when it has one) and its booked toggle. A toggle writes its preference key at
/// once, 1 when on and 0 when off.
class SquadSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Slots belong to their squad page")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(QString rarityName READ rarityName CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(bool hasOwned READ hasOwned CONSTANT)
    Q_PROPERTY(bool owned READ owned NOTIFY ownedChanged)
    Q_PROPERTY(bool booked READ booked NOTIFY bookedChanged)
public:
    struct Config {
        QString label;
        QString picture; // a picture source, "" for none
        QString rarityName;
        QColor background;
        QString ownedKey; // "" when the slot has no owned flag
        QString bookedKey;
    };

    SquadSlot(Config config, PrefStore& prefs, QObject* parent = nullptr);

    Q_INVOKABLE void setOwned(bool on);
    Q_INVOKABLE void setBooked(bool on);

    [[nodiscard]] QString label() const { return m_config.label; }
    [[nodiscard]] QString picture() const { return m_config.picture; }
    [[nodiscard]] QString rarityName() const { return m_config.rarityName; }
    [[nodiscard]] QColor background() const { return m_config.background; }
    [[nodiscard]] bool hasOwned() const { return !m_config.ownedKey.isEmpty(); }
    [[nodiscard]] bool owned() const { return m_owned; }
    [[nodiscard]] bool booked() const { return m_booked; }
    [[nodiscard]] const Config& config() const { return m_config; }

Q_SIGNALS:
    void ownedChanged();
    void bookedChanged();

private:
    Config m_config;
    PrefStore& m_prefs;
    bool m_owned = false;
    bool m_booked = false;
};

} // namespace lantern
