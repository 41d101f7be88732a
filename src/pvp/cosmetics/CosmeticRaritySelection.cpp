/*
 * Keeps a button for each colour entry and tracks the picked rarity. Init has to run first,
 * because adjustToCosmetics can only show and count buttons found in the map that Init fills. A
 * pick goes through NewRaritySelected, which updates the buttons and the current values before the
 * catalogue is told.
 */
#include "pvp/cosmetics/CosmeticRaritySelection.h"

#include "app/widgets/ColorEntryName.h"
#include "platform/Log.h"
#include "pvp/cosmetics/CosmeticArt.h"
#include "pvp/cosmetics/RarityButtonScript.h"

namespace lantern {

CosmeticRaritySelection::CosmeticRaritySelection(
    const CosmeticArt& art, std::function<void(const QString&)> onRarity, QObject* parent)
    : QObject(parent)
    , m_art(art)
    , m_onRarity(std::move(onRarity))
{
}

CosmeticRaritySelection::~CosmeticRaritySelection() = default;

void CosmeticRaritySelection::Init(const std::vector<ColorEntry>& colors)
{
    // The buttons are made once per run, when the PvP mode is first shown.
    if (!m_buttons.isEmpty()) {
        return;
    }
    for (const ColorEntry& entry : colors) {
        auto* button = new RarityButtonScript(this);
        button->SetData(entry, this);
        m_buttons.append(button);
        m_buttonMap.insert(entry.rarity, button);
    }
    Q_EMIT buttonsChanged();
}

void CosmeticRaritySelection::adjustToCosmetics(
    const std::vector<CosmeticsResponse>& items, const QStringList& filterTypes)
{
    // Hiding all buttons first drops the rarities of the category shown before.
    for (QObject* button : m_buttons) {
        static_cast<RarityButtonScript*>(button)->hide();
    }
    // A QHash has no dependable order, so this list remembers where each rarity first appeared.
    QStringList order;
    QHash<QString, int> counts;
    for (const CosmeticsResponse& item : items) {
        if (!filterTypes.contains(item.type)) {
            continue;
        }
        auto it = counts.find(item.rarity);
        if (it == counts.end()) {
            order << item.rarity;
            counts.insert(item.rarity, 1);
        } else {
            ++*it;
        }
    }
    m_shown = 0;
    for (const QString& rarity : order) {
        if (RarityButtonScript* button = m_buttonMap.value(rarity)) {
            button->SetCount(counts.value(rarity));
            ++m_shown;
        } else {
            Log::debug(QStringLiteral("cosmetics"), QStringLiteral("eeh? ") + rarity);
        }
    }
    // Rounds up so that an odd last button still gets a row: 5 shown buttons give (5 + 1) / 2 = 3
    // rows and a height of 3 * 110 + 100 = 430.
    const int rows = (m_shown + kButtonsPerRow - 1) / kButtonsPerRow;
    m_height = rows * kRowHeight + kBaseHeight;
    Q_EMIT layoutChanged();
}

void CosmeticRaritySelection::NewRaritySelected(const QString& rarity)
{
    m_currentRarity = rarity;
    m_currentColor = m_art.rarityColor(rarity);
    m_currentLabel = GetNiceName(rarity);
    // Going through the whole map also clears the previous pick; a rarity without a button leaves
    // none selected.
    for (auto it = m_buttonMap.cbegin(); it != m_buttonMap.cend(); ++it) {
        it.value()->setSelected(it.key() == rarity);
    }
    // Colour, label and selection are set by now, so listeners read matching values. The callback
    // comes last, with the chooser already collapsed.
    Q_EMIT currentChanged();
    setExpanded(false);
    if (m_onRarity) {
        m_onRarity(rarity);
    }
}

void CosmeticRaritySelection::setExpanded(bool on)
{
    // Signals only on a real change, so a pick while collapsed stays silent.
    if (m_expanded != on) {
        m_expanded = on;
        Q_EMIT expandedChanged();
    }
}

QStringList CosmeticRaritySelection::shownLabels() const
{
    QStringList labels;
    for (QObject* object : m_buttons) {
        // The cast holds because Init puts only RarityButtonScript objects in the list.
        const auto* button = static_cast<RarityButtonScript*>(object);
        if (button->shown()) {
            labels << button->label();
        }
    }
    return labels;
}

} // namespace lantern
