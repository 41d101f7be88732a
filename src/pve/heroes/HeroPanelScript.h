#pragma once

#include "app/Panel.h"
#include "pve/heroes/CardListModel.h"
#include "pve/heroes/HeroNavigator.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// What the hero browser's panels share: the navigable panel they open (connected by the
/// wiring; without one, opening does nothing), a title, the rows and the height of the scrolling
/// content, which each fill computes from the rows' fixed heights.
class HeroPanelScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of the hero panels")
    Q_PROPERTY(lantern::Panel* panel READ panel NOTIFY panelChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(lantern::CardListModel* cards READ cardsModel CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentHeightChanged)
public:
    explicit HeroPanelScript(HeroBrowserContext& context, QObject* parent = nullptr);

    void setPanel(Panel* panel);
    [[nodiscard]] Panel* panel() const { return m_panel; }
    [[nodiscard]] bool isOpen() const { return m_panel && m_panel->isOpen(); }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] CardListModel& cards() { return m_cards; }
    [[nodiscard]] const CardListModel& cards() const { return m_cards; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    /// Opens the panel unless it is open or opening.
    void openPanel();

Q_SIGNALS:
    void panelChanged();
    void titleChanged();
    void contentHeightChanged();
    /// The rows were rebuilt; the view scrolls its content back to the top.
    void scrollToTop();

protected:
    void setTitle(const QString& title);
    /// Puts the new rows in place, sets the content height and scrolls back to the top.
    void fill(std::vector<CardListModel::Row> rows, double contentHeight);
    void setContentHeight(double height);

    HeroBrowserContext& m_ctx;

private:
    CardListModel* cardsModel() { return &m_cards; }

    QPointer<Panel> m_panel;
    QString m_title;
    CardListModel m_cards;
    double m_contentHeight = 0;
};

} // namespace lantern
