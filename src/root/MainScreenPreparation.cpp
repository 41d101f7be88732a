#include "root/MainScreenPreparation.h"

#include "app/LayoutMetrics.h"
#include "platform/QtHttpClient.h"

#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace lantern {

MainScreenPreparation::MainScreenPreparation(
    QQmlEngine& engine, QQuickWindow& window, const LayoutMetrics& metrics, QUrl mainScreen)
    : QObject(&window)
    , m_engine(engine)
    , m_window(window)
    , m_metrics(metrics)
    , m_url(std::move(mainScreen))
{
}

void MainScreenPreparation::startAfterFirstFrame()
{
    // The frame may be swapped on the render thread; the work starts on this object's thread.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        &m_window, &QQuickWindow::frameSwapped, this,
        [this, connection] {
            disconnect(*connection);
            start();
        },
        Qt::QueuedConnection);
}

void MainScreenPreparation::start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    // The engine keeps what it compiled for this address while the component holds it, and
    // hands it to every later load of the same address.
    m_component = new QQmlComponent(&m_engine, m_url, QQmlComponent::Asynchronous, this);
    QtHttpClient::prepareTls();
    prepareFonts();
}

void MainScreenPreparation::prepareFonts()
{
    // Resolving a face and measuring a line loads its font engine and the advances of the
    // common letters into this thread's font cache, which the views' text layout then finds.
    static const QString sample
        = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?%()-+/'\"");
    for (const QFont& font : m_metrics.typeScaleFonts()) {
        (void)QFontMetricsF(font).horizontalAdvance(sample);
    }
}

} // namespace lantern
