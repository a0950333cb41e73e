import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// What the library tools changed, run by run under day headings; each run opens to its songs.
Rectangle {
    id: root
    objectName: "toolsHistoryScreen"

    property ToolsHistoryState history
    readonly property var paint: PyloThemeScope.colours

    function t(key) { return (KitTexts.revision, KitTexts.text(key)) }

    color: paint.bg
    // Nothing under the page takes its taps.
    MouseArea { anchors.fill: parent }

    PyloHeader {
        id: header
        width: parent.width
        back: PyloBackButton {
            objectName: "toolsHistoryBack"
            onTapped: root.history.close()
        }
        title: ScreenTitle {
            text: root.t("cmnHistory")
            elide: Text.ElideRight
        }
    }

    Flickable {
        id: scroller
        objectName: "toolsHistoryList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: column.implicitHeight + 112
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 24
            y: 16
            width: scroller.width - 48
            spacing: 12

            ToolsCard {
                PyloSwitchRow {
                    Layout.fillWidth: true
                    implicitWidth: 200
                    implicitHeight: switchLabel.implicitHeight + 8
                    label: root.t("lthSwitch")
                    value: root.history !== null && root.history.on
                    toggle: function () { root.history.toggle() }
                    ToolsLine { id: switchLabel; width: parent.width - 60; text: root.t("lthSwitch"); font.weight: Font.DemiBold }
                    PyloSwitch {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        value: root.history !== null && root.history.on
                    }
                }
            }
            ToolsLine { text: root.history ? root.history.note : ""; color: root.paint.secondary; font.pixelSize: 12 * PyloKit.textScale }
            GhostButton {
                objectName: "toolsHistoryClear"
                visible: root.history !== null && root.history.canClear
                Layout.fillWidth: true
                expand: true
                destructive: true
                label: root.t("lthClear")
                onTapped: root.history.clear()
            }
            ToolsLine {
                objectName: "toolsHistoryEmpty"
                text: root.history ? root.history.emptyText : ""
                horizontalAlignment: Text.AlignHCenter
                color: root.paint.secondary
            }
            Repeater {
                model: root.history ? root.history.runs : []
                delegate: ColumnLayout {
                    id: run
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 8
                    SectionLabel { visible: run.modelData.heading !== ""; text: run.modelData.heading }
                    ToolsCard {
                        spacing: 6
                        Pressable {
                            objectName: run.modelData.key
                            Layout.fillWidth: true
                            implicitHeight: runHead.implicitHeight + 4
                            semanticLabel: run.modelData.line
                            Accessible.role: Accessible.Button
                            Accessible.checkable: true
                            Accessible.checked: run.modelData.open
                            onTapped: root.history.toggleRun(run.modelData.key)
                            RowLayout {
                                id: runHead
                                width: parent.width
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    ToolsLine { text: run.modelData.line; font.weight: Font.DemiBold }
                                    ToolsLine { text: run.modelData.failedLine; color: root.paint.dangerText; font.pixelSize: 12 * PyloKit.textScale }
                                }
                                Text {
                                    text: "\u2304"
                                    color: root.paint.tertiary
                                    font.pixelSize: 18
                                    rotation: run.modelData.open ? 180 : 0
                                    Behavior on rotation { NumberAnimation { duration: PyloMotion.base } }
                                }
                            }
                        }
                        Repeater {
                            model: run.modelData.entries
                            delegate: ColumnLayout {
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: 1
                                Accessible.role: Accessible.ListItem
                                Accessible.name: modelData.title + ", " + modelData.words
                                ToolsLine { text: (modelData.failed ? "\u26A0 " : "\u2713 ") + modelData.title; elide: Text.ElideRight; maximumLineCount: 1 }
                                ToolsLine { text: modelData.sub; color: root.paint.secondary; font.pixelSize: 12 * PyloKit.textScale; elide: Text.ElideRight; maximumLineCount: 1 }
                                ToolsLine { text: modelData.words; color: modelData.failed ? root.paint.dangerText : root.paint.secondary; font.pixelSize: 12 * PyloKit.textScale }
                                ToolsLine { text: modelData.cloud; color: root.paint.tertiary; font.pixelSize: 12 * PyloKit.textScale }
                            }
                        }
                    }
                }
            }
        }
    }
}
