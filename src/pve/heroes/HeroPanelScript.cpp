/*
 * Holds the state the panels share and signals a property only when its value changes. Filling and
 * opening are separate steps, so a panel can put its content in place before it opens.
 */
#include "pve/heroes/HeroPanelScript.h"

namespace lantern {

HeroPanelScript::HeroPanelScript(HeroBrowserContext& context, QObject* parent)
    : QObject(parent)
    , m_ctx(context)
{
}

void HeroPanelScript::setPanel(Panel* panel)
{
    if (m_panel != panel) {
        m_panel = panel;
        Q_EMIT panelChanged();
    }
}

void HeroPanelScript::setTitle(const QString& title)
{
    if (m_title != title) {
        m_title = title;
        Q_EMIT titleChanged();
    }
}

void HeroPanelScript::fill(std::vector<CardListModel::Row> rows, double contentHeight)
{
    m_cards.setRows(std::move(rows));
    setContentHeight(contentHeight);
    // Sent last, when rows and height are both in place, and even if the height is unchanged.
    Q_EMIT scrollToTop();
}

void HeroPanelScript::setContentHeight(double height)
{
    if (m_contentHeight != height) {
        m_contentHeight = height;
        Q_EMIT contentHeightChanged();
    }
}

void HeroPanelScript::openPanel()
{
    if (m_panel) {
        m_panel->open();
    }
}

} // namespace lantern
