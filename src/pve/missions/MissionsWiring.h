#pragma once

namespace lantern {

class QELController;
struct CoreContext;

/// What the mission alerts offer the features wired after them.
struct MissionsWired {
    QELController& controller;
};

/// Wires the mission alerts: the controller, its panel "missions" (opened through
/// `refreshAndOpen`), the PvE menu entry, and the attribution caption read when the main screen
/// starts.
MissionsWired wireMissions(const CoreContext& core);

} // namespace lantern
