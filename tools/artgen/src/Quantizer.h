#pragma once

#include <QImage>

namespace artgen {

/// Reduces a picture to an 8-bit palette (at most 256 colours with alpha) by median cut, which
/// keeps flat-shaded icons faithful and makes their PNG files several times smaller. Fully
/// transparent pixels share one palette entry so empty areas compress to almost nothing.
/// Deterministic: the same picture always gives the same palette and indices.
QImage quantize(const QImage& source, int maxColours = 256);

} // namespace artgen
