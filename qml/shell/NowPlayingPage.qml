import QtQuick
import Pylo
import Pylo.Ui

// The now-playing page over the current page: it grows out of the mini player's card in a
// compact window and slides up from below in a desktop one, can be pulled down to close, and
// moves the bottom chrome out of its way while it opens.
Item {
    id: root
    objectName: "nowPlayingPage"

    property QtObject shell
    property QtObject navigator
    property QtObject entry
    property bool leaving: false
    property bool isTop: false
    // The page lies in the current tab's stack: its progress moves the chrome, also while a
    // page (the queue) is open over it.
    property bool inCurrentTab: false
    // The card it grows from; none in a desktop window.
    property Item origin: root.shell ? root.shell.originCard() : null
    property rect card: Qt.rect(0, 0, 0, 0)
    readonly property rect clipRect: route.clipFor(card, Qt.rect(0, 0, width, height))

    function measureCard() {
        if (origin && origin.width > 0 && origin.height > 0 && origin.visible)
            card = origin.mapToItem(root, 0, 0, origin.width, origin.height)
        const cover = route.value < 1 && root.shell ? root.shell.originCover() : null
        route.originCover = cover ? cover.mapToItem(null, 0, 0, cover.width, cover.height) : Qt.rect(0, 0, 0, 0)
    }

    NowPlayingRoute {
        id: route
        reduced: PyloMotion.reduced
        pageHeight: root.height
        hasCard: root.origin !== null && root.origin.width > 0 && root.origin.height > 0
        current: root.isTop && root.shell !== null && !root.shell.panelOpen
        onMoved: root.measureCard()
        onCloseRequested: root.navigator.removedByGesture(root.entry.id)
        onStateChanged: if (springing && !spring.running) spring.start()
    }

    Binding {
        target: root.shell
        property: "nowProgress"
        value: route.value
        when: root.shell !== null && root.inCurrentTab
    }

    NumberAnimation {
        id: open
        target: route
        property: "value"
        to: 1
        duration: route.duration
    }

    NumberAnimation {
        id: close
        target: route
        property: "value"
        to: 0
        onFinished: root.navigator.released(root.entry.id)
    }

    NumberAnimation {
        id: spring
        target: route
        property: "springClock"
        from: 0
        to: route.springDuration
        duration: route.springDuration * 1000
        onFinished: {
            if (route.closedByDrag)
                root.navigator.released(root.entry.id)
            else
                route.settled()
        }
    }

    onLeavingChanged: {
        if (!leaving || route.springing)
            return
        open.stop()
        route.close()
        close.duration = Math.max(1, route.duration * route.value)
        close.start()
    }
    Component.onCompleted: {
        measureCard()
        open.start()
        page.setSource(root.shell.pageSource("now"), { nav: root.shell.nav, entry: root.entry })
    }

    Item {
        id: clipBox
        x: root.clipRect.x
        y: root.clipRect.y
        width: root.clipRect.width
        height: root.clipRect.height
        clip: true
        opacity: route.pageOpacity

        Item {
            x: -clipBox.x
            y: route.pageY - clipBox.y
            width: root.width
            height: root.height

            Rectangle {
                anchors.fill: parent
                color: PyloColors.bg
            }

            Loader {
                id: page
                anchors.fill: parent
            }

            DragHandler {
                id: pull
                target: null
                xAxis.enabled: false
                property real last: 0
                onActiveChanged: {
                    if (active) {
                        last = 0
                        route.startDrag()
                    } else {
                        route.endDrag(centroid.velocity.y)
                    }
                }
                onTranslationChanged: {
                    route.moveDrag(translation.y - last)
                    last = translation.y
                }
            }
        }
    }
}
