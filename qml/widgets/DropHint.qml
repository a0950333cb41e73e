import QtQuick
import Pylo.Ui

// What a drop here would do: a veil of the page colour with the label on a card, never taking
// the pointer.
Rectangle {
    id: root

    property string label
    readonly property var paint: PyloThemeScope.colours

    color: Qt.rgba(paint.bg.r, paint.bg.g, paint.bg.b, 0.72)
    Accessible.ignored: true

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, hintRow.implicitWidth + 40)
        height: hintRow.implicitHeight + 32
        radius: PyloRadius.card
        color: root.paint.surfaceHigh
        border.width: 2
        border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.5)

        Row {
            id: hintRow
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 88)
            spacing: 10
            Text {
                text: "\u266B"
                color: PyloContext.accent
                font.pixelSize: 22
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                width: Math.min(implicitWidth, root.width - 128)
                text: root.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: root.paint.text
                font.pixelSize: 15
                font.weight: Font.DemiBold
                font.family: root.paint.headingFamily
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
