import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One song's tag fill: the lookup's status, the message when nothing is to change, or the
// review of the proposed changes with a tick each. The state decides; this lays it out.
SheetShell {
    id: root
    objectName: "tagFillSheet"

    readonly property var fill: SheetStack.propertiesOf(sheetId).fill || null
    readonly property var paint: PyloThemeScope.colours
    readonly property bool reviewing: fill !== null && fill.phase === "review"

    heightFactor: 0.7
    Accessible.role: Accessible.Dialog
    Accessible.name: fill ? (reviewing ? fill.reviewHeading : fill.heading) : ""

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: root.fill ? (root.reviewing ? root.fill.reviewHeading : root.fill.heading) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 2
            text: root.fill ? (root.reviewing ? root.fill.matchLine : root.fill.songTitle) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            wrapMode: root.reviewing ? Text.Wrap : Text.NoWrap
            maximumLineCount: root.reviewing ? 2 : 1
            font.pixelSize: 13
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RowLayout {
            objectName: "tagFillSearching"
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: root.fill !== null && root.fill.phase === "searching"
            spacing: 10
            BusyIndicator {
                running: parent.visible
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                text: root.fill ? root.fill.status : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Text {
            objectName: "tagFillMessage"
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: root.fill !== null && root.fill.phase === "message"
            text: root.fill ? root.fill.message : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: root.paint.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            model: root.reviewing ? root.fill.rows : []
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.topMargin: 12
                implicitHeight: rowLayout.implicitHeight
                opacity: modelData.supported ? 1 : 0.4
                Accessible.role: Accessible.CheckBox
                Accessible.name: modelData.label + " " + modelData.suggested
                Accessible.checkable: true
                Accessible.checked: modelData.ticked
                Accessible.onPressAction: if (modelData.supported) root.fill.toggle(index)
                Accessible.onToggleAction: if (modelData.supported) root.fill.toggle(index)

                RowLayout {
                    id: rowLayout
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 2
                        implicitWidth: 19
                        implicitHeight: 19
                        radius: 5
                        color: row.modelData.ticked ? PyloContext.accent : "transparent"
                        border.width: row.modelData.ticked ? 0 : 1.5
                        border.color: root.paint.tertiary
                        Text {
                            anchors.centerIn: parent
                            visible: row.modelData.ticked
                            text: "\u2713"
                            font.pixelSize: 13
                            font.weight: Font.Bold
                            color: root.paint.onAccent
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        RowLayout {
                            spacing: 6
                            Text {
                                text: row.modelData.label
                                textFormat: Text.PlainText
                                font.pixelSize: 14
                                font.weight: Font.Bold
                                color: root.paint.text
                            }
                            Text {
                                text: row.modelData.verb
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: row.modelData.wasEmpty ? PyloContext.accent : root.paint.tertiary
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            visible: !row.modelData.wasEmpty
                            text: row.modelData.current
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.strikeout: true
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: root.paint.tertiary
                        }
                        Text {
                            Layout.fillWidth: true
                            text: row.modelData.suggested
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            color: root.paint.text
                        }
                    }
                }
                TapHandler {
                    enabled: row.modelData.supported
                    onTapped: root.fill.toggle(row.index)
                }
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: root.reviewing && root.fill.cannotStore !== ""
            text: root.reviewing ? root.fill.cannotStore : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.tertiary
        }

        GhostButton {
            objectName: "tagFillClose"
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.bottomMargin: 8
            visible: root.fill !== null && root.fill.phase !== "review"
            expand: true
            label: root.fill ? root.fill.closeLabel : ""
            onTapped: if (root.fill) root.fill.close()
        }

        ButtonPair {
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.bottomMargin: 8
            visible: root.reviewing
            labels: [cancel.label, apply.label]
            GhostButton {
                id: cancel
                objectName: "tagFillCancel"
                expand: true
                label: root.fill ? root.fill.cancelLabel : ""
                onTapped: if (root.fill) root.fill.close()
            }
            AccentButton {
                id: apply
                objectName: "tagFillApply"
                expand: true
                enabled: root.reviewing && root.fill.canApply
                label: root.fill ? root.fill.applyLabel : ""
                onTapped: if (root.fill) root.fill.apply()
            }
        }
    }
}
