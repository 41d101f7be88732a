#pragma once

#include "pve/weapons/NumberText.h"
#include "pve/weapons/RarityBoxes.h"
#include "pve/weapons/Records.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class GearPictures;
class Panel;
class RarityPalette;

/// The detail panel of a trap: its picture, name and description, a box per rarity in which it
/// exists, and for the selected rarity its stats text and ingredients.
class TrapInfoPanelScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QString title READ title NOTIFY trapChanged)
    Q_PROPERTY(QString description READ description NOTIFY trapChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY trapChanged)
    /// Six boxes, Common to Mythic: "rarity" (number), "name", "fill", "frame", "visible",
    /// "selected".
    Q_PROPERTY(QVariantList rarityBoxes READ rarityBoxes NOTIFY statsChanged)
    Q_PROPERTY(int rarityIndex READ rarityIndex NOTIFY statsChanged)
    Q_PROPERTY(QString statsTitle READ statsTitle NOTIFY statsChanged)
    Q_PROPERTY(QString statsText READ statsText NOTIFY statsChanged)
    /// Up to four ingredients of the selected rarity: "name", "quantity", "picture".
    Q_PROPERTY(QVariantList ingredients READ ingredients NOTIFY statsChanged)
public:
    static constexpr int kIngredientSlots = 4;

    TrapInfoPanelScript(
        const GearPictures& pictures, const RarityPalette& palette, Panel* tweener, QObject* parent = nullptr);

    /// Shows `trap` on its first version's rarity and opens the panel.
    void init(const TrapInformation& trap);
    /// A rarity box was tapped; `i` is its rarity number.
    Q_INVOKABLE void rarityClicked(int i);

    /// The stats text of a version: damage (healing for healing traps), delay, reload, then stun,
    /// crits, durability, knockback and impact where they apply, one per line.
    [[nodiscard]] static QString statsTextFor(
        const TrapInformation& trap, const TrapVersion& version, const NumberText& numbers = NumberText());

    [[nodiscard]] QString title() const { return m_trap.title; }
    [[nodiscard]] QString description() const { return m_trap.description; }
    [[nodiscard]] QString icon() const { return m_icon; }
    [[nodiscard]] QVariantList rarityBoxes() const
    {
        return RarityBoxes::build(m_palette, m_rarityIndex, m_boxVisible);
    }
    [[nodiscard]] int rarityIndex() const { return m_rarityIndex; }
    [[nodiscard]] QString statsTitle() const { return m_statsTitle; }
    [[nodiscard]] QString statsText() const { return m_statsText; }
    [[nodiscard]] QVariantList ingredients() const { return m_ingredients; }
    void setLocale(const QLocale& locale) { m_numbers = NumberText(locale); }

Q_SIGNALS:
    void trapChanged();
    void statsChanged();

private:
    void refreshInfo();

    const GearPictures& m_pictures;
    const RarityPalette& m_palette;
    QPointer<Panel> m_tweener;
    TrapInformation m_trap;
    QString m_icon;
    int m_rarityIndex = 0;
    std::array<bool, RarityBoxes::kCount> m_boxVisible {};
    QString m_statsTitle;
    QString m_statsText;
    QVariantList m_ingredients;
    NumberText m_numbers;
};

} // namespace lantern
