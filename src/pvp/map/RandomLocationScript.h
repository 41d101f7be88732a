#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace lantern {

/// The random landing spot: a tap picks one of the named locations and reveals its name letter
/// by letter. The reveal is driven from here on the scheduler, so the view only shows
/// `revealedText` (and reads `locationText` out to screen readers at once).
class RandomLocationScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString locationText READ locationText NOTIFY changed)
    Q_PROPERTY(QString revealedText READ revealedText NOTIFY changed)
    Q_PROPERTY(bool holderVisible READ holderVisible NOTIFY changed)
    Q_PROPERTY(bool revealing READ revealing NOTIFY changed)
    Q_PROPERTY(bool hasLocations READ hasLocations NOTIFY changed)
public:
    /// Time between two revealed letters.
    static constexpr int kRevealStepMs = 45;
    /// Picks a whole number from 0 to `bound` − 1.
    using Pick = std::function<int(int bound)>;

    /// Without `pick`, a generator seeded by the platform is made on first use.
    explicit RandomLocationScript(Scheduler& scheduler, Pick pick = {}, QObject* parent = nullptr);
    ~RandomLocationScript() override;

    void SetData(const QStringList& locations);
    /// Picks a location and starts revealing it; with no locations nothing is shown.
    Q_INVOKABLE void randomAndShow();

    [[nodiscard]] const QStringList& locations() const { return m_locations; }
    [[nodiscard]] QString locationText() const { return m_location; }
    [[nodiscard]] QString revealedText() const { return m_location.left(m_revealed); }
    [[nodiscard]] bool holderVisible() const { return m_holderVisible; }
    [[nodiscard]] bool revealing() const { return m_timer != 0; }
    [[nodiscard]] bool hasLocations() const { return !m_locations.isEmpty(); }

Q_SIGNALS:
    void changed();

private:
    void revealStep();
    void stopReveal();
    [[nodiscard]] int pick(int bound);

    Scheduler& m_scheduler;
    Pick m_pick;
    std::optional<QRandomGenerator> m_random;
    QStringList m_locations;
    QString m_location;
    qsizetype m_revealed = 0;
    bool m_holderVisible = false;
    Scheduler::TimerId m_timer = 0;
};

} // namespace lantern
