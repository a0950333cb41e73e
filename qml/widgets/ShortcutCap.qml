import QtQuick
import Pylo.Ui

// One key combination drawn as a small key cap.
Rectangle {
    id: root
    property string label
    // "Not set": the label in the secondary ink.
    property bool muted: false
    readonly property var paint: PyloThemeScope.colours

    implicitWidth: text.implicitWidth + 16
    implicitHeight: text.implicitHeight + 8
    radius: 6
    color: paint.fill8
    border.width: 1
    border.color: paint.hairline
    Accessible.ignored: true

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: root.muted ? root.paint.secondary : root.paint.text
    }
}
