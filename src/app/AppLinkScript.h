#pragma once

#include "data/MasterDescriptor.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class AnalyticsGateway;
class Device;
class PrefStore;
class Settings;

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

    AppLinkScript(PrefStore& prefs, Device& device, const Settings& settings, AnalyticsGateway& analytics,
        QObject* parent = nullptr);

    /// The video-emote link shows exactly when the descriptor enables it for this platform.
    void ReadPropertiesEmotes(const EmotesAppProperties& props);
    /// The pixel-art link follows the descriptor too, but only while the user has not opened it.
    void ReadPropertiesPixels(const EmotesAppProperties& props);

    /// The video-emote link: opens that app's store page for this platform.
    Q_INVOKABLE void EmotesClicked();
    /// The pixel-art link: opens its store page and hides the link from now on.
    Q_INVOKABLE void PixelsClicked();

    [[nodiscard]] bool emotesVisible() const { return m_emotesVisible; }
    [[nodiscard]] bool pixelsVisible() const { return m_pixelsVisible; }

Q_SIGNALS:
    void visibilityChanged();

private:
    [[nodiscard]] bool shownHere(const EmotesAppProperties& props) const;
    void setVisible(bool& field, bool visible);

    void openStorePage(const QString& app, const char* iosKey, const char* androidKey);

    PrefStore& m_prefs;
    Device& m_device;
    const Settings& m_settings;
    AnalyticsGateway& m_analytics;
    bool m_emotesVisible = false;
    bool m_pixelsVisible = false;
};

} // namespace lantern
