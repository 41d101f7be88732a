#pragma once

#include <QObject>
#include <QQmlIncubationController>

namespace lantern {

/// Creates what the views load asynchronously (the main screen, behind the loading screen) in
/// slices of half a frame, each started as soon as the event loop has handled what came in
/// since the last one. The window's own controller gives a third of a frame per frame and waits
/// between slices, which leaves the loading screen idle for most of the load; here frames and
/// input still get their turn between slices, and the load takes little more than its work.
class SlicedIncubationController final : public QObject, public QQmlIncubationController {
    Q_OBJECT
public:
    /// The longest slice: half of a 60 Hz frame.
    static constexpr int kSliceMs = 8;

    using QObject::QObject;

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void scheduleSlice();
    void runSlice();

    bool m_scheduled = false;
};

} // namespace lantern
