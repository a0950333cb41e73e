import QtQuick
import Pylo
import Pylo.Ui
import Pylo.Desktop

// The now-playing menu's full-screen entry: it follows the window and switches it.
Pressable {
    id: root
    objectName: "fullScreenMenuItem"

    readonly property string label: KitTexts.revision, KitTexts.text(DesktopChrome.fullScreen ? "npExitFullScreen" : "npEnterFullScreen")

    implicitWidth: 240
    implicitHeight: 44
    semanticLabel: label
    semanticButton: true
    onTapped: DesktopChrome.toggleFullScreen()

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: root.height
        spacing: 12

        BundledSvgView {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            asset: DesktopChrome.fullScreen ? "glyphs/desktop/fullscreen_exit.svg" : "glyphs/desktop/fullscreen.svg"
            tint: PyloThemeScope.colours.text
            Accessible.ignored: true
        }
        Text {
            width: parent.width - 32 - key.width - 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: PyloThemeScope.colours.text
            font.pixelSize: 14
            Accessible.ignored: true
        }
        Text {
            id: key
            anchors.verticalCenter: parent.verticalCenter
            text: DesktopChrome.fullScreenKey
            textFormat: Text.PlainText
            color: PyloThemeScope.colours.tertiary
            font.pixelSize: 12
            Accessible.ignored: true
        }
    }
}
