#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace lantern {

class Scheduler;
class Settings;

/// The video-ad service: two placements, the skippable "video" and the rewarded "rewardedVideo",
/// each loaded before it can be shown. Everything it has to say comes back as signals on the main
/// loop. The desktop has no such service: `UnsupportedAdService` says so, and `DemoAdService`
/// plays placeholder ads inside the app so the scheduler can be walked through by hand.
class AdService : public QObject {
    Q_OBJECT
public:
    /// How a shown ad ended.
    enum class ShowResult { Skipped, Completed, Undetermined };
    Q_ENUM(ShowResult)

    static constexpr const char* kVideo = "video";
    static constexpr const char* kRewardedVideo = "rewardedVideo";

    using QObject::QObject;

    /// False on a device where no ads can be shown at all.
    [[nodiscard]] virtual bool isSupported() const = 0;
    /// Starts the service with the app's identifier.
    virtual void initialize(const QString& gameId) = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    /// Asks for `placement` to be loaded; `loaded` or `loadFailed` follows.
    virtual void load(const QString& placement) = 0;
    /// Shows `placement`; `showStarted` and then `showCompleted`, or `showFailed`, follow.
    virtual void show(const QString& placement) = 0;

Q_SIGNALS:
    void loaded(const QString& placement);
    void loadFailed(const QString& placement, const QString& error, const QString& message);
    void showFailed(const QString& placement, const QString& error, const QString& message);
    void showStarted(const QString& placement);
    void showClicked(const QString& placement);
    void showCompleted(const QString& placement, lantern::AdService::ShowResult result);
};

/// The desktop's default: there is no video-ad service here.
class UnsupportedAdService final : public AdService {
    Q_OBJECT
public:
    using AdService::AdService;

    [[nodiscard]] bool isSupported() const override { return false; }
    void initialize(const QString&) override { }
    [[nodiscard]] bool isInitialized() const override { return false; }
    void load(const QString& placement) override;
    void show(const QString& placement) override;
};

/// The ad service the "adService" setting names: "demo" for `DemoAdService`, anything else
/// (the default "none") for `UnsupportedAdService`.
[[nodiscard]] std::unique_ptr<AdService> makeAdService(const Settings& settings, Scheduler& scheduler);

} // namespace lantern
