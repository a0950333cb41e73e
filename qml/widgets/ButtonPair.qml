import QtQuick
import QtQuick.Window
import Pylo.Ui

// Two buttons side by side when every label's widest word fits in half the width, else
// stacked at full width (the second on top with `secondOnTop`). The two buttons are its
// children, in reading order.
Item {
    id: root

    readonly property Item first: children.length > 0 ? children[0] : null
    readonly property Item second: children.length > 1 ? children[1] : null
    property var labels: []
    property font labelFont: Qt.font({ pixelSize: 14, weight: Font.DemiBold })
    property real labelPadding: 16
    property bool secondOnTop: false
    property real gap: 10
    property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : false
    // Where the desktop's capped cells leave room: the pair stands centred in its width, for a
    // centred composition, instead of at its start.
    property bool centred: false

    readonly property bool sideBySide: PyloKit.fitsSideBySide(labels, labelFont, width, gap, labelPadding)
    readonly property real cellWidth: sideBySide ? (desktop ? Math.min(360, (width - gap) / 2) : (width - gap) / 2) : width
    readonly property real lead: sideBySide && centred ? Math.max(0, (width - 2 * cellWidth - gap) / 2) : 0
    readonly property real rowHeight: Math.max(first ? first.implicitHeight : 0, second ? second.implicitHeight : 0)

    implicitHeight: sideBySide ? rowHeight
                               : (first ? first.implicitHeight : 0) + gap + (second ? second.implicitHeight : 0)

    Binding { target: root.first; property: "width"; value: root.cellWidth; when: !!root.first }
    Binding { target: root.second; property: "width"; value: root.cellWidth; when: !!root.second }
    Binding { target: root.first; property: "height"; value: root.sideBySide ? root.rowHeight : root.first.implicitHeight; when: !!root.first }
    Binding { target: root.second; property: "height"; value: root.sideBySide ? root.rowHeight : root.second.implicitHeight; when: !!root.second }
    // Side by side the pair reads in the text direction: the first button leads.
    readonly property bool mirrored: LayoutMirroring.enabled
    Binding { target: root.first; property: "x"; value: root.lead + (root.sideBySide && root.mirrored ? root.cellWidth + root.gap : 0); when: !!root.first }
    Binding { target: root.second; property: "x"; value: root.lead + (root.sideBySide && !root.mirrored ? root.cellWidth + root.gap : 0); when: !!root.second }
    Binding {
        target: root.first; property: "y"; when: !!root.first
        value: !root.sideBySide && root.secondOnTop && root.second ? root.second.implicitHeight + root.gap : 0
    }
    Binding {
        target: root.second; property: "y"; when: !!root.second
        value: root.sideBySide || root.secondOnTop ? 0 : root.first.implicitHeight + root.gap
    }
}
