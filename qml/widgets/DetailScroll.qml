import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A scrolling detail page whose pinned bar shows the title once the header has scrolled away.
// The page's `header` may give its large title as `titleItem`; without one the bar shows the
// title as soon as the page scrolls. Only the page's own scrolling moves the bar.
Item {
    id: root
    objectName: "detailScroll"

    property string eyebrow
    property string title
    property Component header
    // Controls at the bar's end.
    property Component actions
    property real topInset: 0
    default property alias content: body.data
    readonly property alias flickable: page
    readonly property bool scrolled: bar.scrolled
    readonly property bool showTitle: bar.showTitle
    readonly property var paint: PyloThemeScope.colours

    signal back()

    function measure() {
        const head = headerLoader.item
        const titleItem = head && head.titleItem ? head.titleItem : null
        const titleBottom = titleItem ? titleItem.mapToItem(root, 0, titleItem.height).y : 0
        bar.measureFrom(page.contentY - page.originY, barBox.height > 0, titleItem !== null, titleBottom, barBox.height)
    }

    DetailScrollState { id: bar }
    FontMetrics { id: titleLine; font: PyloType.title }

    Flickable {
        id: page
        objectName: "detailScrollPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentYChanged: root.measure()

        Column {
            id: column
            width: page.width
            Item { width: 1; height: barBox.height }
            Loader {
                id: headerLoader
                width: parent.width
                sourceComponent: root.header
                onLoaded: Qt.callLater(root.measure)
            }
            Column {
                id: body
                width: parent.width
            }
        }
    }

    Item {
        id: barBox
        objectName: "detailScrollBar"
        width: root.width
        height: bar.barHeight(root.topInset + 24, titleLine.height)
        onHeightChanged: Qt.callLater(root.measure)

        Rectangle {
            anchors.fill: parent
            visible: bar.scrolled
            color: root.paint.bg
        }
        Rectangle {
            objectName: "detailScrollHairline"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            visible: bar.scrolled
            color: root.paint.hairline
        }
        RowLayout {
            x: 11
            y: root.topInset + 24
            width: parent.width - 11 - 24
            height: parent.height - y - 8
            spacing: 13
            PyloBackButton {
                objectName: "detailScrollBack"
                onTapped: root.back()
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Text {
                    objectName: "detailScrollTitle"
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    opacity: bar.showTitle ? 1 : 0
                    visible: opacity > 0
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: PyloType.title
                    color: root.paint.text
                    Accessible.ignored: true
                    Behavior on opacity { NumberAnimation { duration: PyloMotion.fast } }
                }
                Text {
                    objectName: "detailScrollEyebrow"
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    opacity: bar.showTitle ? 0 : 1
                    visible: opacity > 0
                    text: root.eyebrow
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: PyloType.eyebrow
                    color: root.paint.tertiary
                    Behavior on opacity { NumberAnimation { duration: PyloMotion.fast } }
                }
            }
            Loader {
                active: !!root.actions
                sourceComponent: root.actions
            }
        }
    }
}
