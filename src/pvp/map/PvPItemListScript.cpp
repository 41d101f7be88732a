/*
 * Pages through a list of item records by position. load() copies one record into the display
 * fields and then emits itemChanged, the one signal behind all the changing properties. The
 * neighbours' names and pictures are not stored but looked up from m_itemIndex at each read.
 * initList() should come before the first loadAndShow(), which builds the picker from the list of
 * that moment.
 */
#include "pvp/map/PvPItemListScript.h"

#include "app/Panel.h"
#include "platform/Log.h"
#include "pvp/map/PvPArt.h"

#include <algorithm>

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("arsenal");
}

PvPItemListScript::PvPItemListScript(
    PvPArt& art, Scheduler& scheduler, Panel* panel, Panel* pickerPanel, QObject* parent)
    : QObject(parent)
    , m_art(art)
    , m_panel(panel)
    , m_picker(art, scheduler, pickerPanel)
{
}

Panel* PvPItemListScript::panel() const
{
    return m_panel;
}

void PvPItemListScript::initList(std::vector<PvPItem> items)
{
    m_items = std::move(items);
    Q_EMIT itemChanged();
}

void PvPItemListScript::loadAndShow()
{
    if (!m_loaded) {
        initImgSelector();
        if (!m_items.empty()) {
            load(m_items.front());
        }
        m_loaded = true;
        // Needed besides the signal from load(): m_loaded has changed since then, and with an
        // empty list load() did not run at all.
        Q_EMIT itemChanged();
    }
    if (m_panel) {
        m_panel->open();
    }
}

void PvPItemListScript::initImgSelector()
{
    m_picker.init(m_items, this);
}

void PvPItemListScript::pickItem()
{
    m_picker.show();
}

int PvPItemListScript::getIndex(const PvPItem& item) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? 0 : int(it - m_items.begin());
}

// The division rounds down: 300 characters on one line count as 5 rows and give 450, while 150
// count as 2 and give 180. An empty text still splits into one line and gets the minimum.
double PvPItemListScript::getHeightForText(const QString& text)
{
    const qsizetype estimatedRows = text.size() / 60;
    const qsizetype lines = text.split(QLatin1Char('\n')).size();
    Log::debug(
        kCat, QStringLiteral("R: ") + QString::number(lines) + QStringLiteral(" ER:") + QString::number(estimatedRows));
    return std::max(180.0, 90.0 * double(std::max(lines, estimatedRows)));
}

void PvPItemListScript::load(const PvPItem& item)
{
    m_icon = m_art.brItem(item.img);
    m_card = m_art.rarityCard(item.rarity);
    m_itemIndex = getIndex(item);
    m_title = item.name;
    m_vaulted = item.vaulted;
    if (item.vaulted) {
        QString rest = item.description;
        // The plain sentence is taken out of the description so that it does not appear twice once
        // the red prefix is added.
        rest.remove(QLatin1String(kVaultedText));
        m_description = QLatin1String(kVaultedPrefix) + rest;
    } else {
        m_description = item.description;
    }
    m_descriptionHeight = getHeightForText(m_description);
    Q_EMIT itemChanged();
}

// Both ends are checked, as initList() may have left a list shorter than m_itemIndex.
const PvPItem* PvPItemListScript::neighbour(int offset) const
{
    const int index = m_itemIndex + offset;
    return index >= 0 && index < itemCount() ? &m_items[size_t(index)] : nullptr;
}

void PvPItemListScript::prevItem()
{
    if (const PvPItem* item = neighbour(-1)) {
        // The pointer leads into m_items, so load() gets a copy that does not depend on the list
        // staying unchanged.
        const PvPItem copy = *item;
        load(copy);
    }
}

void PvPItemListScript::nextItem()
{
    if (const PvPItem* item = neighbour(1)) {
        const PvPItem copy = *item;
        load(copy);
    }
}

// This getter and those below return an empty string at the ends of the list, where there is no
// neighbour.
QString PvPItemListScript::prevIcon() const
{
    const PvPItem* item = neighbour(-1);
    return item ? m_art.brItem(item->img) : QString();
}

QString PvPItemListScript::prevCard() const
{
    const PvPItem* item = neighbour(-1);
    return item ? m_art.rarityCard(item->rarity) : QString();
}

QString PvPItemListScript::prevName() const
{
    const PvPItem* item = neighbour(-1);
    return item ? item->name : QString();
}

QString PvPItemListScript::nextIcon() const
{
    const PvPItem* item = neighbour(1);
    return item ? m_art.brItem(item->img) : QString();
}

QString PvPItemListScript::nextCard() const
{
    const PvPItem* item = neighbour(1);
    return item ? m_art.rarityCard(item->rarity) : QString();
}

QString PvPItemListScript::nextName() const
{
    const PvPItem* item = neighbour(1);
    return item ? item->name : QString();
}

} // namespace lantern
