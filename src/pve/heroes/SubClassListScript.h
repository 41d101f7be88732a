#pragma once

#include "app/widgets/SizeHelper.h"
#include "pve/heroes/HeroPanelScript.h"

namespace lantern {

/// The hero list panel: one hero row per hero, in the order given, under the caller's title.
class SubClassListScript : public HeroPanelScript {
    Q_OBJECT
public:
    static constexpr VerticalLayout kLayout { 30, 30, 20 };
    static constexpr double kEndPadding = 100;

    using HeroPanelScript::HeroPanelScript;

    void initList(const HeroList& heroes, const QString& titleText);
};

} // namespace lantern
