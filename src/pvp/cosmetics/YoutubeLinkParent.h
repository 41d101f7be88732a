#pragma once

#include "pvp/cosmetics/Records.h"

namespace lantern {

/// What owns a list of video link buttons: it opens the video a button stands for.
class YoutubeLinkParent {
public:
    virtual ~YoutubeLinkParent() = default;
    virtual void EntryClicked(const YoutubeEntry& entry) = 0;
    virtual void EntryClicked(const SimpleYTEntry& entry) = 0;
};

} // namespace lantern
