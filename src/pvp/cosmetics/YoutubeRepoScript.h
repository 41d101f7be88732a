#pragma once

#include "app/Panel.h"
#include "app/widgets/ObjectListProperty.h"
#include "app/widgets/SizeHelper.h"
#include "pvp/cosmetics/Records.h"
#include "pvp/cosmetics/YoutubeLinkButtonScript.h"
#include "pvp/cosmetics/YoutubeLinkParent.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace lantern {

class Device;
class PrefStore;
class Settings;

/// Which cosmetic has a video, and the small picker that offers a choice when there are several.
/// Emote videos come by the emote's clean name; every other kind comes from one list per type
/// key ("outfit", "backpack", ..., "other", "showcase", and "leaks" for upcoming items). Lookups
/// go through a name index, so a card asks in constant time however long the lists are.
class YoutubeRepoScript : public QObject, public YoutubeLinkParent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the video store")
    Q_PROPERTY(
        QQmlListProperty<lantern::YoutubeLinkButtonScript> pickerButtons READ pickerButtonsList NOTIFY pickerChanged)
    Q_PROPERTY(double pickerWidth READ pickerWidth NOTIFY pickerChanged)
    Q_PROPERTY(double pickerHeight READ pickerHeight NOTIFY pickerChanged)
    Q_PROPERTY(lantern::Panel* picker READ picker CONSTANT)
public:
    static constexpr const char* LEAKS_KEY = "leaks";
    static constexpr const char* kBaseUrlKey = "YT_LINK_BASE_URL";
    /// The setting with the video service's short-link prefix.
    static constexpr const char* kShortLinkSetting = "ytLinkBaseUrl";
    static constexpr double kPickerWidth = 880;
    static constexpr double kPickerEndPadding = 160;
    static constexpr double kButtonHeight = 120;
    static constexpr VerticalLayout kPickerLayout { 20, 20, 10 };

    YoutubeRepoScript(
        Device& device, PrefStore& prefs, const Settings& settings, Panel* picker = nullptr, QObject* parent = nullptr);
    ~YoutubeRepoScript() override;

    /// The picker's panel (given once, before any view shows it).
    void setPicker(Panel* picker) { m_picker = picker; }

    /// The emote videos ("youtube"); a later entry of the same name replaces an earlier one. Also
    /// reads the link prefix from "YT_LINK_BASE_URL".
    void SetData(const std::vector<EmoteEntry>& emotes);
    /// One video list ("outfit-yt" as "outfit" and so on), replacing the list of that key.
    void SetData(const std::vector<SimpleYTEntry>& entries, const QString& typeKey);

    [[nodiscard]] std::optional<EmoteEntry> GetEmoteEntry(const CosmeticsResponse& item) const;
    [[nodiscard]] std::optional<EmoteEntry> GetEmoteEntry(const QString& videoName) const;
    /// The item's video from the list of its type ("umbrella" reads "glider", "pet" reads
    /// "backpack"), else from "other".
    [[nodiscard]] std::optional<SimpleYTEntry> GetCosmeticEntry(const CosmeticsResponse& item) const;
    [[nodiscard]] std::optional<SimpleYTEntry> GetShowcaseEntry(const CosmeticsResponse& item) const;
    /// An upcoming item's video from the "leaks" list.
    [[nodiscard]] std::optional<SimpleYTEntry> GetCosmeticEntry(const CosmeticUpcoming& item) const;
    /// True when the item has a video: an emote's entry for emotes, the type list's otherwise.
    [[nodiscard]] bool hasVideo(const CosmeticsResponse& item) const;

    /// The video button of a cosmetic: its one video opens at once; with a showcase video beside
    /// it, the picker offers both. Nothing happens without an entry.
    void Clicked(const std::optional<SimpleYTEntry>& entry, const std::optional<SimpleYTEntry>& showcaseEntry);
    /// The video button of an emote: one video opens at once, several fill the picker.
    void Clicked(const EmoteEntry& emote);
    void initPicker(const EmoteEntry& emote);
    void EntryClicked(const YoutubeEntry& entry) override;
    void EntryClicked(const SimpleYTEntry& entry) override;
    Q_INVOKABLE void clearContent();

    /// The prefix that the picker's links start with.
    [[nodiscard]] QString baseUrl() const { return m_baseUrl; }
    [[nodiscard]] QList<QObject*> pickerButtons() const { return m_buttons; }
    [[nodiscard]] double pickerWidth() const { return m_pickerWidth; }
    [[nodiscard]] double pickerHeight() const { return m_pickerHeight; }
    [[nodiscard]] Panel* picker() const;
    /// The titles of the picker's buttons, in order.
    [[nodiscard]] QStringList pickerTitles() const;

Q_SIGNALS:
    void pickerChanged();

private:
    [[nodiscard]] QQmlListProperty<YoutubeLinkButtonScript> pickerButtonsList()
    {
        return objectListProperty<YoutubeLinkButtonScript>(this, m_buttons);
    }
    /// One type key's list with the first position of every name in it.
    struct TypeList {
        std::vector<SimpleYTEntry> entries;
        QHash<QString, int> firstByName;
    };
    [[nodiscard]] std::optional<SimpleYTEntry> find(const QString& typeKey, const QString& name) const;
    [[nodiscard]] QString shortLink(const QString& videoId) const;
    [[nodiscard]] static QString link(const QString& prefix, const QString& videoId);
    YoutubeLinkButtonScript* addButton();
    void openPicker(int buttons);

    Device& m_device;
    PrefStore& m_prefs;
    const Settings& m_settings;
    QPointer<Panel> m_picker;
    QHash<QString, EmoteEntry> m_map;
    QHash<QString, TypeList> m_ytEntryMap;
    QString m_baseUrl;
    QList<QObject*> m_buttons;
    double m_pickerWidth = kPickerWidth;
    double m_pickerHeight = 0;
};

} // namespace lantern
