import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Five squares for an accuracy: green for each whole fifth, amber for a half; then the
// percent. With its own label it is one node for assistive technology, else it is hidden.
RowLayout {
    id: root

    property real accuracy: 0
    property real squareSize: 22
    property string text
    property bool labelled: true

    readonly property var paint: PyloThemeScope.colours
    readonly property real filled: Math.max(0, Math.min(1, accuracy)) * 5

    spacing: 4
    Accessible.role: labelled ? Accessible.StaticText : Accessible.NoRole
    Accessible.name: labelled ? text : ""
    Accessible.ignored: !labelled

    Repeater {
        model: 5
        Rectangle {
            required property int index
            Layout.preferredWidth: root.squareSize
            Layout.preferredHeight: root.squareSize
            radius: 4
            color: root.filled >= index + 1 ? "#2EA043" : root.filled >= index + 0.5 ? "#D4A72C" : "transparent"
            border.width: root.filled >= index + 0.5 ? 0 : 1.5
            border.color: root.paint.hairline
            Accessible.ignored: true
        }
    }
    Text {
        text: root.text
        textFormat: Text.PlainText
        color: root.paint.secondary
        font.pixelSize: 13
        Accessible.ignored: true
    }
}
