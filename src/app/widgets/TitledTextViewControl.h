#pragma once

#include "app/Panel.h"
#include "data/Records.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// The detail page of a titled-text list: one entry's title and body, with previous and next
/// buttons labelled with the neighbours' titles. A derived page (such as the monster page)
/// replaces the redraw, `updateCurrent`, to show more than the title and body.
class TitledTextViewControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The widgets make the detail pages")
    Q_PROPERTY(QString title READ title NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QString prevTitle READ prevTitle NOTIFY currentChanged)
    Q_PROPERTY(QString nexttitle READ nexttitle NOTIFY currentChanged)
    Q_PROPERTY(bool prevVisible READ prevVisible NOTIFY currentChanged)
    Q_PROPERTY(bool nextVisible READ nextVisible NOTIFY currentChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY currentChanged)
    Q_PROPERTY(int index READ index NOTIFY currentChanged)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    /// A body of up to 449 characters fits the base height; every further 450 add one more.
    static constexpr int kCharsPerStep = 450;
    static constexpr double kHeightStep = 1200;

    explicit TitledTextViewControl(Panel* tweener, QObject* parent = nullptr);

    /// Shows entry `index` of `texts` and opens the page.
    virtual void load(int index, const std::vector<TitledText>& texts);
    Q_INVOKABLE void prev();
    Q_INVOKABLE void next();
    /// Redraws the page for the entry `index`.
    virtual void updateCurrent();

    /// The content height for a body: (length / 450) × 1200 + 1200.
    [[nodiscard]] static double contentHeightFor(const QString& body);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString prevTitle() const { return m_prevTitle; }
    [[nodiscard]] QString nexttitle() const { return m_nextTitle; }
    [[nodiscard]] bool prevVisible() const { return m_prevVisible; }
    [[nodiscard]] bool nextVisible() const { return m_nextVisible; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] const std::vector<TitledText>& texts() const { return m_texts; }
    [[nodiscard]] Panel* panel() const { return m_tweener; }

Q_SIGNALS:
    void currentChanged();
    /// The scrolling content goes back to its top.
    void scrollToTop();

protected:
    /// For derived redraws: the labels and the content height of the page.
    void show(const QString& title, const QString& text, double contentHeight);
    /// Shows or hides the neighbour buttons for `index` with the neighbours' titles.
    void updateNeighbours();

private:
    QPointer<Panel> m_tweener;
    std::vector<TitledText> m_texts;
    int m_index = 0;
    QString m_title;
    QString m_text;
    QString m_prevTitle;
    QString m_nextTitle;
    bool m_prevVisible = false;
    bool m_nextVisible = false;
    double m_contentHeight = kHeightStep;
};

} // namespace lantern
