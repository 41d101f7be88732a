#pragma once

#include "pvp/challenges/BRTrackableRowScript.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// A trackable entry with at most one value: one tap ticks it off, and with hide completed on
/// it leaves the list three seconds later unless it is unticked within them.
class BRTrackableSingleScript : public BRTrackableRowScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
public:
    static constexpr int kRemoveDelayMs = 3000;

    using BRTrackableRowScript::BRTrackableRowScript;

    void init(const BRTrackableEntry& entry, const BRTrackable& trackable, bool autoRemove);
    void Tapped() override;
    [[nodiscard]] QString kind() const override { return QStringLiteral("single"); }
    [[nodiscard]] int leaveDelayMs() const override { return kRemoveDelayMs; }

private:
    void updateText();
};

} // namespace lantern
