#pragma once

#include <QList>
#include <QPointer>

namespace lantern {

class Panel;

/// Keeps the panels tagged to start hidden invisible until their transitions bring them in.
class HideScript {
public:
    void tag(Panel* panel) { m_tagged.append(panel); }
    void hideAllPanels();
    void showAllPanels();

private:
    QList<QPointer<Panel>> m_tagged;
};

} // namespace lantern
