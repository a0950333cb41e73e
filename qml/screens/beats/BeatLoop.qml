import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The loop: its heading with the summary, then a row of sixteen squares per pad; the column
// the clock sounded last is lit while it runs.
ColumnLayout {
    id: root

    property BeatsScreenState beats
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent
    readonly property int step: beats ? beats.playingStep : -1
    spacing: 8

    SectionLabel {
        text: (KitTexts.revision, KitTexts.text("btTheLoop"))
    }
    Text {
        objectName: "beatsLoopHeading"
        Layout.fillWidth: true
        text: root.beats ? root.beats.loopHeading : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11 * PyloKit.textScale
        color: root.paint.tertiary
    }

    Repeater {
        model: root.beats ? root.beats.rows : []
        RowLayout {
            id: row
            required property var modelData
            readonly property bool live: root.beats !== null && (root.beats.patternRevision, root.beats.rowLive(modelData.id))
            Layout.fillWidth: true
            spacing: 6
            Text {
                Layout.preferredWidth: 62
                text: row.modelData.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 11 * PyloKit.textScale
                font.weight: row.live ? Font.Bold : Font.Medium
                color: row.live ? PyloContext.accentText : root.paint.secondary
            }
            Repeater {
                model: 16
                Rectangle {
                    id: cell
                    required property int index
                    readonly property bool on: root.beats !== null && (root.beats.patternRevision, root.beats.isOn(row.modelData.id, index))
                    readonly property bool lit: root.step === index
                    objectName: "cell_" + row.modelData.id + "_" + index
                    Layout.fillWidth: true
                    implicitHeight: 26
                    radius: 5
                    color: on ? root.accent
                         : lit ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.26)
                         : index % 4 === 0 ? root.paint.fill10 : root.paint.fill8
                    border.width: activeFocus ? 2 : 1
                    border.color: on || activeFocus ? root.accent : lit ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.6) : "transparent"
                    Behavior on color { ColorAnimation { duration: PyloMotion.fast } }
                    activeFocusOnTab: true
                    Keys.onSpacePressed: root.beats.toggleStep(row.modelData.id, index)
                    Keys.onReturnPressed: root.beats.toggleStep(row.modelData.id, index)
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: on
                    Accessible.name: root.beats ? root.beats.stepLabel(row.modelData.id, index) : ""
                    Accessible.onToggleAction: root.beats.toggleStep(row.modelData.id, index)
                    Accessible.onPressAction: root.beats.toggleStep(row.modelData.id, index)
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.beats.toggleStep(row.modelData.id, cell.index)
                    }
                }
            }
        }
    }
}
