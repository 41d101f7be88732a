#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

class Clock;
class DialogPanelScript;
class NotificationControlScript;
class Panel;
class PrefStore;

/// The research alarm: from the research points generated per hour, the storage limit and the
/// points not yet collected it works out when the storage fills, lets the player shift that
/// moment by an offset in hours, and schedules one notification for it. Only scheduling sets an
/// alarm; every change of a field only recomputes the result text.
class ResearchAlarmScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The research alarm wiring makes it")
    Q_PROPERTY(QString generationText READ generationText WRITE setGenerationText NOTIFY fieldsChanged)
    Q_PROPERTY(QString limitText READ limitText WRITE setLimitText NOTIFY fieldsChanged)
    Q_PROPERTY(QString offsetText READ offsetText WRITE setOffsetText NOTIFY fieldsChanged)
    Q_PROPERTY(QString uncollectedText READ uncollectedText WRITE setUncollectedText NOTIFY fieldsChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultChanged)
    Q_PROPERTY(bool canSchedule READ canSchedule NOTIFY resultChanged)
    Q_PROPERTY(QString pendingText READ pendingText NOTIFY pendingChanged)
public:
    static constexpr const char* kGenerationKey = "RESEARCH_GEN";
    static constexpr const char* kLimitKey = "RESEARCH_LIMIT";
    static constexpr int kDefaultGeneration = 50;
    static constexpr int kDefaultLimit = 1200;
    /// The hours used when a negative offset reaches past the moment the limit is reached.
    static constexpr double kNegativeOffsetHours = 0.1;
    static constexpr const char* kNegativeOffsetText = "Negative Offset is longer than the hours to limit.";
    static constexpr const char* kNoRateText = "Enter a generation rate above 0 to see when the limit will be reached.";
    static constexpr const char* kTooFarText = "\nThat is too far ahead to set a notification.";

    ResearchAlarmScript(PrefStore& prefs, Clock& clock, DialogPanelScript& dialog,
        NotificationControlScript& notifications, QObject* parent = nullptr);

    /// The panel, opened when another view pre-fills the uncollected points.
    void setPanel(Panel* panel);

    /// When the view starts: fills the rate and limit fields from the stored values and computes.
    Q_INVOKABLE void loadData();
    /// The rate or limit field was edited: stores both and recomputes.
    Q_INVOKABLE void inputChanged();
    /// The offset or the uncollected field was edited: recomputes.
    Q_INVOKABLE void offsetChanged();
    /// Fills the uncollected points (decimal text), recomputes and opens the panel.
    Q_INVOKABLE void setUncollectedInfo(const QString& uncollectedResearch);
    /// Schedules the notification for the moment of the last computation.
    Q_INVOKABLE void scheduleNotif();
    /// Recomputes the result text and `hoursToNotif`.
    void updateTime();

    /// The field's text as a whole number; on failure the error dialog says why and 0 is used.
    qint32 parseIntFromInput(const QString& input);
    /// Hours until the storage fills, rounded to one place with halves to the even neighbour;
    /// none when the rate is not above 0.
    [[nodiscard]] static std::optional<double> hoursToLimit(qint32 limit, qint32 uncollected, qint32 generation);

    [[nodiscard]] QString generationText() const { return m_generationText; }
    [[nodiscard]] QString limitText() const { return m_limitText; }
    [[nodiscard]] QString offsetText() const { return m_offsetText; }
    [[nodiscard]] QString uncollectedText() const { return m_uncollectedText; }
    void setGenerationText(const QString& text);
    void setLimitText(const QString& text);
    void setOffsetText(const QString& text);
    void setUncollectedText(const QString& text);
    [[nodiscard]] QString resultText() const { return m_result; }
    [[nodiscard]] bool canSchedule() const { return m_canSchedule; }
    /// Whether an alarm is set and when it is due ("An alarm is set for Wed 14:05.").
    [[nodiscard]] QString pendingText() const;
    [[nodiscard]] double hoursToNotif() const { return m_hoursToNotif; }
    [[nodiscard]] qint32 generation() const { return m_generation; }
    [[nodiscard]] qint32 limit() const { return m_limit; }

Q_SIGNALS:
    void fieldsChanged();
    void resultChanged();
    void pendingChanged();

private:
    [[nodiscard]] float readOffset();
    [[nodiscard]] std::optional<QDateTime> dueAt(double hours) const;
    void showParseError(const QString& message);
    void setResult(const QString& text, double hours, bool canSchedule);

    PrefStore& m_prefs;
    Clock& m_clock;
    DialogPanelScript& m_dialog;
    NotificationControlScript& m_notifications;
    QPointer<Panel> m_panel;
    qint32 m_generation = kDefaultGeneration;
    qint32 m_limit = kDefaultLimit;
    double m_hoursToNotif = 0;
    bool m_canSchedule = false;
    QString m_generationText;
    QString m_limitText;
    QString m_offsetText;
    QString m_uncollectedText;
    QString m_result;
};

} // namespace lantern
