#pragma once

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "app/widgets/ImgTitledButtonScript.h"
#include "app/widgets/Records.h"
#include "app/widgets/SizeHelper.h"
#include "app/widgets/TitledButtonScript.h"
#include "app/widgets/TitledTextViewControl.h"
#include "data/Records.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class ColorResolveScript;

/// A list of titled texts (the information, tips and monster lists) or of resources with
/// pictures. It builds its rows the first time it opens, from the resources when it has them,
/// else from the "EN" list of its language map, else from its plain list; a language drop-down
/// rebuilds it in another language. A row tap opens the detail page (texts) or the information
/// dialog (resources).
class TitledTextListScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The widgets make the lists")
    /// The rows of a text list; none while the list shows resources.
    Q_PROPERTY(QQmlListProperty<lantern::TitledButtonScript> textRows READ textRows NOTIFY rowsChanged)
    /// The rows of the resources list.
    Q_PROPERTY(QQmlListProperty<lantern::ImgTitledButtonScript> resourceRows READ resourceRows NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY rowsChanged)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(bool pictureRows READ pictureRows NOTIFY rowsChanged)
    Q_PROPERTY(QStringList languages READ languages NOTIFY languagesChanged)
    Q_PROPERTY(QString language READ language NOTIFY languagesChanged)
    Q_PROPERTY(lantern::TitledTextViewControl* viewControl READ viewControl CONSTANT)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    /// Layout of the rows in layout units.
    static constexpr double kTextRowHeight = TitledButtonScript::kRowHeight;
    static constexpr double kPictureRowHeight = ImgTitledButtonScript::kRowHeight;
    static constexpr VerticalLayout kLayout { 24, 24, 16 };

    /// `colors` frames the resource rows in their rarity's colour.
    TitledTextListScript(Panel* tweener, TitledTextViewControl* viewControl, DialogPanelScript* infoDialog,
        const ColorResolveScript& colors, QObject* parent = nullptr);
    ~TitledTextListScript() override;

    /// The list's menu entry: builds the rows the first time, then opens the panel.
    Q_INVOKABLE void initAndShow();
    /// The data store's hand-overs. A list that has already built its rows rebuilds them, so a
    /// downloaded set shows without a restart.
    void setData(const LangTexts& langTexts);
    void setData(const std::vector<TitledText>& texts);
    void setData(const std::vector<Resource>& resources);

    /// The drop-down picked the option `code`.
    Q_INVOKABLE void selectLanguage(const QString& code);
    /// Rebuilds the rows in the drop-down's selected language; a code without a list changes nothing.
    void onLangChange();
    /// Replaces the rows with one per entry of `texts` and fits the content.
    void init(const std::vector<TitledText>& texts);
    /// Opens the detail page at `index` with the current texts.
    Q_INVOKABLE void load(int index);
    /// Removes every row at once.
    void clearContent();

    [[nodiscard]] QList<QObject*> rows() const { return m_rows; }
    [[nodiscard]] QQmlListProperty<TitledButtonScript> textRows();
    [[nodiscard]] QQmlListProperty<ImgTitledButtonScript> resourceRows();
    [[nodiscard]] int rowCount() const { return int(m_rows.size()); }
    [[nodiscard]] double contentHeight() const { return m_content.height; }
    [[nodiscard]] double rowHeight() const { return pictureRows() ? kPictureRowHeight : kTextRowHeight; }
    [[nodiscard]] bool pictureRows() const { return !m_resources.empty(); }
    [[nodiscard]] QStringList languages() const { return m_languages; }
    [[nodiscard]] QString language() const { return m_language; }
    [[nodiscard]] bool initDone() const { return m_initDone; }
    [[nodiscard]] const std::vector<TitledText>& texts() const { return m_texts; }
    [[nodiscard]] TitledTextViewControl* viewControl() const { return m_viewControl; }
    [[nodiscard]] Panel* panel() const { return m_tweener; }
    /// The panel's heading.
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

Q_SIGNALS:
    void rowsChanged();
    void languagesChanged();
    /// The rows were rebuilt; the view scrolls back to the top.
    void scrollToTop();

private:
    void build();
    void addRow(QObject* row, double height);
    void fitContent();

    QPointer<Panel> m_tweener;
    QPointer<TitledTextViewControl> m_viewControl;
    QPointer<DialogPanelScript> m_infoDialog;
    const ColorResolveScript& m_colors;
    std::vector<TitledText> m_texts;
    LangTexts m_langTexts;
    std::vector<Resource> m_resources;
    bool m_initDone = false;
    QStringList m_languages;
    QString m_language;
    QList<QObject*> m_rows;
    QList<TitledButtonScript*> m_textRows;
    QList<ImgTitledButtonScript*> m_resourceRows;
    QString m_title;
    ContentBox m_content;
};

} // namespace lantern
