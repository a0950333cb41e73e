import QtQuick
import Pylo
import Pylo.Ui

// The library's four tabs on a strip that scrolls and drags sideways, with the accent line that
// slides under the chosen one. The chosen tab is the navigation's; a tap asks it for another.
Flickable {
    id: root
    objectName: "libraryTabStrip"

    property LibraryScreenState screen
    property QtObject nav
    readonly property int current: screen ? screen.tabIndex : 0
    // The index the underline sits under, fractional while it moves.
    property real under: current
    property bool placed: false
    // Bumped as the labels move or resize, so that the underline reads them again.
    property int laidOut: 0

    implicitHeight: row.height + 2
    contentWidth: row.width + 24
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width

    Behavior on under {
        enabled: root.placed && !PyloMotion.reduced
        NumberAnimation { duration: PyloMotion.base; easing.type: Easing.InOutCubic }
    }

    NumberAnimation {
        id: centring
        target: root
        property: "contentX"
        easing.type: Easing.InOutCubic
    }

    // Scrolls the strip so that the chosen label sits in the middle.
    function centre(animated) {
        const label = labels.itemAt(current)
        if (!label)
            return
        const most = Math.max(0, contentWidth - width)
        const to = Math.max(0, Math.min(most, row.x + label.x + label.width / 2 - width / 2))
        centring.stop()
        if (!animated) {
            contentX = to
            return
        }
        centring.to = to
        centring.duration = PyloMotion.base
        centring.start()
    }

    onCurrentChanged: Qt.callLater(centre, true)
    onWidthChanged: if (!centring.running) Qt.callLater(centre, false)
    Component.onCompleted: {
        placed = true
        Qt.callLater(centre, false)
    }

    Row {
        id: row
        // Right to left, the labels start at the strip's right end.
        x: LayoutMirroring.enabled ? Math.max(root.width, width + 24) - 12 - width : 12
        y: 2

        Repeater {
            id: labels
            model: root.screen ? root.screen.tabLabels : []
            Pressable {
                id: tab
                required property string modelData
                required property int index
                readonly property bool isCurrent: index === root.current
                objectName: "libraryTab_" + (root.screen ? root.screen.tabNames[index] : index)
                onXChanged: root.laidOut++
                onWidthChanged: root.laidOut++
                implicitWidth: label.implicitWidth
                implicitHeight: Math.max(44, label.implicitHeight)
                pressedScale: 0.96
                radius: PyloRadius.chip
                semanticLabel: modelData
                Accessible.role: Accessible.PageTab
                Accessible.selected: isCurrent
                Accessible.description: root.screen ? root.screen.tabHint(index) : ""
                onTapped: if (root.nav) root.nav.setTab(root.screen.tabNames[index])

                Text {
                    id: label
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 16
                    bottomPadding: 10
                    text: tab.modelData
                    textFormat: Text.PlainText
                    font.family: PyloThemeScope.colours.headingFamily
                    font.pixelSize: 15 * PyloKit.textScale
                    font.weight: Font.Medium
                    color: tab.isCurrent ? PyloContext.accentText : PyloThemeScope.colours.secondary
                    Behavior on color { ColorAnimation { duration: PyloMotion.fast; easing.type: Easing.InOutCubic } }
                }
            }
        }
    }

    Rectangle {
        id: underline
        objectName: "libraryTabUnderline"
        readonly property real v: Math.max(0, Math.min(labels.count - 1, root.under))
        readonly property Item a: root.laidOut >= 0 ? labels.itemAt(Math.floor(v)) : null
        readonly property Item b: root.laidOut >= 0 ? labels.itemAt(Math.ceil(v)) : null
        readonly property real f: v - Math.floor(v)
        readonly property real ax: a ? a.x + 12 : 0
        readonly property real bx: b ? b.x + 12 : 0
        readonly property real aw: a ? Math.max(a.width - 24, 0) : 0
        readonly property real bw: b ? Math.max(b.width - 24, 0) : 0
        x: row.x + ax + (bx - ax) * f
        width: aw + (bw - aw) * f
        y: row.y + row.height - height
        height: 2
        radius: 1
        color: PyloContext.accent
        visible: a !== null
    }
}
