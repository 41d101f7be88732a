#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class Device;
class Panel;

/// Records the open panels, hides the ones that are covered, and closes the top one on the back
/// key. Panels named with "-NoBack" are never stacked; "-IsDialog" ones leave what is beneath
/// them visible.
class PanelStackHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell keeps the panel stack")
    Q_PROPERTY(bool mainMenuEnabled READ mainMenuEnabled NOTIFY mainMenuEnabledChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
public:
    explicit PanelStackHandler(Device* device, QObject* parent = nullptr);

    void onForward(Panel* panel);
    void onAnimationStart(Panel* panel);
    /// The system back key.
    Q_INVOKABLE void backPressed();

    [[nodiscard]] bool mainMenuEnabled() const { return m_mainMenuEnabled; }
    [[nodiscard]] int depth() const { return int(m_stack.size()); }
    [[nodiscard]] QList<Panel*> stack() const;
    [[nodiscard]] Panel* top() const;

    int hideStackLimit = 1;
    bool showNextTop = false;

Q_SIGNALS:
    void mainMenuEnabledChanged();
    void depthChanged();

private:
    void hidePanels();
    void showPanels();
    void setMainMenuEnabled(bool on);

    Device* m_device;
    QList<QPointer<Panel>> m_stack; // back() is the top
    bool m_mainMenuEnabled = true;
};

} // namespace lantern
