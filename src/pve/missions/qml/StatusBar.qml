import QtQuick
import Lantern.Missions
import Lantern.Shell

// The status of the mission lists: what the last fetch did (its time, or its error), and the
// next backup try when one is waiting.
StatusView {
    id: status
    objectName: "missionStatus"
    required property QELController controller
    phase: controller.statusPhase
    // The fetch's own line is the data's age when it went well, the error otherwise.
    readonly property bool failed: controller.statusIsError
    message: failed ? controller.statusText : (phase === "loading" ? "Loading missions…" : "")
    age: failed ? "" : controller.statusText
    retryText: controller.retryText
}
