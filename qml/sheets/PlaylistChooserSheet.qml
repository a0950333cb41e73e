import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Where songs go: one row per playlist, each with its rename, and a new playlist last.
SheetShell {
    id: root
    objectName: "playlistChooser"

    readonly property PlaylistChooserState chooser: SheetStack.propertiesOf(sheetId).chooser || null

    Accessible.role: Accessible.Dialog
    Accessible.name: (KitTexts.revision, KitTexts.text("commonAddToPlaylist"))

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            text: (KitTexts.revision, KitTexts.text("commonAddToPlaylist"))
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Repeater {
            model: root.chooser ? root.chooser.rows : []
            delegate: Pressable {
                id: row
                required property var modelData
                required property int index
                objectName: "playlistChoice" + index
                Layout.fillWidth: true
                implicitHeight: 42 + 16
                pressedScale: 0.985
                semanticLabel: modelData.title
                Accessible.description: modelData.subtitle
                onTapped: root.chooser.choose(modelData.id)

                RowLayout {
                    x: 24
                    width: row.width - 48
                    height: row.height
                    spacing: 12

                    Loader {
                        Layout.preferredWidth: 42
                        Layout.preferredHeight: 42
                        sourceComponent: row.modelData.iconTile ? queueTile : art
                        Component {
                            id: art
                            PlaylistArt {
                                size: 42
                                coverPath: row.modelData.coverPath
                                hasTrack: row.modelData.hasTrack
                                trackCoverPath: row.modelData.trackCoverPath
                                trackCoverUrl: row.modelData.trackCoverUrl
                                gradientStart: row.modelData.gradientStart
                                gradientEnd: row.modelData.gradientEnd
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: root.paint.headingFamily
                            font.pixelSize: 15
                            font.weight: Font.Medium
                            color: root.paint.text
                        }
                        Text {
                            Layout.fillWidth: true
                            text: row.modelData.subtitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            color: root.paint.secondary
                        }
                    }
                    CircleIconButton {
                        objectName: "playlistRename" + row.index
                        icon: "glyphs/menu_pencil.svg"
                        iconSize: 16
                        size: 34
                        tapSize: 44
                        circleFill: "transparent"
                        label: (KitTexts.revision, KitTexts.text("plEdit"))
                        onTapped: root.chooser.rename(row.modelData.id)
                    }
                }
            }
        }

        Pressable {
            id: newRow
            objectName: "playlistChoiceNew"
            Layout.fillWidth: true
            implicitHeight: 42 + 16
            pressedScale: 0.985
            semanticLabel: (KitTexts.revision, KitTexts.text("taNewPlaylist"))
            onTapped: if (root.chooser) root.chooser.newPlaylist()

            RowLayout {
                x: 24
                width: newRow.width - 48
                height: newRow.height
                spacing: 12
                Loader {
                    Layout.preferredWidth: 42
                    Layout.preferredHeight: 42
                    sourceComponent: addTile
                }
                Text {
                    Layout.fillWidth: true
                    text: newRow.semanticLabel
                    elide: Text.ElideRight
                    font.family: root.paint.headingFamily
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    color: root.paint.text
                }
            }
        }
    }

    Component {
        id: queueTile
        PlaylistIconTile { asset: "glyphs/queue_music.svg"; glyphSize: 17 }
    }
    Component {
        id: addTile
        PlaylistIconTile { asset: "glyphs/plus.svg"; glyphSize: 19 }
    }

    component PlaylistIconTile: Rectangle {
        property string asset
        property real glyphSize: 17
        width: 42
        height: 42
        radius: PyloRadius.thumb
        color: root.paint.fill8
        BundledSvgView {
            anchors.centerIn: parent
            asset: parent.asset
            tint: root.paint.ops.dim(0.7)
            width: parent.glyphSize
            height: parent.glyphSize
            Accessible.ignored: true
        }
    }
}
