import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The songs that shuffle and automatic play skip, each with a way back.
SheetShell {
    id: root
    objectName: "neverPlaySheet"

    readonly property NeverPlayModel songs: view.songs
    readonly property bool empty: !songs || songs.count === 0
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    heightFactor: 0.7

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        NeverPlayView { id: view }

        // The count follows the title on its line.
        Item {
            id: head
            Layout.fillWidth: true
            implicitHeight: heading.implicitHeight
            readonly property real countRoom: count.visible ? count.implicitWidth + 8 : 0
            Text {
                id: heading
                width: Math.min(implicitWidth, head.width - head.countRoom)
                text: (KitTexts.revision, KitTexts.text("sgNeverAuto"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: root.paint.headingFamily
                font.pixelSize: 17 * PyloKit.textScale
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                id: count
                objectName: "neverPlayCount"
                x: heading.width + 8
                anchors.baseline: heading.baseline
                visible: !root.empty
                text: root.songs ? (KitTexts.revision, root.songs.countText) : ""
                textFormat: Text.PlainText
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.tertiary
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: (KitTexts.revision, KitTexts.text("npSkippedByShuffle"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
        }

        EmptyState {
            objectName: "neverPlayEmpty"
            visible: root.empty
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 280 : 0
            icon: "⊘"
            title: (KitTexts.revision, KitTexts.text("npNothingOnList"))
            body: (KitTexts.revision, KitTexts.text("npNeverPlayHint"))
            textScale: PyloKit.textScale
        }

        Column {
            objectName: "neverPlayRows"
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: !root.empty
            Repeater {
                model: root.songs
                delegate: Item {
                    id: row
                    required property int index
                    required property string trackId
                    required property string title
                    required property string line
                    required property bool gone
                    required property string coverPath
                    required property string coverUrl
                    required property color gradientStart
                    required property color gradientEnd
                    objectName: "neverPlayRow" + index
                    width: parent ? parent.width : 0
                    height: Math.max(56, texts.implicitHeight + 16)
                    Accessible.role: Accessible.ListItem
                    Accessible.name: title

                    RowLayout {
                        anchors.fill: parent
                        spacing: 12
                        ArtTile {
                            visible: !row.gone
                            size: 40
                            radius: PyloRadius.thumb
                            coverPath: row.coverPath
                            coverUrl: row.coverUrl
                            gradientStart: row.gradientStart
                            gradientEnd: row.gradientEnd
                        }
                        Rectangle {
                            visible: row.gone
                            width: 40
                            height: 40
                            radius: PyloRadius.thumb
                            color: root.paint.fill6
                            BundledSvgView {
                                anchors.centerIn: parent
                                width: 18
                                height: 18
                                asset: "glyphs/question.svg"
                                tint: root.paint.secondary
                            }
                        }
                        ColumnLayout {
                            id: texts
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: row.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: 15 * PyloKit.textScale
                                font.weight: Font.Medium
                                color: root.paint.text
                                Accessible.ignored: true
                            }
                            Text {
                                Layout.fillWidth: true
                                text: row.line
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: 12 * PyloKit.textScale
                                color: root.paint.secondary
                                Accessible.ignored: true
                            }
                        }
                        GhostButton {
                            objectName: "neverPlayAllow"
                            desktop: root.desktop
                            label: (KitTexts.revision, KitTexts.text("commonAllow"))
                            onTapped: root.songs.allow(row.index)
                        }
                    }
                }
            }
        }
    }
}
