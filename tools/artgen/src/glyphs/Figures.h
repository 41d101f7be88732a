#pragma once

#include "Canvas.h"
#include "Seed.h"

namespace artgen {

/// People and creatures shared by several painters: the bust of hero cards and survivor icons,
/// headgear variants, the monster heads and the personality faces.
namespace figure {
    /// Head and shoulders in the unit box, the head centred on (cx, headCy) with radius r.
    QPainterPath bust(qreal cx, qreal headCy, qreal r);
    /// One of `kHeadgearCount` hats, hoods and helmets over a head of radius r.
    void headgear(Pen& pen, int variant, qreal cx, qreal headCy, qreal r, const QColor& colour);
    inline constexpr int kHeadgearCount = 7;
    /// A monster head shaped by the name's words (wisp, hound, brute...) and the seed.
    void creature(Pen& pen, Seed& seed, const QString& name);
    /// A round face with the expression of a personality ("bold", "calm"...).
    void face(Pen& pen, const QString& mood);
    inline const char* const kMoods[] = { "bold", "calm", "cunning", "devout", "fierce", "jovial", "stoic", "wry" };
    /// The silhouette of a cosmetic of `type` ("outfit", "glider", "emote"...), varied by the seed.
    void cosmetic(Pen& pen, const QString& type, Seed& seed);
} // namespace figure

} // namespace artgen
