/*
 * Stores video lists, looks up an item's video by its clean name and opens it through the device.
 * The two SetData overloads fill separate maps, one for emotes and one of lists by type key, and
 * lookups return copies or nothing. A click with a single video opens it directly; otherwise the
 * old buttons are cleared, new ones added and the picker opened, and a tap there comes back
 * through EntryClicked. Direct links take their prefix from the settings, picker links from
 * m_baseUrl.
 */
#include "pvp/cosmetics/YoutubeRepoScript.h"

#include "app/Panel.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"
#include "pvp/cosmetics/YoutubeLinkButtonScript.h"

#include <QUrl>

namespace lantern {

YoutubeRepoScript::YoutubeRepoScript(
    Device& device, PrefStore& prefs, const Settings& settings, Panel* picker, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_prefs(prefs)
    , m_settings(settings)
    , m_picker(picker)
    , m_baseUrl(settings.get(QString::fromLatin1(kShortLinkSetting)))
{
}

YoutubeRepoScript::~YoutubeRepoScript() = default;

void YoutubeRepoScript::SetData(const std::vector<EmoteEntry>& emotes)
{
    m_map.clear();
    for (const EmoteEntry& entry : emotes) {
        m_map.insert(entry.name, entry);
    }
    // A stored prefix wins over the setting; until this runs, m_baseUrl holds the setting's value
    // from the constructor.
    m_baseUrl
        = m_prefs.getString(QString::fromLatin1(kBaseUrlKey), m_settings.get(QString::fromLatin1(kShortLinkSetting)));
}

void YoutubeRepoScript::SetData(const std::vector<SimpleYTEntry>& entries, const QString& typeKey)
{
    TypeList list;
    list.entries = entries;
    list.firstByName.reserve(qsizetype(entries.size()));
    // For the names A, B, A the index becomes A at 0 and B at 1, so the third entry is stored but
    // not found by name.
    for (int i = 0; i < int(entries.size()); ++i) {
        // The first entry of a name is the one a lookup finds.
        if (!list.firstByName.contains(entries[size_t(i)].name)) {
            list.firstByName.insert(entries[size_t(i)].name, i);
        }
    }
    // Entries and index are swapped in together, which keeps each stored position valid for find.
    m_ytEntryMap.insert(typeKey, std::move(list));
}

std::optional<EmoteEntry> YoutubeRepoScript::GetEmoteEntry(const CosmeticsResponse& item) const
{
    return GetEmoteEntry(item.GetVideoName());
}

std::optional<EmoteEntry> YoutubeRepoScript::GetEmoteEntry(const QString& videoName) const
{
    const auto it = m_map.constFind(videoName);
    if (it == m_map.cend()) {
        return std::nullopt;
    }
    return *it;
}

std::optional<SimpleYTEntry> YoutubeRepoScript::find(const QString& typeKey, const QString& name) const
{
    const auto list = m_ytEntryMap.constFind(typeKey);
    if (list == m_ytEntryMap.cend()) {
        return std::nullopt;
    }
    const auto at = list->firstByName.constFind(name);
    if (at == list->firstByName.cend()) {
        return std::nullopt;
    }
    return list->entries[size_t(*at)];
}

std::optional<SimpleYTEntry> YoutubeRepoScript::GetCosmeticEntry(const CosmeticsResponse& item) const
{
    QString key = item.type;
    // This replaces the text anywhere in the type, whereas "pet" below must be the whole type, so
    // a word that merely contains it is left alone.
    key.replace(QLatin1String("umbrella"), QLatin1String("glider"));
    if (key == QLatin1String("pet")) {
        key = QStringLiteral("backpack");
    }
    const QString name = item.GetVideoName();
    if (auto entry = find(key, name)) {
        return entry;
    }
    // Reached both when the type has no list and when its list lacks the name.
    return find(QStringLiteral("other"), name);
}

std::optional<SimpleYTEntry> YoutubeRepoScript::GetShowcaseEntry(const CosmeticsResponse& item) const
{
    return find(QStringLiteral("showcase"), item.GetVideoName());
}

std::optional<SimpleYTEntry> YoutubeRepoScript::GetCosmeticEntry(const CosmeticUpcoming& item) const
{
    return find(QString::fromLatin1(LEAKS_KEY), item.GetCleanName());
}

bool YoutubeRepoScript::hasVideo(const CosmeticsResponse& item) const
{
    // Emotes live in m_map and not in the type lists, so they need their own lookup.
    if (item.type == QLatin1String("emote")) {
        return GetEmoteEntry(item).has_value();
    }
    return GetCosmeticEntry(item).has_value();
}

// An id such as "a/b?c" is appended as "a%2Fb%3Fc".
QString YoutubeRepoScript::link(const QString& prefix, const QString& videoId)
{
    // Video ids come from data files; encoding keeps one from reaching into the link's path or
    // query.
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(videoId));
}

QString YoutubeRepoScript::shortLink(const QString& videoId) const
{
    return link(m_settings.get(QString::fromLatin1(kShortLinkSetting)), videoId);
}

void YoutubeRepoScript::Clicked(
    const std::optional<SimpleYTEntry>& entry, const std::optional<SimpleYTEntry>& showcaseEntry)
{
    if (!entry) {
        return;
    }
    if (!showcaseEntry) {
        m_device.openUrl(shortLink(entry->vid));
        return;
    }
    // addButton only appends, so buttons from the previous choice must go first.
    clearContent();
    addButton()->InitPrefab(*entry, this, QStringLiteral("Outfit Only"));
    addButton()->InitPrefab(*showcaseEntry, this, QStringLiteral("Outfit Showcasing Emotes"));
    openPicker(2);
}

void YoutubeRepoScript::Clicked(const EmoteEntry& emote)
{
    if (emote.vids.size() == 1) {
        m_device.openUrl(shortLink(emote.vids.front().ytid));
        return;
    }
    initPicker(emote);
}

void YoutubeRepoScript::initPicker(const EmoteEntry& emote)
{
    clearContent();
    for (const YoutubeEntry& video : emote.vids) {
        addButton()->InitPrefab(video, this);
    }
    openPicker(int(emote.vids.size()));
}

void YoutubeRepoScript::EntryClicked(const YoutubeEntry& entry)
{
    m_device.openUrl(link(m_baseUrl, entry.ytid));
}

void YoutubeRepoScript::EntryClicked(const SimpleYTEntry& entry)
{
    m_device.openUrl(link(m_baseUrl, entry.vid));
}

void YoutubeRepoScript::clearContent()
{
    // The copy keeps the pointers for deletion, while m_buttons is already empty when the signal
    // makes views read it again.
    const QList<QObject*> old = m_buttons;
    m_buttons.clear();
    Q_EMIT pickerChanged();
    // Later, so the picker's view lets the old buttons go first.
    for (QObject* button : old) {
        button->deleteLater();
    }
}

YoutubeLinkButtonScript* YoutubeRepoScript::addButton()
{
    // The repository is the parent, so buttons still listed at its end are destroyed with it. No
    // signal is sent here: callers run InitPrefab first, and openPicker then announces the
    // finished list.
    auto* button = new YoutubeLinkButtonScript(this);
    m_buttons.append(button);
    return button;
}

void YoutubeRepoScript::openPicker(int buttons)
{
    m_pickerWidth = kPickerWidth;
    // The count must match the buttons just added, because the height is computed from it and not
    // from m_buttons.
    m_pickerHeight = SizeHelper::CalculateHeight(kButtonHeight, buttons, kPickerLayout, kPickerEndPadding);
    Q_EMIT pickerChanged();
    // The QPointer turns null if the panel is destroyed; the buttons and size are still published
    // then, but nothing opens.
    if (m_picker) {
        m_picker->open();
    }
}

Panel* YoutubeRepoScript::picker() const
{
    return m_picker.data();
}

QStringList YoutubeRepoScript::pickerTitles() const
{
    QStringList titles;
    for (QObject* button : m_buttons) {
        // The cast is unchecked and holds because addButton is the only place that appends to
        // m_buttons.
        titles << static_cast<YoutubeLinkButtonScript*>(button)->title();
    }
    return titles;
}

} // namespace lantern
