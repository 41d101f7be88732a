#pragma once

#include "pve/weapons/RarityBoxes.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>

namespace lantern {

class RarityPalette;

/// The upgrade calculator: the experience an item of the selected rarity needs to go from the
/// current level to the target level, and what recycling it at the current level gives back.
class UpgradeCalcScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QVariantList rarityBoxes READ rarityBoxes NOTIFY changed)
    Q_PROPERTY(int rarityIndex READ rarityIndex NOTIFY changed)
    Q_PROPERTY(QString currentLevel READ currentLevel NOTIFY changed)
    Q_PROPERTY(QString targetLevel READ targetLevel NOTIFY changed)
    Q_PROPERTY(QString infoText READ infoText NOTIFY changed)
public:
    /// The experience factor per rarity number, Common to Mythic.
    static constexpr std::array<int, 6> multipliers { 100, 150, 200, 250, 300, 400 };
    static constexpr const char* kBadInput = "Make sure the input is correct.";

    explicit UpgradeCalcScript(const RarityPalette& palette, QObject* parent = nullptr);

    /// A rarity box was tapped.
    Q_INVOKABLE void rarityClicked(int i);
    /// The level fields changed.
    Q_INVOKABLE void setLevels(const QString& current, const QString& target);
    /// Recomputes the text from the fields.
    Q_INVOKABLE void refreshInfo();

    /// The text for levels `current` and `target` (as typed) at factor `m`.
    [[nodiscard]] static QString infoFor(const QString& current, const QString& target, int m);
    /// Experience from level 1 to level `level` at factor `m`: (L − 1) × (m × L / 2), the halving
    /// an integer division; none when it leaves the 32-bit range.
    [[nodiscard]] static std::optional<qint32> xpToLevel(qint32 level, qint32 m);

    [[nodiscard]] QVariantList rarityBoxes() const;
    [[nodiscard]] int rarityIndex() const { return m_rarityIndex; }
    [[nodiscard]] QString currentLevel() const { return m_current; }
    [[nodiscard]] QString targetLevel() const { return m_target; }
    [[nodiscard]] QString infoText() const { return m_info; }

Q_SIGNALS:
    void changed();

private:
    const RarityPalette& m_palette;
    int m_rarityIndex = 0;
    QString m_current;
    QString m_target;
    QString m_info;
};

} // namespace lantern
