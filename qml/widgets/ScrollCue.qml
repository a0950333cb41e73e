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

    component Fade: Rectangle {
        property bool atStart
        readonly property color opaque: Qt.rgba(root.fill.r, root.fill.g, root.fill.b, 1)
        readonly property color clear: Qt.rgba(root.fill.r, root.fill.g, root.fill.b, 0)
        width: root.vertical ? root.width : 28
        height: root.vertical ? 28 : root.height
        x: root.vertical || atStart ? 0 : root.width - width
        y: !root.vertical || atStart ? 0 : root.height - height
        gradient: Gradient {
            orientation: root.vertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: atStart ? opaque : clear }
            GradientStop { position: 1; color: atStart ? clear : opaque }
        }
    }

    Fade {
        objectName: "scrollCueBefore"
        atStart: true
        visible: root.moreBefore
    }
    Fade {
        objectName: "scrollCueAfter"
        atStart: false
        visible: root.moreAfter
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
