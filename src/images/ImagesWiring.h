#pragma once

namespace lantern {

class App;

/// Creates the image cache, the picture registry behind the "lantern" image provider and the
/// views' "images" helper; feeds the sprite resolver its mission-icon table.
void wireImages(App& app);

} // namespace lantern
