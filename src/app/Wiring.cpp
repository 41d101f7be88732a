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
    wireShell(app);
}

} // namespace lantern
