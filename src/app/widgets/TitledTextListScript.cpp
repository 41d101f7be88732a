/*
 * Turns the data a list holds into row objects and a content height. Before the first opening
 * setData only stores what it gets; afterwards each hand-over rebuilds the rows at once. Text rows
 * are made by init, which also sets m_texts, the same entries that load later passes to the detail
 * page, so a row's index fits both. A rebuild clears, adds, fits the height and then signals, in
 * that order.
 */
#include "app/widgets/TitledTextListScript.h"

#include "app/Panel.h"
#include "app/widgets/ImgTitledButtonScript.h"
#include "app/widgets/TitledButtonScript.h"
#include "app/widgets/TitledTextViewControl.h"

namespace lantern {
namespace {

    const QString kDefaultLanguage = QStringLiteral("EN");

} // namespace

TitledTextListScript::TitledTextListScript(Panel* tweener, TitledTextViewControl* viewControl,
    DialogPanelScript* infoDialog, const ColorResolveScript& colors, QObject* parent)
    : QObject(parent)
    , m_tweener(tweener)
    , m_viewControl(viewControl)
    , m_infoDialog(infoDialog)
    , m_colors(colors)
{
    // Fitting without rows gives a height of the two margins, 24 + 24 = 48.
    m_content.layout = kLayout;
    fitContent();
}

TitledTextListScript::~TitledTextListScript() = default;

void TitledTextListScript::initAndShow()
{
    if (!m_initDone) {
        build();
        // Set even when no data has come yet: from then on setData builds by itself, so late data
        // still fills an opened list.
        m_initDone = true;
    }
    if (m_tweener) {
        m_tweener->open();
    }
}

void TitledTextListScript::build()
{
    if (!m_resources.empty()) {
        clearContent();
        for (const Resource& resource : m_resources) {
            auto* row = new ImgTitledButtonScript(m_infoDialog);
            row->init(resource, m_colors);
            addRow(row, kPictureRowHeight);
        }
        // The height must be fitted before rowsChanged, because that signal also makes the views
        // read contentHeight again.
        fitContent();
        Q_EMIT rowsChanged();
        Q_EMIT scrollToTop();
    } else if (!m_langTexts.empty()) {
        const auto it = m_langTexts.find(m_language);
        init(it != m_langTexts.end() ? it->second : m_langTexts.begin()->second);
    } else if (!m_texts.empty()) {
        init(m_texts);
    }
}

void TitledTextListScript::setData(const LangTexts& langTexts)
{
    m_langTexts = langTexts;
    // The drop-down offers exactly the map's codes, the default language first.
    m_languages.clear();
    // With codes DE, EN and FR the drop-down gets EN, DE, FR.
    if (m_langTexts.count(kDefaultLanguage) != 0) {
        m_languages << kDefaultLanguage;
    }
    for (const auto& [code, list] : m_langTexts) {
        if (code != kDefaultLanguage) {
            m_languages << code;
        }
    }
    // A chosen language survives new data as long as the new map has it; otherwise the first
    // option takes over, or an empty code when the map is empty.
    if (!m_languages.contains(m_language)) {
        m_language = m_languages.isEmpty() ? QString() : m_languages.front();
    }
    Q_EMIT languagesChanged();
    if (m_initDone) {
        build();
    }
}

void TitledTextListScript::setData(const std::vector<TitledText>& texts)
{
    m_texts = texts;
    if (m_initDone) {
        build();
    }
}

void TitledTextListScript::setData(const std::vector<Resource>& resources)
{
    m_resources = resources;
    if (m_initDone) {
        build();
    }
}

void TitledTextListScript::selectLanguage(const QString& code)
{
    // Picking the current language again stops here, so the rows are not rebuilt and the view
    // keeps its scroll position.
    if (!m_languages.contains(code) || code == m_language) {
        return;
    }
    m_language = code;
    Q_EMIT languagesChanged();
    onLangChange();
}

void TitledTextListScript::onLangChange()
{
    const auto it = m_langTexts.find(m_language);
    if (it != m_langTexts.end()) {
        init(it->second);
    }
}

void TitledTextListScript::init(const std::vector<TitledText>& texts)
{
    clearContent();
    // When build passes m_texts itself, this assigns the vector to itself and changes nothing;
    // clearContent must therefore leave m_texts alone.
    m_texts = texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        auto* row = new TitledButtonScript;
        row->init(texts[i].title, int(i), this);
        addRow(row, kTextRowHeight);
    }
    fitContent();
    Q_EMIT rowsChanged();
    Q_EMIT scrollToTop();
}

void TitledTextListScript::load(int index)
{
    if (m_viewControl) {
        m_viewControl->load(index, m_texts);
    }
}

void TitledTextListScript::clearContent()
{
    // The view may still hold the old rows until it sees the new list.
    for (QObject* row : std::as_const(m_rows)) {
        row->deleteLater();
    }
    // The three row lists and the height entries are emptied together; leftover children would
    // still count in the next fitted height.
    m_rows.clear();
    m_textRows.clear();
    m_resourceRows.clear();
    m_content.children.clear();
}

void TitledTextListScript::addRow(QObject* row, double height)
{
    // The list becomes the owner, so rows still present when it is destroyed go with it.
    row->setParent(this);
    m_rows.append(row);
    if (auto* text = qobject_cast<TitledButtonScript*>(row)) {
        m_textRows.append(text);
    } else if (auto* picture = qobject_cast<ImgTitledButtonScript*>(row)) {
        m_resourceRows.append(picture);
    }
    m_content.children.push_back({ height, true });
}

QQmlListProperty<TitledButtonScript> TitledTextListScript::textRows()
{
    // Wraps the member list by pointer without copying it, so the views read its current rows.
    return { this, &m_textRows };
}

QQmlListProperty<ImgTitledButtonScript> TitledTextListScript::resourceRows()
{
    return { this, &m_resourceRows };
}

void TitledTextListScript::fitContent()
{
    SizeHelper::AdjustHeight(m_content);
}

} // namespace lantern
