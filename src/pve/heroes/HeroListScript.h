#pragma once

#include "app/widgets/SizeHelper.h"
#include "pve/heroes/HeroPanelScript.h"

#include <QtQml/qqmlregistration.h>

class QRandomGenerator;

namespace lantern {

class HeroPerkSearchScript;

/// The class list: one class card per hero class, in data order. The cards are built on the
/// first opening that finds classes and kept for the rest of the run.
class HeroListScript : public lantern::HeroPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hero browser makes the class list")
    Q_PROPERTY(bool initDone READ initDone NOTIFY initDoneChanged)
    Q_PROPERTY(lantern::HeroPerkSearchScript* search READ search CONSTANT)
public:
    static constexpr const char* kTitle = "Heroes";
    static constexpr double kCardHeight = 420;
    static constexpr VerticalLayout kLayout { 40, 40, 30 };

    /// `search` is the hero and perk search shown above the class cards.
    HeroListScript(
        HeroBrowserContext& context, QRandomGenerator& random, HeroPerkSearchScript& search, QObject* parent = nullptr);

    /// The class list's menu entry: builds the cards the first time, then opens the panel.
    Q_INVOKABLE void initAndShow();

    [[nodiscard]] bool initDone() const { return m_initDone; }
    [[nodiscard]] HeroPerkSearchScript* search() const { return &m_search; }

Q_SIGNALS:
    void initDoneChanged();

private:
    QRandomGenerator& m_random;
    HeroPerkSearchScript& m_search;
    bool m_initDone = false;
};

} // namespace lantern
