/*
 * Builds the shell from the stored services and destroys it here, where Shell is complete.
 */
#include "root/App.h"

#include "app/Shell.h"

namespace lantern {

App::App(Services services, PushServices push, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_push(push)
    , m_shell(std::make_unique<Shell>(m_services))
{
}

App::~App() = default;

} // namespace lantern
