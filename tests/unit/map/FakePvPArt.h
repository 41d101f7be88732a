#pragma once

#include "pvp/map/PvPArt.h"

#include <QSet>
#include <QStringList>

namespace lantern::test {

/// Pictures named after what they stand for ("shared:chest", "weapon:pvp-smg"), with a set of
/// names that count as unknown, and a record of the icons warmed.
class FakePvPArt final : public PvPArt {
public:
    QStringList warmed;
    QSet<QString> unknownNames;
    int weaponLookups = 0;

    QString sharedIcon(const QString& name) override { return QStringLiteral("shared:") + name; }
    void warmSharedIcon(const QString& name) override { warmed << name; }
    QString brWeapon(const QString& name) override
    {
        ++weaponLookups;
        return unknownNames.contains(name) ? unknown() : QStringLiteral("weapon:") + name;
    }
    QString brItem(const QString& name) override
    {
        return unknownNames.contains(name) ? unknown() : QStringLiteral("item:") + name;
    }
    QString rarityCard(const QString& rarity) override { return QStringLiteral("card:") + rarity; }
    QString unknown() override { return QStringLiteral("unknown"); }
    QString shipped(const QString& path) override { return QStringLiteral("qrc:/") + path + QStringLiteral(".png"); }
    QColor rarityColor(const QString& rarity) override
    {
        return rarity == QLatin1String("epic") ? QColor(Qt::magenta) : QColor(Qt::gray);
    }
};

} // namespace lantern::test
