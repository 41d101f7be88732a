#pragma once

namespace lantern {

class NewsControllerScript;
class VideosPanelScript;
struct CoreContext;

/// What the news and video lists offer the features wired after them.
struct FeedsWired {
    NewsControllerScript& news;
    VideosPanelScript& videos;
};

/// Wires the news panel "news" (both menus, badged while a new document is unseen) and the video
/// panel "videos" with its two menu entries, the PvE list in the PvE menu and the PvP list in the
/// PvP menu, each shown while its list has videos. The news fetch and the buttons' first state
/// are start steps.
FeedsWired wireFeeds(const CoreContext& core);

} // namespace lantern
