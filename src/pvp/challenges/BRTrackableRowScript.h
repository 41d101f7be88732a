#pragma once

#include "pvp/challenges/BRTrackableInterface.h"
#include "pvp/challenges/Records.h"
#include "pvp/challenges/RowRemovalTimer.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

struct ChallengeContext;

/// What both kinds of trackable row share: the entry and its trackable, the title, the video
/// button, the done state and the hide-completed rule. A done row leaves the list while hide
/// completed is on, after a wait that a tap within it cancels.
class BRTrackableRowScript : public QObject, public BRTrackableInterface {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool videoVisible READ videoVisible NOTIFY changed)
    Q_PROPERTY(bool isDone READ isDone NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool leaving READ leaving NOTIFY changed)
    Q_PROPERTY(int leaveDelayMs READ leaveDelayMs CONSTANT)
    Q_PROPERTY(bool hasValues READ hasValues CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY changed)
    Q_PROPERTY(int valueCount READ valueCount NOTIFY changed)
public:
    /// An entry's `video` that starts with this is a full address; anything else is an identifier.
    static constexpr const char* kFullAddressStart = "https:";

    BRTrackableRowScript(ChallengeContext& context, QObject* parent = nullptr);

    /// Opens the entry's video guide in the browser.
    Q_INVOKABLE void OpenVideo();
    void HideCompletedChanged(bool hideCompleted) override;
    /// Ends a removal wait that still runs (the row leaves the list, or was tapped back).
    void cancelRemoval() { m_removal.cancel(); }
    Q_INVOKABLE virtual void Tapped() = 0;

    /// The address a video value opens: a full "https:" address as it is, else the short-link
    /// prefix followed by the identifier (escaped, so it stays one path segment).
    [[nodiscard]] static QString videoAddress(const QString& video, const QString& prefix);

    [[nodiscard]] virtual QString kind() const = 0;
    /// How long a done row waits before it leaves, so the view can show the undo window.
    [[nodiscard]] virtual int leaveDelayMs() const = 0;
    /// An entry of several values is ticked in the value sheet and shows "done/count".
    [[nodiscard]] virtual bool hasValues() const { return false; }
    [[nodiscard]] virtual QString countText() const { return {}; }
    [[nodiscard]] virtual int doneCount() const { return 0; }
    [[nodiscard]] virtual int valueCount() const { return 0; }
    [[nodiscard]] QString title() const { return m_entry.title; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] bool videoVisible() const { return !m_entry.video.isEmpty(); }
    [[nodiscard]] bool isDone() const { return m_isDone; }
    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] bool leaving() const { return m_removal.pending(); }
    [[nodiscard]] bool autoRemove() const { return m_autoRemove; }
    [[nodiscard]] const BRTrackableEntry& entry() const { return m_entry; }
    [[nodiscard]] const BRTrackable& trackable() const { return m_trackable; }

Q_SIGNALS:
    void changed();

protected:
    /// Keeps the entry, reads nothing yet; the row kinds then read their done state.
    void initRow(const BRTrackableEntry& entry, const BRTrackable& trackable, bool autoRemove);
    /// A done row with hide completed on leaves at once.
    void hideIfDone();
    /// Starts the wait after which the row leaves if it is still done and hide completed is on.
    void startRemoval(int ms);
    [[nodiscard]] ChallengeContext& context() const { return m_context; }

    BRTrackableEntry m_entry;
    BRTrackable m_trackable;
    bool m_isDone = false;
    QString m_text;

private:
    ChallengeContext& m_context;
    bool m_autoRemove = false;
    bool m_shown = true;
    RowRemovalTimer m_removal;
};

} // namespace lantern
