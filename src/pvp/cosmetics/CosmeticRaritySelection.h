#pragma once

#include "app/widgets/ObjectListProperty.h"
#include "app/widgets/Records.h"
#include "pvp/cosmetics/RarityButtonScript.h"
#include "pvp/cosmetics/Records.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

class CosmeticArt;

/// The rarity chooser above a catalogue category: one button per rarity of the colour table,
/// shown only for the rarities the category holds, with their counts, two to a row. Picking a
/// rarity collapses the chooser and lists that rarity.
class CosmeticRaritySelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The catalogue makes the rarity chooser")
    Q_PROPERTY(QQmlListProperty<lantern::RarityButtonScript> buttons READ buttonsList NOTIFY buttonsChanged)
    Q_PROPERTY(double height READ height NOTIFY layoutChanged)
    Q_PROPERTY(QColor currentColor READ currentColor NOTIFY currentChanged)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY currentChanged)
    Q_PROPERTY(QString currentRarity READ currentRarity NOTIFY currentChanged)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
public:
    static constexpr double kRowHeight = 110;
    static constexpr double kBaseHeight = 100;
    static constexpr int kButtonsPerRow = 2;

    /// `onRarity` lists a rarity in the catalogue.
    CosmeticRaritySelection(
        const CosmeticArt& art, std::function<void(const QString&)> onRarity, QObject* parent = nullptr);
    ~CosmeticRaritySelection() override;

    /// Creates the buttons, once, from the "colors" set in its order.
    void Init(const std::vector<ColorEntry>& colors);
    /// Shows the buttons of the rarities that items of `filterTypes` have, with their counts, in
    /// the order the rarities first appear; a rarity without a button is logged ("eeh? ").
    void adjustToCosmetics(const std::vector<CosmeticsResponse>& items, const QStringList& filterTypes);
    Q_INVOKABLE void NewRaritySelected(const QString& rarity);
    /// The swatch tap: opens or collapses the chooser.
    Q_INVOKABLE void toggle() { setExpanded(!m_expanded); }

    [[nodiscard]] QList<QObject*> buttons() const { return m_buttons; }
    [[nodiscard]] RarityButtonScript* button(const QString& rarity) const { return m_buttonMap.value(rarity); }
    [[nodiscard]] int shownCount() const { return m_shown; }
    /// The labels of the shown buttons, in creation order.
    [[nodiscard]] QStringList shownLabels() const;
    [[nodiscard]] double height() const { return m_height; }
    [[nodiscard]] QColor currentColor() const { return m_currentColor; }
    [[nodiscard]] QString currentLabel() const { return m_currentLabel; }
    [[nodiscard]] QString currentRarity() const { return m_currentRarity; }
    [[nodiscard]] bool expanded() const { return m_expanded; }
    void setExpanded(bool on);

Q_SIGNALS:
    void buttonsChanged();
    void layoutChanged();
    void currentChanged();
    void expandedChanged();

private:
    [[nodiscard]] QQmlListProperty<RarityButtonScript> buttonsList()
    {
        return objectListProperty<RarityButtonScript>(this, m_buttons);
    }
    const CosmeticArt& m_art;
    std::function<void(const QString&)> m_onRarity;
    QList<QObject*> m_buttons;
    QHash<QString, RarityButtonScript*> m_buttonMap;
    int m_shown = 0;
    double m_height = kBaseHeight;
    QColor m_currentColor;
    QString m_currentLabel;
    QString m_currentRarity;
    bool m_expanded = false;
};

} // namespace lantern
