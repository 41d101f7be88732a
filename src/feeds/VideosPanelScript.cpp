#include "feeds/VideosPanelScript.h"

#include "app/Panel.h"
#include "platform/PrefStore.h"

namespace lantern {

VideosPanelScript::VideosPanelScript(PrefStore& prefs, VideoCellServices cells, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_cells(std::move(cells))
    , m_panel(panel)
{
}

VideosPanelScript::~VideosPanelScript() = default;

void VideosPanelScript::SetBRData(const std::vector<NewsYoutube>& dailyYT)
{
    m_brData = dailyYT;
    updateButtonState();
    checkNew(m_brData, kLastBRKey, m_brNew);
    fillIfBuiltEmpty(BR);
}

void VideosPanelScript::SetSTWData(const std::vector<NewsYoutube>& stwYT)
{
    m_stwData = stwYT;
    updateButtonState();
    checkNew(m_stwData, kLastSTWKey, m_stwNew);
    fillIfBuiltEmpty(STW);
}

void VideosPanelScript::fillIfBuiltEmpty(int mode)
{
    // A list opened before its videos arrived was built empty; a built list with videos stays
    // as built until the other list is opened.
    if (m_currentInit != mode || m_videos.cellCount() > 0) {
        return;
    }
    m_currentInit = None;
    if (m_panel && m_panel->forward()) {
        build(mode);
    }
}

void VideosPanelScript::updateButtonState()
{
    // The remote counts only switch the buttons; they do not limit the videos shown.
    const bool br = m_prefs.getInt(QString::fromLatin1(kCountBRKey), 1) > 0 && !m_brData.empty();
    const bool stw = m_prefs.getInt(QString::fromLatin1(kCountSTWKey), 1) > 0 && !m_stwData.empty();
    if (br != m_brButton || stw != m_stwButton) {
        m_brButton = br;
        m_stwButton = stw;
        Q_EMIT buttonsChanged();
    }
}

void VideosPanelScript::checkNew(const std::vector<NewsYoutube>& list, const char* lastKey, bool& badge)
{
    if (list.empty()) {
        return;
    }
    const bool isNew = m_prefs.getString(QString::fromLatin1(lastKey)) != list.front().videoId;
    if (isNew != badge) {
        badge = isNew;
        Q_EMIT badgesChanged();
    }
}

void VideosPanelScript::initVideos(int mode)
{
    if (mode != STW && mode != BR) {
        return;
    }
    if (mode != m_currentInit) {
        build(mode);
    }
    if (m_panel) {
        m_panel->open();
    }
}

void VideosPanelScript::build(int mode)
{
    const auto& list = mode == STW ? m_stwData : m_brData;
    m_title = QString::fromLatin1(mode == STW ? kSTWTitle : kBRTitle);
    // An empty list (its button is hidden then) builds an empty grid and remembers nothing.
    if (!list.empty()) {
        m_prefs.setString(QString::fromLatin1(mode == STW ? kLastSTWKey : kLastBRKey), list.front().videoId);
    }
    m_videos.setVideos(list, m_cells);
    for (int i = 0; i < m_videos.cellCount(); ++i) {
        m_videos.cell(i)->LoadThumb();
    }
    m_currentInit = mode;
    Q_EMIT builtChanged();
}

} // namespace lantern
