/*
 * Keeps at most one of two video records, since each InitPrefab overload sets its own and resets
 * the other, and Clicked uses the one present to choose the parent's EntryClicked overload.
 */
#include "pvp/cosmetics/YoutubeLinkButtonScript.h"

#include "pvp/cosmetics/YoutubeLinkParent.h"

namespace lantern {

void YoutubeLinkButtonScript::InitPrefab(const YoutubeEntry& entry, YoutubeLinkParent* parent)
{
    m_parent = parent;
    m_title = entry.title;
    m_video = entry;
    m_simple.reset();
}

void YoutubeLinkButtonScript::InitPrefab(const SimpleYTEntry& entry, YoutubeLinkParent* parent, const QString& title)
{
    m_parent = parent;
    m_title = title;
    m_simple = entry;
    m_video.reset();
}

void YoutubeLinkButtonScript::Clicked()
{
    // Without a parent a tap does nothing.
    if (!m_parent) {
        return;
    }
    if (m_video) {
        m_parent->EntryClicked(*m_video);
    } else if (m_simple) {
        m_parent->EntryClicked(*m_simple);
    }
}

} // namespace lantern
