#pragma once

#include "app/Lifetime.h"
#include "platform/QmlInstances.h"
#include "platform/Services.h"

#include <memory>

namespace lantern {

class BackgroundWork;
class DataControlScript;
class ImageCache;
class PictureRegistry;
class Shell;
class SpriteResolver;
class UpdateHandler;

/// What the wiring of a subsystem at the shell's level may use: the platform services, the
/// shell, the data store with its update pipeline, and the pictures. The composition root builds
/// them in this order and hands this on; nothing is looked up by name.
struct ShellContext {
    Services services;
    Shell& shell;
    DataControlScript& data;
    UpdateHandler& updates;
    ImageCache& imageCache;
    PictureRegistry& pictures;
    SpriteResolver& sprites;
    Lifetime& lifetime;
    /// Where a subsystem provides the long-lived services its views reach as QML singletons.
    QmlInstances& qml;
    /// Where long decodes run, away from the UI thread.
    BackgroundWork& work;

    /// Ties an object to the app's lifetime; the objects go in reverse order of keeping.
    template <class T> T& keep(std::unique_ptr<T> owned) const { return lifetime.keep(std::move(owned)); }
};

} // namespace lantern
