import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Every fix in one run, or one step at a time.
ToolsCard {
    id: root
    objectName: "libraryToolsFixAll"

    property LibraryToolsState tools
    property var fix: ({})

    function t(key) { return (KitTexts.revision, KitTexts.text(key)) }

    visible: fix.visible === true
    ToolsHeading { title: root.t("cmnFixAllOfIt") }
    ToolsLine {
        objectName: "libraryToolsFixAllStatus"
        text: root.fix.status || ""
        font.weight: root.fix.statusBold ? Font.DemiBold : Font.Normal
        color: root.fix.statusBold ? root.paint.text : root.paint.secondary
    }
    ToolsBar {
        visible: root.fix.hasProgress === true
        fraction: root.fix.fraction || 0
        determinate: root.fix.determinate === true
        label: root.fix.words || ""
    }
    ToolsLine { text: root.fix.hasProgress ? (root.fix.words || "") : ""; color: root.paint.secondary; font.pixelSize: 12 * PyloKit.textScale }
    Repeater {
        model: root.fix.steps || []
        delegate: Pressable {
            required property var modelData
            Layout.fillWidth: true
            implicitHeight: stepRow.implicitHeight + 8
            opacity: modelData.dimmed ? 0.45 : 1
            semanticLabel: modelData.text
            Accessible.role: Accessible.Button
            Accessible.description: modelData.value
            onTapped: if (modelData.tappable) root.tools.runOne(modelData.kind)
            RowLayout {
                id: stepRow
                width: parent.width
                Text {
                    text: modelData.outcome === "done" ? "\u2714" : modelData.outcome === "skipped" ? "\u2296"
                        : modelData.outcome === "failed" ? "\u26A0" : "\u2022"
                    color: modelData.outcome === "failed" ? root.paint.dangerText
                        : modelData.outcome === "skipped" ? root.paint.tertiary : PyloContext.accent
                    font.pixelSize: 15
                }
                ToolsLine {
                    Layout.fillWidth: true
                    text: modelData.text
                    color: modelData.current ? root.paint.text : root.paint.secondary
                    font.weight: modelData.current ? Font.DemiBold : Font.Normal
                }
                Text { visible: modelData.tappable; text: "\u203A"; color: root.paint.tertiary; font.pixelSize: 18 }
            }
        }
    }
    ToolsLine { text: root.t("ltEachStepAsks"); color: root.paint.tertiary; font.pixelSize: 12 * PyloKit.textScale }
    GhostButton {
        visible: root.fix.running === true
        label: root.t("tfStop")
        onTapped: root.tools.stop("running-fixAll")
    }
    SuccessMoment {
        visible: root.fix.running !== true
        done: root.fix.justDone === true
        playOnFirstShow: true
        label: root.t("ltFixAllDone")
        onSettledNow: root.tools.fixAllTickPlayed()
        AccentButton {
            objectName: "libraryToolsDoAll"
            label: root.t("cmnDoAllOfIt")
            onTapped: root.tools.runAll()
        }
    }
}
