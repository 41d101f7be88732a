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

class BPInfoPrefabScript;
struct ChallengeContext;

/// The checklist sheet. It shows either one section's challenges, ticked in place, or the
/// challenges of every section that are not done yet, each section under its divider, where a
/// ticked challenge leaves after a short wait.
class BPCheckListPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QVariantList rows READ rowsForView NOTIFY contentChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentChanged)
    Q_PROPERTY(QString bottomText READ bottomText NOTIFY contentChanged)
    Q_PROPERTY(bool bottomVisible READ bottomVisible NOTIFY contentChanged)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    static constexpr const char* kRemainingTitle = "Remaining Challenges";
    static constexpr const char* kBottomHint = "Tap challenges to mark as completed";
    static constexpr double kRowHeight = 170;
    static constexpr double kDividerHeight = 110;
    static constexpr double kEndMargin = 100;
    static constexpr VerticalLayout kLayout { 20, 20, 10 };

    BPCheckListPanel(ChallengeContext& context, Panel* sheet, QObject* parent = nullptr);

    /// One section's challenges, ticked in place.
    void show(const BPSection& section, int season, BPInfoPrefabScript* infoScript);
    /// The challenges not yet done of every section row that is not complete.
    void show(const QList<BPInfoPrefabScript*>& rows);
    /// Shows or hides the hint line at the bottom.
    void SetBot(bool enable);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QList<QObject*> rows() const { return m_rows; }
    [[nodiscard]] QVariantList rowsForView() const { return viewRows(m_rows); }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] QString bottomText() const { return m_bottomText; }
    [[nodiscard]] bool bottomVisible() const { return m_bottomVisible; }
    [[nodiscard]] Panel* panel() const;

Q_SIGNALS:
    void contentChanged();

private:
    void clear();
    void addChallenge(const BPChallenge& challenge, BPInfoPrefabScript* info, int season, const QString& section,
        int index, bool autoRemove);
    void open();

    ChallengeContext& m_context;
    QPointer<Panel> m_sheet;
    QString m_title;
    QList<QObject*> m_rows;
    double m_contentHeight = 0;
    QString m_bottomText;
    bool m_bottomVisible = false;
};

} // namespace lantern
