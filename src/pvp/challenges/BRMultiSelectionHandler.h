#pragma once

#include "app/Panel.h"
#include "app/widgets/SizeHelper.h"
#include "app/widgets/ViewRows.h"
#include "pvp/challenges/Records.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class BPCheckUtil;
class BRTrackableMultiScript;

/// The one selection sheet of the trackables: the values of one several-values entry, each
/// ticked on its own and stored at once. However the sheet closes (its close button, "mark all"
/// or the back key), the row that opened it counts again.
class BRMultiSelectionHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QVariantList lines READ linesForView NOTIFY contentChanged)
    Q_PROPERTY(double sheetHeight READ sheetHeight NOTIFY contentChanged)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    static constexpr double kLineHeight = 120;
    static constexpr double kEndMargin = 100;
    /// Room for the sheet's title and buttons above and below the lines.
    static constexpr double kChrome = 100;
    static constexpr VerticalLayout kLayout { 10, 10, 10 };

    BRMultiSelectionHandler(BPCheckUtil& checks, Panel* sheet, QObject* parent = nullptr);

    void ShowSelection(BRTrackableMultiScript* row, const BRTrackableEntry& entry, const BRTrackable& trackable);
    /// A line was tapped: stores its new state.
    void StatusChanged(int index, bool isDone);
    /// Stores every value as done and closes the sheet.
    Q_INVOKABLE void MarkAll();
    /// Closes the sheet and lets the row count again.
    Q_INVOKABLE void CloseSelection();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QList<QObject*> lines() const { return m_lines; }
    [[nodiscard]] QVariantList linesForView() const { return viewRows(m_lines); }
    [[nodiscard]] double sheetHeight() const { return m_sheetHeight; }
    [[nodiscard]] Panel* panel() const;

Q_SIGNALS:
    void contentChanged();

private:
    /// Tells the row once that its sheet is closed.
    void finish();

    BPCheckUtil& m_checks;
    QPointer<Panel> m_sheet;
    QPointer<BRTrackableMultiScript> m_row;
    bool m_active = false;
    BRTrackableEntry m_entry;
    BRTrackable m_trackable;
    QString m_title;
    QList<QObject*> m_lines;
    double m_sheetHeight = 0;
};

} // namespace lantern
