#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// One row of a reward track: the reward's text, its category (collection book only), its level
/// or day, the background colour and the picture chosen from the text. Hidden when its page
/// runs past the end of the list.
class RewardRowScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their reward track")
    Q_PROPERTY(QString reward READ reward NOTIFY changed)
    Q_PROPERTY(QString rewardType READ rewardType NOTIFY changed)
    Q_PROPERTY(QString numberText READ numberText NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QString rarityName READ rarityName NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
public:
    struct Look {
        QString reward;
        QString rewardType;
        QString numberText; // "Level 12", "Day 3"
        QColor background;
        QString rarityName; // "" for the track's own colour
        QString icon; // a picture source, "" for none
    };

    using QObject::QObject;

    /// Shows `look`; `hide` leaves the row out of its page.
    void show(Look look);
    void hide();

    [[nodiscard]] QString reward() const { return m_look.reward; }
    [[nodiscard]] QString rewardType() const { return m_look.rewardType; }
    [[nodiscard]] QString numberText() const { return m_look.numberText; }
    [[nodiscard]] QColor background() const { return m_look.background; }
    [[nodiscard]] QString rarityName() const { return m_look.rarityName; }
    [[nodiscard]] QString icon() const { return m_look.icon; }
    [[nodiscard]] bool shown() const { return m_shown; }

Q_SIGNALS:
    void changed();

private:
    Look m_look;
    bool m_shown = false;
};

} // namespace lantern
