#pragma once

#include "Catalogue.h"

#include <QImage>
#include <vector>

namespace artgen {

/// A review sheet: for every folder a label and up to `perFolder` of its pictures in rows of
/// `columns`, scaled to one cell size on the app's background colour, so a whole run can be
/// judged at a glance.
QImage contactSheet(const std::vector<std::pair<const Item*, QImage>>& pictures, int perFolder, int columns, int cell);

} // namespace artgen
