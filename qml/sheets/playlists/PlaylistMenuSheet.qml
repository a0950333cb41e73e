import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The actions on a whole playlist, from its page's "more" button. The pin entry turns over in
// place; the others close the sheet or open their question on top of it.
SheetShell {
    id: root
    objectName: "playlistMenuSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property PlaylistMenuState menu: view.state
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.7

    PlaylistMenuView {
        id: view
        sheetId: root.sheetId
        screen: root.props.screen || null
        playlistId: root.props.playlistId || 0
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        visible: root.menu !== null

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 12
            spacing: 12
            Text {
                objectName: "playlistMenuTitle"
                Layout.fillWidth: true
                text: root.menu ? root.menu.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font.family: root.paint.headingFamily
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "playlistMenuCount"
                text: root.menu ? root.menu.countText : ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: root.paint.tertiary
            }
        }
        PyloDivider { Layout.fillWidth: true }

        Repeater {
            model: root.menu ? root.menu.entries : []
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                Layout.fillWidth: true
                spacing: 0
                PyloDivider {
                    visible: entry.modelData.divider
                    Layout.fillWidth: true
                    indent: 24
                    vertical: 8
                }
                SheetOption {
                    objectName: "playlistMenu_" + entry.modelData.action
                    Layout.fillWidth: true
                    label: entry.modelData.label
                    destructive: entry.modelData.destructive
                    selected: entry.modelData.selected
                    Accessible.selected: entry.modelData.selected
                    leading: Component {
                        Item {
                            implicitWidth: 34
                            implicitHeight: 20
                            BundledSvgView {
                                width: 20
                                height: 20
                                asset: entry.modelData.icon
                                tint: entry.modelData.destructive ? PyloThemeScope.colours.dangerText
                                                                  : PyloThemeScope.colours.ops.dim(0.7)
                            }
                        }
                    }
                    onPicked: {
                        if (entry.modelData.action === "exportMissing")
                            PlaylistSheets.exportMissingSongs(root, root.menu.playlistId)
                        else
                            root.menu.run(entry.modelData.action)
                    }
                }
            }
        }
    }
}
