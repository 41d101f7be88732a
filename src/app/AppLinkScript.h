#pragma once

#include "data/MasterDescriptor.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class Device;
class PrefStore;

/// The links to the maker's two sibling apps (video emotes and pixel art), switched on and off
/// per platform by the master descriptor. The pixel-art link stays hidden once the user has
/// opened it.
class AppLinkScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell keeps the sibling-app links")
    Q_PROPERTY(bool emotesVisible READ emotesVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool pixelsVisible READ pixelsVisible NOTIFY visibilityChanged)
public:
    static constexpr const char* kSeenPixels = "SEEN_PIXELS";

    AppLinkScript(PrefStore& prefs, Device& device, QObject* parent = nullptr);

    /// The video-emote link shows exactly when the descriptor enables it for this platform.
    void ReadPropertiesEmotes(const EmotesAppProperties& props);
    /// The pixel-art link follows the descriptor too, but only while the user has not opened it.
    void ReadPropertiesPixels(const EmotesAppProperties& props);

    [[nodiscard]] bool emotesVisible() const { return m_emotesVisible; }
    [[nodiscard]] bool pixelsVisible() const { return m_pixelsVisible; }

Q_SIGNALS:
    void visibilityChanged();

private:
    [[nodiscard]] bool shownHere(const EmotesAppProperties& props) const;
    void setVisible(bool& field, bool visible);

    PrefStore& m_prefs;
    Device& m_device;
    bool m_emotesVisible = false;
    bool m_pixelsVisible = false;
};

} // namespace lantern
