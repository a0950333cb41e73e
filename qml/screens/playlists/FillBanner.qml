import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A catalogue fill of the playlist's missing songs: waiting, filling with its progress, or
// stopping.
Rectangle {
    id: root
    objectName: "playlistFillBanner"

    property PlaylistScreenState page
    readonly property var banner: page ? page.fillBanner : null
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: column.implicitHeight + 24
    color: "transparent"
    radius: PyloRadius.control
    border.width: 1
    border.color: paint.hairline

    RowLayout {
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8
        Column {
            id: column
            Layout.fillWidth: true
            spacing: 6
            Text {
                width: parent.width
                text: root.banner ? root.banner.text : ""
                wrapMode: Text.Wrap
                font.pixelSize: 13 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.paint.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Rectangle {
                id: track
                width: parent.width
                height: 3
                radius: 1.5
                color: root.paint.fill8
                clip: true
                readonly property bool indeterminate: !root.banner || root.banner.progress < 0
                Rectangle {
                    height: parent.height
                    radius: 1.5
                    color: PyloContext.accent
                    width: track.indeterminate ? parent.width / 3 : parent.width * root.banner.progress
                    NumberAnimation on x {
                        running: track.indeterminate && root.visible
                        from: -track.width / 3
                        to: track.width
                        duration: 1200
                        loops: Animation.Infinite
                    }
                }
            }
            Text {
                width: parent.width
                visible: text.length > 0
                text: root.banner ? root.banner.progressLine : ""
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.tertiary
            }
        }
        CircleIconButton {
            objectName: "playlistFillStop"
            visible: root.banner !== null && root.banner.stoppable
            label: (KitTexts.revision, KitTexts.text("a11yStop"))
            tooltip: label
            icon: "glyphs/close.svg"
            size: 32
            iconSize: 16
            onTapped: root.page.stopFill()
        }
    }
}
