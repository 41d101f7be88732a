#pragma once

#include "app/Panel.h"
#include "pvp/map/PvPPickItemDialogScript.h"
#include "pvp/map/Records.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class PvPArt;
class Scheduler;

/// The arsenal's item pager: one item at a time with its picture on its rarity card, the
/// pictures of the items before and after it (which page there), its name and its description,
/// marked in red when the item is vaulted.
class PvPItemListScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QString description READ description NOTIFY itemChanged)
    Q_PROPERTY(double descriptionWidth READ descriptionWidth CONSTANT)
    Q_PROPERTY(double descriptionHeight READ descriptionHeight NOTIFY itemChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY itemChanged)
    Q_PROPERTY(QString card READ card NOTIFY itemChanged)
    Q_PROPERTY(bool vaulted READ vaulted NOTIFY itemChanged)
    Q_PROPERTY(bool prevVisible READ prevVisible NOTIFY itemChanged)
    Q_PROPERTY(QString prevIcon READ prevIcon NOTIFY itemChanged)
    Q_PROPERTY(QString prevCard READ prevCard NOTIFY itemChanged)
    Q_PROPERTY(QString prevName READ prevName NOTIFY itemChanged)
    Q_PROPERTY(bool nextVisible READ nextVisible NOTIFY itemChanged)
    Q_PROPERTY(QString nextIcon READ nextIcon NOTIFY itemChanged)
    Q_PROPERTY(QString nextCard READ nextCard NOTIFY itemChanged)
    Q_PROPERTY(QString nextName READ nextName NOTIFY itemChanged)
    Q_PROPERTY(int itemIndex READ itemIndex NOTIFY itemChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY itemChanged)
    Q_PROPERTY(lantern::PvPPickItemDialogScript* picker READ pickerObject CONSTANT)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    static constexpr const char* kVaultedText = "This item is currently vaulted.";
    static constexpr const char* kVaultedPrefix = "<color=red>This item is currently vaulted. </color>";
    static constexpr double kDescriptionWidth = 1050;

    PvPItemListScript(PvPArt& art, Scheduler& scheduler, Panel* panel, Panel* pickerPanel, QObject* parent = nullptr);

    /// The items in paging order (the data store); the picker keeps what it was built from.
    void initList(std::vector<PvPItem> items);
    /// The menu's entry point: builds the picker and shows the first item on the first call.
    Q_INVOKABLE void loadAndShow();
    void load(const PvPItem& item);
    Q_INVOKABLE void prevItem();
    Q_INVOKABLE void nextItem();
    /// Opens the picture picker.
    Q_INVOKABLE void pickItem();

    /// The item's position in the list (the first equal record), 0 when it is not there.
    [[nodiscard]] int getIndex(const PvPItem& item) const;
    /// The description panel's height: 90 per line or per 60 characters, whichever is more,
    /// and at least 180.
    [[nodiscard]] static double getHeightForText(const QString& text);

    [[nodiscard]] const std::vector<PvPItem>& itemTypes() const { return m_items; }
    [[nodiscard]] PvPPickItemDialogScript& picker() { return m_picker; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] static double descriptionWidth() { return kDescriptionWidth; }
    [[nodiscard]] double descriptionHeight() const { return m_descriptionHeight; }
    [[nodiscard]] QString icon() const { return m_icon; }
    [[nodiscard]] QString card() const { return m_card; }
    [[nodiscard]] bool vaulted() const { return m_vaulted; }
    [[nodiscard]] bool prevVisible() const { return m_itemIndex > 0 && m_itemIndex - 1 < itemCount(); }
    [[nodiscard]] bool nextVisible() const { return m_itemIndex + 1 < itemCount(); }
    [[nodiscard]] QString prevIcon() const;
    [[nodiscard]] QString prevCard() const;
    [[nodiscard]] QString prevName() const;
    [[nodiscard]] QString nextIcon() const;
    [[nodiscard]] QString nextCard() const;
    [[nodiscard]] QString nextName() const;
    [[nodiscard]] int itemIndex() const { return m_itemIndex; }
    [[nodiscard]] int itemCount() const { return int(m_items.size()); }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] Panel* panel() const;

Q_SIGNALS:
    void itemChanged();

private:
    void initImgSelector();
    [[nodiscard]] const PvPItem* neighbour(int offset) const;
    [[nodiscard]] PvPPickItemDialogScript* pickerObject() { return &m_picker; }

    PvPArt& m_art;
    QPointer<Panel> m_panel;
    PvPPickItemDialogScript m_picker;
    std::vector<PvPItem> m_items;
    bool m_loaded = false;
    int m_itemIndex = 0;
    QString m_title;
    QString m_description;
    double m_descriptionHeight = 0;
    QString m_icon;
    QString m_card;
    bool m_vaulted = false;
};

} // namespace lantern
