#pragma once

#include "app/widgets/Records.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class CosmeticRaritySelection;

/// One button of the rarity chooser: painted in its rarity's colour, labelled with the rarity's
/// name and, once the chooser has counted a category, how many items it holds.
class RarityButtonScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rarity chooser makes its buttons")
    Q_PROPERTY(QString rarity READ rarity CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool selected READ selected NOTIFY changed)
public:
    using QObject::QObject;

    void SetData(const ColorEntry& entry, CosmeticRaritySelection* selection);
    /// Shows the button with its count: "Epic (42)".
    void SetCount(int count);
    void hide();
    /// Marks the button as the chooser's current rarity.
    void setSelected(bool on);
    Q_INVOKABLE void Clicked();

    [[nodiscard]] QString rarity() const { return m_entry.rarity; }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] bool selected() const { return m_selected; }

Q_SIGNALS:
    void changed();

private:
    ColorEntry m_entry;
    CosmeticRaritySelection* m_selection = nullptr;
    QColor m_color;
    QString m_label;
    bool m_shown = true;
    bool m_selected = false;
};

} // namespace lantern
