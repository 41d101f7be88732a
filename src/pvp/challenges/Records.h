#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// One battle-pass challenge, identified by its position in its section.
struct BPChallenge {
    QString description;
    QString reward;
    QString guide;
};
LANTERN_JSON(BPChallenge, description, reward, guide)

/// A section of the battle pass (a week, an event); its name is part of the done-state keys.
struct BPSection {
    QString name;
    QString guide;
    QString reward;
    std::vector<BPChallenge> challenges;
};
LANTERN_JSON(BPSection, name, guide, reward, challenges)

/// The battle pass of one season.
struct BPData {
    qint32 season = 0;
    std::vector<BPSection> sections;
};
LANTERN_JSON(BPData, season, sections)

/// How far a section has come: its ticked challenges and all of its challenges (computed, not stored).
struct BPSectionStats {
    int countDone = 0;
    int totalCount = 0;
    [[nodiscard]] bool complete() const { return countDone == totalCount; }
    bool operator==(const BPSectionStats&) const = default;
};

/// One entry of a trackable; more than one value makes it a several-values entry.
struct BRTrackableEntry {
    QString id;
    QString title;
    QString description;
    QString video;
    std::vector<QString> values;
};
LANTERN_JSON(BRTrackableEntry, id, title, description, video, values)

/// A trackable checklist of one season.
struct BRTrackable {
    qint32 season = 0;
    QString title;
    QString id;
    QString message;
    std::vector<BRTrackableEntry> entries;
};
LANTERN_JSON(BRTrackable, season, title, id, message, entries)

} // namespace lantern
