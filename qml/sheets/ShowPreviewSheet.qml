import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A directory's show before it is followed: its facts, Follow (or Open show once followed),
// and its five most recent episodes, each playable at once.
SheetShell {
    id: root
    objectName: "showPreviewSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property ShowPreviewState preview: view.item ? view.item.preview : null
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    // Made once the opener's show has reached the sheet.
    Loader {
        id: view
        active: root.props.result !== undefined
        sourceComponent: ShowPreviewView { result: root.props.result }
    }

    Flickable {
        width: parent.width
        height: Math.min(column.implicitHeight, root.windowHeight * 0.9 - 80)
        implicitHeight: height
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 12
                RemoteArt {
                    visible: root.preview !== null && root.preview.artwork !== ""
                    url: root.preview ? root.preview.artwork : ""
                    size: 64
                    radius: PyloRadius.control
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: root.preview ? root.preview.title : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: root.paint.headingFamily
                        font.pixelSize: 17
                        font.weight: Font.Bold
                        color: root.paint.text
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: root.preview ? root.preview.subtitle : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12
                        color: root.paint.secondary
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8
                visible: text !== ""
                text: root.preview ? root.preview.description : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 6
                elide: Text.ElideRight
                font.pixelSize: 12
                lineHeight: 1.55
                color: root.paint.secondary
            }
            AccentButton {
                objectName: "showPreviewFollow"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 12
                expand: true
                label: (KitTexts.revision, KitTexts.text(root.preview !== null && root.preview.following ? "pcOpenShow" : "pcFollow"))
                onTapped: {
                    const preview = root.preview
                    SheetStack.close(root.sheetId, undefined)
                    preview.followOrOpen()
                }
            }
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 24
                Layout.bottomMargin: 24
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                visible: root.preview === null || root.preview.loading
                running: visible
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 16
                visible: root.preview !== null && !root.preview.loading && root.preview.episodes.length === 0
                text: (KitTexts.revision, KitTexts.text("pcFeedUnreadable"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.paint.secondary
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.topMargin: 16
                visible: root.preview !== null && root.preview.episodes.length > 0
                text: (KitTexts.revision, KitTexts.text("secRecent"))
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: root.paint.secondary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: root.preview ? root.preview.episodes : []
                delegate: SheetOption {
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    icon: "glyphs/play.svg"
                    label: modelData.title
                    detail: modelData.detail
                    onPicked: {
                        const preview = root.preview
                        const at = index
                        SheetStack.close(root.sheetId, undefined)
                        preview.play(at)
                    }
                }
            }
        }
    }
}
