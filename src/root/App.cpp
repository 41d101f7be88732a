#include "root/App.h"

#include "app/Shell.h"

namespace lantern {

App::App(Services services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_shell(std::make_unique<Shell>(m_services))
{
}

App::~App() = default;

} // namespace lantern
