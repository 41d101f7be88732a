#pragma once

#include "pve/heroes/HeroNavigator.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QRandomGenerator;

namespace lantern {

/// A class card of the class list: the class name with the portrait of one of its heroes,
/// picked at random each time the card is built, and buttons for the class's hero perks, its
/// heroes, its description and its class perks and abilities.
class HeroInfoPanelScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The class list makes its cards")
    Q_PROPERTY(QString name READ name NOTIFY cardChanged)
    Q_PROPERTY(QString portrait READ portrait NOTIFY cardChanged)
public:
    HeroInfoPanelScript(HeroBrowserContext& context, QRandomGenerator& random, QObject* parent = nullptr);

    void init(RecordPtr<HeroClassV2> heroClassV2);

    Q_INVOKABLE void showPerks();
    Q_INVOKABLE void showHeroes();
    Q_INVOKABLE void showInfo();
    Q_INVOKABLE void showClassPerks();
    /// A perk card of this class's perk list was tapped: the class's heroes with that perk.
    void loadSubClassesWithPerk(const HeroPerkV2& heroPerk);

    [[nodiscard]] const RecordPtr<HeroClassV2>& heroClassV2() const { return m_class; }
    [[nodiscard]] QString name() const { return m_class ? m_class->name : QString(); }
    [[nodiscard]] QString portrait() const { return m_portrait; }

Q_SIGNALS:
    void cardChanged();

private:
    HeroBrowserContext& m_ctx;
    QRandomGenerator& m_random;
    RecordPtr<HeroClassV2> m_class;
    QString m_portrait;
};

} // namespace lantern
