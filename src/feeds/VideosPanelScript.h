#pragma once

#include "app/Panel.h"
#include "feeds/Records.h"
#include "feeds/VideoGridModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class PrefStore;

/// The video panel: one of the two curated lists of the news document, PvE ("Save the World")
/// or PvP ("Battle Royale"), as a grid of two cells a row. Each list's button shows when the list
/// has videos and the remote setting ("VIDEO_COUNT_STW", "VIDEO_COUNT_BR") is above 0; its "new"
/// badge shows while the list's newest video differs from the one seen when it was last opened.
class VideosPanelScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the video panel")
    Q_PROPERTY(QString title READ title NOTIFY builtChanged)
    Q_PROPERTY(int currentInit READ currentInit NOTIFY builtChanged)
    Q_PROPERTY(lantern::VideoGridModel* videos READ videos CONSTANT)
    Q_PROPERTY(bool stwButtonVisible READ stwButtonVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool brButtonVisible READ brButtonVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool stwNew READ stwNew NOTIFY badgesChanged)
    Q_PROPERTY(bool brNew READ brNew NOTIFY badgesChanged)
public:
    static constexpr const char* kCountBRKey = "VIDEO_COUNT_BR";
    static constexpr const char* kCountSTWKey = "VIDEO_COUNT_STW";
    static constexpr const char* kLastBRKey = "VIDEO_LAST_BR";
    static constexpr const char* kLastSTWKey = "VIDEO_LAST_STW";
    static constexpr const char* kSTWTitle = "Save the World Videos";
    static constexpr const char* kBRTitle = "Battle Royale Videos";
    enum Mode { None = -1, STW = 0, BR = 1 };

    VideosPanelScript(PrefStore& prefs, VideoCellServices cells, Panel* panel, QObject* parent = nullptr);
    ~VideosPanelScript() override;

    /// When the view starts.
    void start() { updateButtonState(); }
    void SetBRData(const std::vector<NewsYoutube>& dailyYT);
    void SetSTWData(const std::vector<NewsYoutube>& stwYT);
    Q_INVOKABLE void ShowSTWVideos() { initVideos(STW); }
    Q_INVOKABLE void ShowBRVideos() { initVideos(BR); }
    /// Builds the list of `mode` unless it is the one built, then opens the panel.
    void initVideos(int mode);
    Q_INVOKABLE void updateButtonState();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] int currentInit() const { return m_currentInit; }
    [[nodiscard]] VideoGridModel* videos() { return &m_videos; }
    [[nodiscard]] bool stwButtonVisible() const { return m_stwButton; }
    [[nodiscard]] bool brButtonVisible() const { return m_brButton; }
    [[nodiscard]] bool stwNew() const { return m_stwNew; }
    [[nodiscard]] bool brNew() const { return m_brNew; }
    [[nodiscard]] Panel* panel() const { return m_panel; }

Q_SIGNALS:
    void builtChanged();
    void buttonsChanged();
    void badgesChanged();

private:
    void checkNew(const std::vector<NewsYoutube>& list, const char* lastKey, bool& badge);
    void build(int mode);
    void fillIfBuiltEmpty(int mode);

    PrefStore& m_prefs;
    VideoCellServices m_cells;
    QPointer<Panel> m_panel;
    std::vector<NewsYoutube> m_brData;
    std::vector<NewsYoutube> m_stwData;
    VideoGridModel m_videos;
    QString m_title;
    int m_currentInit = None;
    bool m_stwButton = false;
    bool m_brButton = false;
    bool m_stwNew = false;
    bool m_brNew = false;
};

} // namespace lantern
