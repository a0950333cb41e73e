import QtQuick
import Pylo
import Pylo.Ui

// A row of try squares: green for right, grey for skipped, red for wrong, outlined for tries
// not used. Screen readers hear the row once, by its label. `tries` holds the kinds' codes
// (wrong 0, skipped 1, right 2).
Row {
    id: root

    property var tries: []
    property real size: 22
    property int count: 6
    property string label

    readonly property var paint: PyloThemeScope.colours

    spacing: size * 0.25
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Repeater {
        model: root.count
        delegate: Rectangle {
            required property int index
            readonly property bool used: index < root.tries.length
            readonly property int kind: used ? root.tries[index] : -1
            width: root.size
            height: root.size
            radius: root.size * 0.22
            color: kind === 2 ? "#2EA043" : kind === 1 ? root.paint.fill14 : kind === 0 ? "#D1242F" : "transparent"
            border.width: used ? 0 : 1.5
            border.color: root.paint.hairline
            Accessible.ignored: true
            KitGlyph {
                visible: parent.used
                anchors.centerIn: parent
                size: root.size * 0.7
                glyph: parent.kind === 2 ? "glyphs/check.svg" : parent.kind === 1 ? "glyphs/minus.svg" : "glyphs/close.svg"
                color: parent.kind === 1 ? root.paint.secondary : "white"
            }
        }
    }
}
