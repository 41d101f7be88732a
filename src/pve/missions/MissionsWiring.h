#pragma once

namespace lantern {

class App;

/// Creates the mission controller, registers the mission panel and its PvE menu entry.
void wireMissions(App& app);

} // namespace lantern
