#pragma once

#include "app/widgets/SizeHelper.h"
#include "pve/heroes/HeroPanelScript.h"

class QRandomGenerator;

namespace lantern {

/// The class list: one class card per hero class, in data order. The cards are built on the
/// first opening that finds classes and kept for the rest of the run.
class HeroListScript : public HeroPanelScript {
    Q_OBJECT
    Q_PROPERTY(bool initDone READ initDone NOTIFY initDoneChanged)
public:
    static constexpr const char* kTitle = "Heroes";
    static constexpr double kCardHeight = 420;
    static constexpr VerticalLayout kLayout { 40, 40, 30 };

    HeroListScript(HeroBrowserContext& context, QRandomGenerator& random, QObject* parent = nullptr);

    /// The class list's menu entry: builds the cards the first time, then opens the panel.
    Q_INVOKABLE void initAndShow();

    [[nodiscard]] bool initDone() const { return m_initDone; }

Q_SIGNALS:
    void initDoneChanged();

private:
    QRandomGenerator& m_random;
    bool m_initDone = false;
};

} // namespace lantern
