import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Two phone screens drawn in the theme being edited: a home screen and a list under an open
// sheet with a dialog. A picture: it takes no input and is one element for screen readers.
Item {
    id: root

    property var theme
    property bool light: false
    property var songs: []
    property string summary
    readonly property var frame: PyloThemeScope.colours
    readonly property real paneWidth: (width - 12) / 2

    implicitHeight: paneWidth * 2
    Accessible.role: Accessible.Graphic
    Accessible.name: (KitTexts.revision, KitTexts.text("thmPreview"))
    Accessible.description: summary

    Row {
        spacing: 12
        Repeater {
            model: 2
            Rectangle {
                required property int index
                width: root.paneWidth
                height: root.paneWidth * 2
                radius: PyloRadius.card
                color: "transparent"
                border.width: 1
                border.color: root.frame.hairline
                clip: true

                PyloThemeScope {
                    id: scope
                    width: 360
                    height: 720
                    scale: parent.width / 360
                    transformOrigin: Item.TopLeft
                    theme: root.theme
                    light: root.light
                    fallbackAccent: PyloContext.accent

                    Loader {
                        anchors.fill: parent
                        sourceComponent: index === 0 ? homePane : sheetPane
                    }
                }
            }
        }
    }

    Component {
        id: homePane
        Rectangle {
            readonly property var paint: PyloThemeScope.colours
            color: paint.bg
            Behavior on color { ColorAnimation { duration: 200 } }
            Accessible.ignored: true

            ColumnLayout {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                spacing: 12
                Text {
                    text: (KitTexts.revision, KitTexts.text("navHome"))
                    font.family: paint.headingFamily
                    font.pixelSize: 30
                    font.weight: Font.Bold
                    color: paint.text
                }
                Row {
                    spacing: 8
                    PyloChip { label: (KitTexts.revision, KitTexts.text("clAll")); selected: true }
                    PyloChip { label: (KitTexts.revision, KitTexts.text("searchSongsLabel")) }
                    PyloChip { label: (KitTexts.revision, KitTexts.text("libTabAlbums")) }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 64
                    radius: PyloRadius.card
                    color: paint.card
                    RowLayout {
                        anchors { fill: parent; margins: 12 }
                        spacing: 12
                        SampleCover { song: root.songs[2]; size: 40 }
                        ColumnLayout {
                            spacing: 2
                            Text { text: root.songs.length ? root.songs[2].title : ""; font.family: paint.headingFamily; font.pixelSize: 17; font.weight: Font.DemiBold; color: paint.text }
                            Text { text: root.songs.length ? root.songs[2].artist : ""; font.pixelSize: 12; color: paint.secondary }
                        }
                    }
                }
                Repeater {
                    model: root.songs
                    Rectangle {
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        implicitHeight: 56
                        radius: PyloRadius.control
                        color: index === 0 ? paint.fill8 : "transparent"
                        RowLayout {
                            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                            spacing: 12
                            SampleCover { song: modelData; size: 40 }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Text { text: modelData.title; font.pixelSize: 15; font.weight: Font.Medium; color: index === 0 ? PyloContext.accentText : paint.text }
                                Text { text: modelData.artist; font.pixelSize: 12; color: paint.secondary }
                            }
                        }
                    }
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: bar.top; margins: 8 }
                height: 58
                radius: PyloRadius.card
                color: paint.miniPlayer
                RowLayout {
                    anchors { fill: parent; margins: 8 }
                    spacing: 10
                    SampleCover { song: root.songs[0]; size: 42 }
                    Text { Layout.fillWidth: true; text: root.songs.length ? root.songs[0].title : ""; font.pixelSize: 14; font.weight: Font.Medium; color: paint.text }
                    Rectangle { width: 34; height: 34; radius: 17; color: PyloContext.accent }
                }
            }
            Rectangle {
                id: bar
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 64
                color: paint.navBar
                Rectangle { width: parent.width; height: 1; color: paint.hairline }
                Row {
                    anchors.centerIn: parent
                    spacing: 44
                    Repeater {
                        model: 5
                        Rectangle { required property int index; width: 22; height: 22; radius: 6; color: index === 0 ? PyloContext.accent : paint.quaternary }
                    }
                }
            }
        }
    }

    Component {
        id: sheetPane
        Rectangle {
            readonly property var paint: PyloThemeScope.colours
            color: paint.bg
            Behavior on color { ColorAnimation { duration: 200 } }
            Accessible.ignored: true

            Column {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                spacing: 12
                Repeater {
                    model: root.songs.slice(2)
                    Row {
                        required property var modelData
                        spacing: 12
                        SampleCover { song: modelData; size: 40 }
                        Column {
                            Text { text: modelData.title; font.pixelSize: 15; font.weight: Font.Medium; color: paint.text }
                            Text { text: modelData.artist; font.pixelSize: 12; color: paint.secondary }
                        }
                    }
                }
            }
            Rectangle { anchors.fill: parent; color: paint.barrier }
            Rectangle {
                id: sheet
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 300
                radius: PyloRadius.sheet
                color: paint.surface
                border.width: 1
                border.color: paint.edge
                Column {
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; topMargin: 8 }
                    spacing: 14
                    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 4; radius: 2; color: paint.quaternary }
                    Row {
                        spacing: 12
                        SampleCover { song: root.songs[1]; size: 44 }
                        Column {
                            Text { text: root.songs.length ? root.songs[1].title : ""; font.family: paint.headingFamily; font.pixelSize: 17; font.weight: Font.DemiBold; color: paint.text }
                            Text { text: root.songs.length ? root.songs[1].artist : ""; font.pixelSize: 12; color: paint.secondary }
                        }
                    }
                    Text { text: (KitTexts.revision, KitTexts.text("commonAddToPlaylist")); font.pixelSize: 15; color: paint.text }
                    Text { text: (KitTexts.revision, KitTexts.text("pcPlayNext")); font.pixelSize: 15; color: PyloContext.accentText }
                    Text { text: (KitTexts.revision, KitTexts.text("commonDelete")); font.pixelSize: 15; color: paint.dangerText }
                }
            }
            Rectangle {
                x: 16
                y: 132
                width: parent.width - 32
                height: dialogColumn.implicitHeight + 48
                radius: PyloRadius.card
                color: paint.highContrast ? paint.surface : paint.surfaceHigh
                border.width: 1
                border.color: paint.edge
                Column {
                    id: dialogColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                    spacing: 12
                    Text { text: (KitTexts.revision, KitTexts.text("thmNameTitle")); font.family: paint.headingFamily; font.pixelSize: 17; font.weight: Font.DemiBold; color: paint.text }
                    Rectangle {
                        width: parent.width
                        height: 42
                        radius: PyloRadius.control
                        color: paint.highContrast ? paint.fill14 : paint.fill8
                        Text { x: 12; anchors.verticalCenter: parent.verticalCenter; text: (KitTexts.revision, KitTexts.text("thmNameHint")); font.pixelSize: 14; color: paint.placeholder }
                    }
                    Row {
                        spacing: 8
                        Rectangle { width: (dialogColumn.width - 8) / 2; height: 40; radius: PyloRadius.control; color: paint.fill8
                            Text { anchors.centerIn: parent; text: (KitTexts.revision, KitTexts.text("commonCancelAlt")); font.pixelSize: 14; color: paint.text } }
                        Rectangle { width: (dialogColumn.width - 8) / 2; height: 40; radius: PyloRadius.control; color: PyloContext.accent
                            Text { anchors.centerIn: parent; text: (KitTexts.revision, KitTexts.text("commonSave")); font.pixelSize: 14; font.weight: Font.DemiBold; color: paint.onAccent } }
                    }
                }
            }
        }
    }
}
