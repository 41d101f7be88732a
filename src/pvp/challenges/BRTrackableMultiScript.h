#pragma once

#include "pvp/challenges/BRTrackableRowScript.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class BRMultiSelectionHandler;

/// A trackable entry with several values, ticked one by one in the selection sheet. The row
/// shows how many are done ("2/3"); once all are, it is struck through and, with hide completed
/// on, leaves the list five seconds after the sheet closes.
class BRTrackableMultiScript : public BRTrackableRowScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
public:
    static constexpr int kRemoveDelayMs = 5000;

    BRTrackableMultiScript(ChallengeContext& context, BRMultiSelectionHandler& selection, QObject* parent = nullptr);

    void init(const BRTrackableEntry& entry, const BRTrackable& trackable, bool autoRemove);
    /// Opens the selection sheet for this entry.
    void Tapped() override;
    /// The sheet closed: counts again and starts the wait when everything is done.
    void OnSelectionClosed();
    [[nodiscard]] QString kind() const override { return QStringLiteral("multi"); }
    [[nodiscard]] int leaveDelayMs() const override { return kRemoveDelayMs; }

    [[nodiscard]] bool hasValues() const override { return true; }
    [[nodiscard]] QString countText() const override { return m_countText; }
    [[nodiscard]] int doneCount() const override { return m_done; }
    [[nodiscard]] int valueCount() const override { return int(m_entry.values.size()); }

private:
    void updateText(int done);

    QPointer<BRMultiSelectionHandler> m_selection;
    int m_done = 0;
    QString m_countText;
};

} // namespace lantern
