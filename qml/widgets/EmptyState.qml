import QtQuick
import Pylo
import QtQuick.Layouts
import Pylo.Ui

// What a list shows when it has nothing: an icon in a circle, a title, an optional body and,
// with both a label and an action, one button. Centred, or scrolled when it does not fit.
Flickable {
    id: root

    property string icon
    property string title
    property string body
    property string actionLabel
    property var action: null
    property real textScale: 1
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent

    contentHeight: Math.max(height, column.implicitHeight + 64)
    contentWidth: width
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        width: Math.max(0, root.width - 64)
        x: 32
        y: Math.max(32, (root.height - implicitHeight) / 2)
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 72
            height: 72
            radius: 36
            color: root.paint.fill6
            KitGlyph {
                anchors.centerIn: parent
                glyph: root.icon
                size: 26
                color: root.paint.ops.dim(0.45)
            }
        }
        Text {
            objectName: "emptyTitle"
            Layout.fillWidth: true
            Layout.topMargin: 13
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "emptyBody"
            visible: root.body.length > 0
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.maximumWidth: 240 * root.textScale
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.body
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            lineHeight: 1.5
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AccentButton {
            objectName: "emptyAction"
            visible: root.actionLabel.length > 0 && typeof root.action === "function"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 14
            label: root.actionLabel
            onTapped: root.action()
        }
    }
}
