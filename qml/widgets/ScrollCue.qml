import QtQuick
import Pylo.Ui

// The sign that a clipped flickable goes on: its backing colour fading in over each edge where
// more lies and, down a vertical one, a thin thumb while the content is longer than the view.
// It lies over the flickable (declare it inside), takes no presses and says nothing to readers.
Item {
    id: root
    objectName: "scrollCue"

    required property Flickable flickable
    property int orientation: Qt.Vertical
    // The colour under the flickable, which the edges fade into.
    property color fill: PyloThemeScope.colours.surface
    readonly property bool vertical: orientation === Qt.Vertical
    readonly property bool overflows: vertical ? flickable.contentHeight > flickable.height + 1
                                               : flickable.contentWidth > flickable.width + 1
    // Toward the start (top, or left) and toward the end (bottom, or right).
    readonly property bool moreBefore: overflows && !(vertical ? flickable.atYBeginning : flickable.atXBeginning)
    readonly property bool moreAfter: overflows && !(vertical ? flickable.atYEnd : flickable.atXEnd)

    parent: flickable
    anchors.fill: parent
    z: 1
    Accessible.ignored: true

    readonly property color opaque: Qt.rgba(fill.r, fill.g, fill.b, 1)
    readonly property color clear: Qt.rgba(fill.r, fill.g, fill.b, 0)
    readonly property real fadeDepth: 28

    Rectangle {
        objectName: "scrollCueBefore"
        visible: root.moreBefore
        width: root.vertical ? root.width : root.fadeDepth
        height: root.vertical ? root.fadeDepth : root.height
        gradient: Gradient {
            orientation: root.vertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: root.opaque }
            GradientStop { position: 1; color: root.clear }
        }
    }
    Rectangle {
        objectName: "scrollCueAfter"
        visible: root.moreAfter
        width: root.vertical ? root.width : root.fadeDepth
        height: root.vertical ? root.fadeDepth : root.height
        x: root.width - width
        y: root.height - height
        gradient: Gradient {
            orientation: root.vertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: root.clear }
            GradientStop { position: 1; color: root.opaque }
        }
    }
    Rectangle {
        objectName: "scrollCueThumb"
        visible: root.vertical && root.overflows
        anchors.right: parent.right
        anchors.rightMargin: 4
        width: 4
        radius: 2
        y: root.flickable.visibleArea.yPosition * root.height
        height: root.flickable.visibleArea.heightRatio * root.height
        color: PyloThemeScope.colours.ops.dim(0.3)
    }
}
