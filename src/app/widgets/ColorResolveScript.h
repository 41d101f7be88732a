#pragma once

#include "app/widgets/Records.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace lantern {

/// The app-wide rarity colour table: the data store hands over the "colors" set with
/// `SetColorData`, and cards, rows and frames ask for a rarity's colour by its lower-case key or
/// its number 0 (Common) to 5 (Mythic). The composition root makes the one table of the run and
/// hands it to those that colour by rarity; views reach the same table.
class ColorResolveScript : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(RarityColors)
    QML_SINGLETON
public:
    /// The app's one, for the views.
    static ColorResolveScript* create(QQmlEngine* engine, QJSEngine* js);

    /// The colour of a rarity that the table does not know.
    static constexpr const char* kFallbackColor = "#827f7f";

    using QObject::QObject;

    /// Replaces the table with `list`: each entry's `rarity` (as given) maps to its parsed colour
    /// and to the entry. An unparsable colour reads as transparent black. The first entry of the
    /// first list ever loaded becomes the fallback entry.
    void SetColorData(const std::vector<ColorEntry>& list);

    /// The colour of the lower-cased `name`, or the fallback colour (with a log line).
    [[nodiscard]] QColor getColorForRarity(const QString& name) const;
    /// 0..5 stand for "common" .. "mythic"; any other number gives the fallback without a log line.
    [[nodiscard]] QColor getColorForRarity(int n) const;
    [[nodiscard]] QColor getGalleryColorForRarity(const QString& name) const;
    /// The entry of the lower-cased `name`, or the fallback entry (with a log line).
    [[nodiscard]] ColorEntry getColorDataForRarity(const QString& name) const;
    /// "Common" 0 .. "Mythic" 5, exact and case-sensitive; -1 (with a log line) otherwise.
    [[nodiscard]] static int getIntForRarity(const QString& name);
    /// 0 .. 5 give "Common" .. "Mythic"; any other number gives "Common" (with a log line).
    [[nodiscard]] static QString getRarityForRarityInt(int n);

    /// Parses an HTML colour: "#RRGGBB", "#RRGGBBAA" or a colour name; nothing when unparsable.
    [[nodiscard]] static std::optional<QColor> parseHtmlColor(const QString& text);

    /// The same lookups for views.
    Q_INVOKABLE QColor colorFor(const QString& name) const { return getColorForRarity(name); }
    Q_INVOKABLE QColor colorForInt(int n) const { return getColorForRarity(n); }

private:
    QColor m_fallback { QString::fromLatin1(kFallbackColor) };
    ColorEntry m_fallbackData;
    bool m_fallbackDataSet = false;
    QHash<QString, QColor> m_rarityColors;
    QHash<QString, ColorEntry> m_rarityColorData;
};

} // namespace lantern
