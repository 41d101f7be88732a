#pragma once

#include "app/Panel.h"
#include "app/widgets/SizeHelper.h"
#include "app/widgets/ViewRows.h"
#include "pvp/challenges/BPCheckListPanel.h"
#include "pvp/challenges/BPCheckUtil.h"
#include "pvp/challenges/BPSummaryScript.h"
#include "pvp/challenges/BRMultiSelectionHandler.h"
#include "pvp/challenges/ChallengeContext.h"
#include "pvp/challenges/Records.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

class BRTrackableRowScript;
class Device;
class AnalyticsGateway;
class PrefStore;
class Scheduler;
class Settings;

/// The battle-pass panel. Its drop-down shows the season's battle-pass sections first (each with
/// its done count, checklist and guide picture, under a summary bar of all sections) and then
/// one entry per trackable, whose entries are ticked off singly or value by value in the
/// selection sheet. A panel-wide toggle hides completed trackable entries. Every tick is stored
/// the moment it is made.
class PvPBPChallengeScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QStringList ddOptions READ ddOptions NOTIFY ddOptionsChanged)
    Q_PROPERTY(int ddIndex READ ddIndex NOTIFY contentChanged)
    Q_PROPERTY(QVariantList rows READ rowsForView NOTIFY contentChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentChanged)
    Q_PROPERTY(bool summaryVisible READ summaryVisible NOTIFY contentChanged)
    Q_PROPERTY(bool trackingBarVisible READ trackingBarVisible NOTIFY contentChanged)
    Q_PROPERTY(double topRoom READ topRoom NOTIFY contentChanged)
    Q_PROPERTY(double bottomRoom READ bottomRoom NOTIFY contentChanged)
    Q_PROPERTY(QString message READ message NOTIFY contentChanged)
    Q_PROPERTY(bool messageVisible READ messageVisible NOTIFY contentChanged)
    Q_PROPERTY(int scrollGeneration READ scrollGeneration NOTIFY contentChanged)
    Q_PROPERTY(bool hideCompleted READ hideCompleted WRITE HideCompletedChange NOTIFY hideCompletedChanged)
    Q_PROPERTY(bool initDone READ initDone NOTIFY contentChanged)
    Q_PROPERTY(lantern::BPSummaryScript* summary READ summaryObject CONSTANT)
    Q_PROPERTY(lantern::BPCheckListPanel* checkList READ checkListObject CONSTANT)
    Q_PROPERTY(lantern::BRMultiSelectionHandler* selection READ selectionObject CONSTANT)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    static constexpr const char* kHideCompleteKey = "BPTRACK_HIDE_COMPLETE";
    static constexpr const char* kGuideEvent = "CheckBPChallenge";
    static constexpr const char* kGuideParam = "guide";
    /// The drop-down's first entry, the battle-pass checklist.
    static constexpr const char* kBattlePassCaption = "Battle Pass Challenges";
    /// The remote setting that holds the video service's short-link prefix, and its default.
    static constexpr const char* kVideoPrefixKey = "YT_LINK_BASE_URL";
    static constexpr const char* kVideoPrefixSetting = "ytLinkBaseUrl";

    static constexpr double kSectionRowHeight = 170;
    static constexpr double kTrackableRowHeight = 200;
    static constexpr double kMessageHeight = 100;
    static constexpr double kEndMargin = 100;
    static constexpr double kSummaryRoom = 160;
    static constexpr double kTrackingBarRoom = 140;
    static constexpr VerticalLayout kLayout { 20, 20, 10 };

    /// The panel itself, the checklist sheet and the selection sheet.
    struct Panels {
        Panel* panel = nullptr;
        Panel* checkList = nullptr;
        Panel* selection = nullptr;
    };
    /// Opens a guide picture full screen: its title and its address.
    using GuideViewer = std::function<void(const QString& title, const QString& url)>;
    using IconSource = std::function<QString(const QString& name)>;

    PvPBPChallengeScript(PrefStore& prefs, const Settings& settings, Scheduler& scheduler, Device& device,
        AnalyticsGateway& analytics, Panels panels, GuideViewer guideViewer, IconSource bpItemIcon,
        QObject* parent = nullptr);
    ~PvPBPChallengeScript() override;

    /// New battle-pass data: what was built from the old data goes, and is built again on the
    /// next opening (at once when the panel is open now).
    void init(const BPData& bpdata);
    /// New trackables; the drop-down keeps the entries of the first opening.
    void setTrackables(std::vector<BRTrackable> trackables);

    /// The menu's entry point: builds the content on the first opening, then opens the panel.
    Q_INVOKABLE void initAndShow();
    /// Shows the battle pass (0) or trackable `index` − 1.
    Q_INVOKABLE void OnDDChange(int index);
    /// The hide-completed toggle: stored, and told to every trackable row shown.
    Q_INVOKABLE void HideCompletedChange(bool value);
    /// Opens a section's guide picture.
    void showImage(const BPSection& section);
    /// A section's counts changed: the summary bar adds them up again.
    void statsUpdated();

    [[nodiscard]] const BPData& bpdata() const { return m_bpdata; }
    [[nodiscard]] const std::vector<BRTrackable>& trackables() const { return m_trackables; }
    [[nodiscard]] QStringList ddOptions() const { return m_ddOptions; }
    [[nodiscard]] int ddIndex() const { return m_ddIndex; }
    [[nodiscard]] QList<QObject*> rows() const { return m_rows; }
    [[nodiscard]] QVariantList rowsForView() const { return viewRows(m_rows); }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] bool summaryVisible() const { return m_built && m_ddIndex == 0; }
    [[nodiscard]] bool trackingBarVisible() const { return m_built && m_ddIndex >= 1; }
    [[nodiscard]] double topRoom() const { return summaryVisible() ? kSummaryRoom : 0; }
    [[nodiscard]] double bottomRoom() const { return trackingBarVisible() ? kTrackingBarRoom : 0; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool messageVisible() const { return !m_message.isEmpty(); }
    [[nodiscard]] int scrollGeneration() const { return m_scrollGeneration; }
    [[nodiscard]] bool hideCompleted() const { return m_hideCompleted; }
    [[nodiscard]] bool initDone() const { return m_initDone; }
    [[nodiscard]] Panel* panel() const;
    [[nodiscard]] BPSummaryScript& summary() { return m_summary; }
    [[nodiscard]] BPCheckListPanel& checkList() { return m_checkList; }
    [[nodiscard]] BRMultiSelectionHandler& selection() { return m_selection; }
    [[nodiscard]] BPCheckUtil& checks() { return m_checks; }
    /// The trackable rows shown now.
    [[nodiscard]] QList<BRTrackableRowScript*> trList() const;

Q_SIGNALS:
    void ddOptionsChanged();
    void contentChanged();
    void hideCompletedChanged();

private:
    void build();
    void clearContent();
    void showBattlePass();
    void showTrackable(const BRTrackable& trackable);
    [[nodiscard]] BPSummaryScript* summaryObject() { return &m_summary; }
    [[nodiscard]] BPCheckListPanel* checkListObject() { return &m_checkList; }
    [[nodiscard]] BRMultiSelectionHandler* selectionObject() { return &m_selection; }

    PrefStore& m_prefs;
    AnalyticsGateway& m_analytics;
    QPointer<Panel> m_panel;
    GuideViewer m_guideViewer;
    BPCheckUtil m_checks;
    ChallengeContext m_context;
    BPCheckListPanel m_checkList;
    BRMultiSelectionHandler m_selection;
    BPSummaryScript m_summary;

    BPData m_bpdata;
    std::vector<BRTrackable> m_trackables;
    QStringList m_ddOptions;
    int m_ddIndex = 0;
    bool m_initDone = false;
    bool m_built = false;
    bool m_hideCompleted = true;
    QList<QObject*> m_rows;
    QList<QPointer<BRTrackableRowScript>> m_trList;
    double m_contentHeight = 0;
    QString m_message;
    int m_scrollGeneration = 0;
};

} // namespace lantern
