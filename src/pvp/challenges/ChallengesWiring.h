#pragma once

namespace lantern {

class PvPBPChallengeScript;
struct CoreContext;

/// What the battle pass offers the features wired after it.
struct ChallengesWired {
    PvPBPChallengeScript& battlePass;
};

/// Wires the battle-pass checklists and the trackables: the panel "bpchallenges" with its
/// checklist sheet and value sheet, the PvP menu entry, and the "bpdata" and "brtrackables" sets.
ChallengesWired wireChallenges(const CoreContext& core);

} // namespace lantern
