#pragma once

#include "data/MasterDescriptor.h"

#include <QString>

namespace lantern {

/// What the update pipeline asks of the shell after reading a descriptor: the app-update prompt,
/// the important message and the sibling-app links. The shell implements it, so the pipeline
/// needs none of its dialogs.
class UpdatePrompts {
public:
    virtual ~UpdatePrompts() = default;
    /// Offers the newer app version `latest` (this one is `version`) with its patch notes.
    virtual void promptAppUpdate(const QString& version, const QString& latest, const QString& patchNotes) = 0;
    /// Shows the descriptor's message unless it was dismissed before or does not apply here.
    virtual void showImportantMessage(const ImportantMessage& message) = 0;
    /// Publishes the descriptor's switches for the links to the video-emote and pixel-art apps.
    virtual void setAppLinks(const EmotesAppProperties& emotesApp, const EmotesAppProperties& pixelsApp) = 0;
};

} // namespace lantern
