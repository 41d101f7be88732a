#include "app/Wiring.h"

#include "app/App.h"
#include "app/MainMenuScript.h"

namespace lantern {

void wireShell(App& app)
{
    app.onMainScreenStart([&app] { app.mainMenu().start(); });
}

void wireAll(App& app)
{
    // Subsystems first, the shell last: its start step applies the stored mode, which loads that
    // mode's data through the store the subsystems have wired.
    wireData(app);
    wireUpdates(app);
    wireImages(app);
    wireWidgets(app);
    wireMissions(app);
    wireShell(app);
}

} // namespace lantern
