import QtQuick
import QtQuick.Templates as T
import Pylo
import Pylo.Ui

// The kit's drop-down and context menu: a raised panel in the theme's colours, its entries in
// one column behind 20 px leading icons, hairline dividers between groups, kept 8 px inside
// the window and clear of the desktop now-playing bar. A menu is no item: `paint` is the
// colours where it stands (its opener's, as the caller gives them).
T.Menu {
    id: root

    property var paint: PyloThemeScope.colours

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 6
    margins: 8
    bottomMargin: 8 + ToastChrome.nowPlayingBar
    overlap: 6

    delegate: PyloMenuItem { paint: root.paint }

    contentItem: ListView {
        implicitHeight: contentHeight
        model: root.contentModel
        interactive: Window.window ? contentHeight + root.topPadding + root.bottomPadding > root.height : false
        clip: true
        currentIndex: root.currentIndex
        boundsBehavior: Flickable.StopAtBounds
    }

    background: Rectangle {
        implicitWidth: 232
        implicitHeight: 40
        radius: PyloRadius.control
        color: root.paint.surfaceHigh
        border.width: 1
        border.color: root.paint.edge
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: PyloMotion.fast }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: PyloMotion.fast }
    }
}
