import QtQuick
import Pylo
import QtQuick.Controls
import QtQuick.Layouts
import Pylo.Ui

// Shown while the music library is still being read: a ring with the share of files read
// (spinning while the total is unknown), a title and the songs found so far. The library's
// progress comes in through the four progress properties.
Flickable {
    id: root

    property string title: KitTexts.text("cmLookingForMusic")
    property bool compact: false
    property bool hasScanCount: false
    property int songsFound: 0
    property int scanDone: 0
    property int scanTotal: 0
    readonly property var fraction: KitMeasures.busyFraction(scanDone, scanTotal)
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloThemeScope.accent ? PyloThemeScope.accent.adjusted : paint.text

    implicitHeight: column.implicitHeight + (compact ? 48 : 64)
    contentHeight: compact ? implicitHeight : Math.max(height, implicitHeight)
    contentWidth: width
    interactive: !compact
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Accessible.role: Accessible.ProgressBar
    Accessible.name: title

    ColumnLayout {
        id: column
        width: Math.max(0, root.width - (root.compact ? 0 : 64))
        x: root.compact ? 0 : 32
        y: root.compact ? 24 : Math.max(32, (root.height - implicitHeight) / 2)
        spacing: 0

        Item {
            objectName: "busyRing"
            Layout.alignment: Qt.AlignHCenter
            readonly property real size: root.compact ? 18 : 26
            implicitWidth: size
            implicitHeight: size
            // A determinate arc while the share is known, a turning quarter otherwise.
            Canvas {
                id: ring
                anchors.fill: parent
                readonly property real share: root.fraction === undefined ? 0.25 : root.fraction
                onShareChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = 2
                    ctx.strokeStyle = root.accent
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2 - 1, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * share)
                    ctx.stroke()
                }
                RotationAnimation on rotation {
                    running: root.fraction === undefined && root.visible
                    from: 0; to: 360
                    duration: 1000
                    loops: Animation.Infinite
                }
            }
        }
        Text {
            objectName: "busyTitle"
            Layout.fillWidth: true
            Layout.topMargin: root.compact ? 10 : 16
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.compact ? root.paint.bodyFamily : root.paint.headingFamily
            font.pixelSize: root.compact ? 14 : 15
            font.weight: Font.DemiBold
            color: root.paint.text
        }
        Text {
            objectName: "busyLine"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            Layout.maximumWidth: 250
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: KitTexts.revision, KitMeasures.busyLine(root.hasScanCount, root.songsFound)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            lineHeight: 1.45
            color: root.paint.secondary
        }
    }
}
