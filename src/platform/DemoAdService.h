#pragma once

#include "platform/AdService.h"
#include "platform/Scheduler.h"

#include <QSet>

namespace lantern {

/// An ad service that plays placeholder ads inside the app, so the ad scheduler can be walked
/// through on the desktop. A full-screen view binds to it while `playing`: a countdown, and a
/// button that skips the skippable ad once `kSkippableAfterSeconds` have passed and closes either
/// ad at its end. Placements load after a short delay and stay loaded after being shown.
class DemoAdService final : public AdService {
    Q_OBJECT
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(QString placement READ placement NOTIFY stateChanged)
    Q_PROPERTY(bool rewarded READ rewarded NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(bool canSkip READ canSkip NOTIFY stateChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)
    Q_PROPERTY(QString actionText READ actionText NOTIFY stateChanged)
public:
    static constexpr int kSkippableAfterSeconds = 5;

    struct Timing {
        int loadMs = 1500;
        int videoSeconds = 15;
        int rewardedSeconds = 30;
    };

    DemoAdService(Scheduler& scheduler, Timing timing, QObject* parent = nullptr);
    ~DemoAdService() override;

    [[nodiscard]] bool isSupported() const override { return true; }
    void initialize(const QString& gameId) override;
    [[nodiscard]] bool isInitialized() const override { return m_initialized; }
    void load(const QString& placement) override;
    void show(const QString& placement) override;

    [[nodiscard]] bool playing() const { return !m_placement.isEmpty(); }
    [[nodiscard]] QString placement() const { return m_placement; }
    [[nodiscard]] bool rewarded() const { return m_placement == QLatin1String(kRewardedVideo); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] int remainingSeconds() const { return m_length - m_elapsed; }
    [[nodiscard]] double progress() const { return m_length > 0 ? double(m_elapsed) / m_length : 1.0; }
    [[nodiscard]] bool finished() const { return playing() && m_elapsed >= m_length; }
    [[nodiscard]] bool canSkip() const;
    [[nodiscard]] QString actionText() const;

    /// The ad's button (and the back key): closes a finished ad as completed, skips the skippable
    /// ad once it may be skipped, and does nothing otherwise.
    Q_INVOKABLE void skip();

Q_SIGNALS:
    void stateChanged();

private:
    void tick();
    void end(ShowResult result);

    Scheduler& m_scheduler;
    Timing m_timing;
    bool m_initialized = false;
    QSet<QString> m_loaded;
    QString m_placement;
    int m_length = 0;
    int m_elapsed = 0;
    Scheduler::TimerId m_timer = 0;
};

} // namespace lantern
