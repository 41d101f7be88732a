#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class PanelStackHandler;

/// One navigable panel or dialog and its two-way transition. Starting the transition plays it
/// towards its other end: it opens a closed panel and closes an open one. The panel stack hears
/// when a transition starts and when it reaches its open end. Without a view the transition
/// completes at once; a view that animates sets `animated` and reports `transitionFinished`.
/// A feature panel's view is made when the panel first opens (`viewWanted`) and kept from then
/// on, so the main screen starts with none of them and a panel keeps its scroll and state.
class Panel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes the panels")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)
    Q_PROPERTY(bool touchable READ touchable NOTIFY touchableChanged)
    Q_PROPERTY(bool forward READ forward NOTIFY forwardChanged)
    Q_PROPERTY(bool atRest READ atRest NOTIFY atRestChanged)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(bool viewWanted READ viewWanted NOTIFY viewWantedChanged)
public:
    Panel(QString name, PanelStackHandler* stack, QObject* parent = nullptr);

    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] double opacity() const { return m_opacity; }
    [[nodiscard]] bool touchable() const { return m_touchable; }
    /// The direction the transition last played: true towards open.
    [[nodiscard]] bool forward() const { return m_forward; }
    /// The transition is not playing.
    [[nodiscard]] bool atRest() const { return m_atRest; }
    /// Fully open: resting at the forward end.
    [[nodiscard]] bool isOpen() const { return m_forward && m_atRest; }
    [[nodiscard]] bool animated() const { return m_animated; }
    /// True from the panel's first opening on: its view is needed now and kept.
    [[nodiscard]] bool viewWanted() const { return m_viewWanted; }
    [[nodiscard]] bool isDialog() const { return m_name.contains(QLatin1String("-IsDialog")); }
    [[nodiscard]] bool isNoBack() const { return m_name.contains(QLatin1String("-NoBack")); }

    void setAnimated(bool on);
    void setOpacity(double value);
    void setTouchable(bool on);

    /// Plays the transition towards its other end.
    Q_INVOKABLE void startTransition();
    /// Opens the panel unless it is open or opening.
    Q_INVOKABLE void open();
    /// Closes the panel unless it is closed or closing.
    Q_INVOKABLE void close();
    /// The view's animation reached the end it was playing towards.
    Q_INVOKABLE void transitionFinished();

Q_SIGNALS:
    void opacityChanged();
    void touchableChanged();
    void forwardChanged();
    void atRestChanged();
    void animatedChanged();
    void viewWantedChanged();
    void opened();
    void closed();

private:
    QString m_name;
    PanelStackHandler* m_stack;
    double m_opacity = 1.0;
    bool m_touchable = true;
    bool m_forward = false;
    bool m_atRest = true;
    bool m_animated = false;
    bool m_viewWanted = false;
};

} // namespace lantern
