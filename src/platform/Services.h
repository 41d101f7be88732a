#pragma once

namespace lantern {

class AnalyticsGateway;
class Clock;
class Device;
class FileStore;
class HttpClient;
class PrefStore;
class Scheduler;
class Settings;

/// The platform services the app is built on; the executable passes the real ones, tests pass
/// doubles. Each class takes from here only the services it uses.
struct Services {
    Clock& clock;
    Scheduler& scheduler;
    HttpClient& http;
    PrefStore& prefs;
    FileStore& files;
    Settings& settings;
    Device& device;
    AnalyticsGateway& analytics;
};

} // namespace lantern
