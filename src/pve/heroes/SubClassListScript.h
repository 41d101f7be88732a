#pragma once

#include "app/widgets/SizeHelper.h"
#include "pve/heroes/HeroPanelScript.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The hero list panel: one hero row per hero, in the order given, under the caller's title.
class SubClassListScript : public lantern::HeroPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hero browser makes the hero list")
public:
    static constexpr VerticalLayout kLayout { 30, 30, 20 };
    static constexpr double kEndPadding = 100;

    using HeroPanelScript::HeroPanelScript;

    void initList(const HeroList& heroes, const QString& titleText);
};

} // namespace lantern
