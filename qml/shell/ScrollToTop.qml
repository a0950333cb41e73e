import QtQuick
import Pylo.Ui

// Put inside a page and hand it the page's main list: when the current tab is asked to scroll
// to the top (its bar item tapped at its root) and this page is on top, the list runs to its
// start.
QtObject {
    id: root

    property QtObject nav
    property QtObject entry
    property Flickable flickable

    readonly property Connections asked: Connections {
        target: root.nav
        function onScrollToTop() {
            if (root.flickable && root.nav.current === root.entry) {
                toTop.to = root.flickable.originY
                toTop.restart()
            }
        }
    }
    readonly property NumberAnimation toTop: NumberAnimation {
        target: root.flickable
        property: "contentY"
        duration: PyloMotion.base
        easing.type: Easing.Bezier
        easing.bezierCurve: PyloMotion.easeOutCubic
    }
}
