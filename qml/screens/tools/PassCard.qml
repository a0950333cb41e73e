import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The damaged-files or missing-covers card: start, follow and read one pass.
ToolsCard {
    id: root

    property string title
    property string body
    property var card: ({})
    property string startLabel
    signal start()
    signal stop()
    signal reset()

    function t(key) { return (KitTexts.revision, KitTexts.text(key)) }

    ToolsHeading { title: root.title }
    ToolsLine { text: root.body; color: root.paint.secondary }
    ToolsBar {
        visible: root.card.state === "running"
        fraction: root.card.fraction || 0
        determinate: root.card.determinate === true
        label: root.card.line || ""
    }
    ToolsLine { text: root.card.state === "running" ? (root.card.line || "") : "" }
    ToolsLine {
        objectName: root.objectName + "Summary"
        text: root.card.state === "finished" ? (root.card.summary || "") : ""
        color: root.card.danger ? root.paint.dangerText : root.paint.secondary
    }
    ToolsLine { text: root.card.state === "finished" ? (root.card.failure || "") : ""; color: root.paint.secondary; lineHeight: 1.45 }
    GhostButton {
        visible: root.card.state === "running"
        label: root.t("tfStop")
        onTapped: root.stop()
    }
    GhostButton {
        visible: root.card.state === "finished"
        label: root.startLabel
        onTapped: root.reset()
    }
    AccentButton {
        objectName: root.objectName + "Start"
        visible: root.card.state === "idle"
        label: root.startLabel
        onTapped: root.start()
    }
}
