import QtQuick
import Pylo
import Pylo.Ui

// A rail of cards: put its `MouseDragScroll` inside and hand it over as `rail`. In a desktop
// window it also shows a scroll bar and arrows that page through it by 0.8 of its width, while
// it holds more than fits.
Item {
    id: root

    property Flickable rail
    property bool desktop: false
    default property alias content: body.data

    implicitHeight: body.childrenRect.height + (desktop ? 12 : 0)

    RailScrollState {
        id: measures
        offset: root.rail ? root.rail.contentX - root.rail.originX : 0
        contentWidth: root.rail ? root.rail.contentWidth : 0
        visibleWidth: root.rail ? root.rail.width : 0
    }

    NumberAnimation {
        id: paging
        target: root.rail
        property: "contentX"
        duration: PyloMotion.base
        easing.type: Easing.Bezier
        easing.bezierCurve: PyloMotion.easeOutCubic
    }

    function page(direction) {
        paging.to = root.rail.originX + measures.pageTarget(direction)
        paging.restart()
    }

    Item {
        id: body
        width: root.width
        height: childrenRect.height
    }

    ListScrollbar {
        objectName: "railScrollbar"
        visible: root.desktop && root.rail !== null && measures.scrolls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        orientation: Qt.Horizontal
        size: root.rail ? root.rail.visibleArea.widthRatio : 1
        position: root.rail ? root.rail.visibleArea.xPosition : 0
        onPositionChanged: if (active && root.rail) root.rail.contentX = root.rail.originX + position * root.rail.contentWidth
    }

    CircleIconButton {
        objectName: "railBack"
        visible: root.desktop && measures.canScrollBack
        anchors.left: parent.left
        anchors.leftMargin: 4
        y: (root.height - 12 - height) / 2
        tapSize: 40
        size: 32
        iconSize: 18
        circleFill: PyloThemeScope.colours.surfaceHigh
        icon: "glyphs/back.svg"
        label: KitTexts.revision >= 0 ? KitTexts.text("a11yScrollLeft") : ""
        onTapped: root.page(-1)
    }

    CircleIconButton {
        objectName: "railOn"
        visible: root.desktop && measures.canScrollOn
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: (root.height - 12 - height) / 2
        tapSize: 40
        size: 32
        iconSize: 18
        circleFill: PyloThemeScope.colours.surfaceHigh
        icon: "glyphs/chevron.svg"
        label: KitTexts.revision >= 0 ? KitTexts.text("a11yScrollRight") : ""
        onTapped: root.page(1)
    }
}
