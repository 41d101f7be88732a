#include "app/LoadingScript.h"

#include "platform/Scheduler.h"

namespace lantern {

LoadingScript::LoadingScript(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
}

void LoadingScript::start()
{
    m_scheduler.callLater(500, [this] {
        m_loadStarted = true;
        Q_EMIT loadStartedChanged();
        setProgress(0.0);
    });
}

QString LoadingScript::labelFor(std::optional<double> progress)
{
    if (!progress) {
        return QStringLiteral("0%");
    }
    // Below 90 the figure runs ten ahead, so the screen never sits at 0 while loading.
    // The small bias undoes binary rounding, so 0.29 reads as 29 and not 28.999... truncated.
    int n = int(*progress * 100.0 + 1e-9);
    if (n < 90) {
        n += 10;
    }
    return QString::number(n) + QLatin1Char('%');
}

void LoadingScript::setProgress(double progress)
{
    const QString next = labelFor(m_loadStarted ? std::optional<double>(progress) : std::nullopt);
    if (next != m_label) {
        m_label = next;
        Q_EMIT labelChanged();
    }
}

} // namespace lantern
