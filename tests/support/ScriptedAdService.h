#pragma once

#include "platform/AdService.h"

#include <QStringList>

namespace lantern::test {

/// An ad service the test drives: it records what it was asked, and the test decides when a
/// placement has loaded and how a shown ad ends.
class ScriptedAdService final : public AdService {
    Q_OBJECT
public:
    bool supported = true;
    bool initialized = false;
    QString gameId;
    QStringList loads;
    QStringList shows;

    [[nodiscard]] bool isSupported() const override { return supported; }
    void initialize(const QString& id) override;
    [[nodiscard]] bool isInitialized() const override { return initialized; }
    void load(const QString& placement) override { loads << placement; }
    void show(const QString& placement) override { shows << placement; }

    /// Reports both placements loaded.
    void loadBoth();
    /// Reports how the rewarded ad ended.
    void finishRewarded(ShowResult result);
};

} // namespace lantern::test
