#pragma once

namespace lantern {

class NotificationPresenter;
class ResearchAlarmScript;
struct CoreContext;

/// What the research alarm offers the features wired after it: the alarm, which another view
/// can open with the uncollected research points filled in (`setUncollectedInfo`).
struct ResearchAlarmWired {
    ResearchAlarmScript& alarm;
};

/// Wires the research alarm: the app's local notifications (made now, so a pending alarm is
/// armed again at every start, shown through `presenter` when there is one), the notification
/// control started with the main screen, the alarm with its panel "research" and the PvE menu
/// entry.
ResearchAlarmWired wireResearchAlarm(const CoreContext& core, NotificationPresenter* presenter);

} // namespace lantern
