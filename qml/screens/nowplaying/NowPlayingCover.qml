import QtQuick
import Pylo
import Pylo.Ui

// The cover, dragged sideways to the previous or next song; the neighbours come in from the
// sides as it moves. Only this area redraws while it moves.
Item {
    id: root

    property NowPlayingModel now
    property real size: 300
    property real span: width
    property bool shadow: now !== null && now.artTint && !PyloThemeScope.colours.highContrast

    implicitHeight: size
    // Drawn on a layer of its own, except while the cover flies in from elsewhere.
    layer.enabled: !flight.flying

    SwipeArtState {
        id: swipe
        size: root.size
        span: root.span
        art: root.now ? root.now.art : ({})
        previousArt: root.now ? root.now.previousArt : ({})
        nextArt: root.now ? root.now.nextArt : ({})
        onSettle: {
            settle.stop()
            settle.from = swipe.offset
            settle.to = swipe.target
            settle.duration = PyloMotion.reduced ? 1 : (swipe.leaving ? 340 : 260)
            settle.easing.bezierCurve = swipe.leaving ? PyloMotion.easeOutCubic : [0.2, 0.9, 0.25, 1.06, 1, 1]
            settle.start()
        }
        onSkipPrevious: {
            PyloHaptics.light()
            root.now.previous()
            unpin.restart()
        }
        onSkipNext: {
            PyloHaptics.light()
            root.now.next()
            unpin.restart()
        }
    }
    NumberAnimation {
        id: settle
        target: swipe
        property: "offset"
        easing.type: Easing.Bezier
        onFinished: swipe.arrived()
    }
    Timer {
        id: unpin
        interval: PyloMotion.reduced ? 1 : 340
        onTriggered: swipe.clearPin()
    }

    // A cover in the theme's shape, with the card shadows while the page shows tints and the
    // theme gives covers a shadow.
    component Frame: Item {
        property alias art: tile.art
        anchors.verticalCenter: parent.verticalCenter
        width: root.size
        height: root.size
        BoxShadow {
            anchors.fill: parent
            visible: root.shadow && NowPlayingLook.artShadow
            radius: tile.radius
            shadows: PyloThemeScope.colours.shadowFloat
        }
        ArtTile {
            id: tile
            property var art: ({})
            size: root.size
            radius: NowPlayingLook.artRadius(root.size, PyloRadius.card)
            hasTrack: !!art.hasTrack
            coverPath: art.coverPath || ""
            coverUrl: art.coverUrl || ""
            gradientStart: art.gradientStart || "#555555"
            gradientEnd: art.gradientEnd || "#333333"
        }
    }

    Frame {
        visible: !!swipe.previousArt.hasTrack && swipe.offset > 0
        art: swipe.previousArt
        x: (root.width - root.size) / 2 + swipe.offset - swipe.span
        scale: 0.9 + 0.1 * swipe.travel
        opacity: 0.6 + 0.4 * swipe.travel
    }
    Frame {
        visible: !!swipe.nextArt.hasTrack && swipe.offset < 0
        art: swipe.nextArt
        x: (root.width - root.size) / 2 + swipe.offset + swipe.span
        scale: 0.9 + 0.1 * swipe.travel
        opacity: 0.6 + 0.4 * swipe.travel
    }
    // While the page opens from a cover elsewhere, the cover flies from there to here.
    NowPlayingFlight {
        id: flight
        x: (root.width - root.size) / 2
        width: root.size
        height: root.height
        Frame {
            objectName: "npCoverMiddle"
            art: swipe.shownArt
            x: swipe.offset
            scale: 1 - 0.1 * swipe.travel
            opacity: 1 - 0.4 * swipe.travel
        }
    }

    DragHandler {
        id: drag
        target: null
        yAxis.enabled: false
        property real last: 0
        onActiveChanged: {
            if (active) {
                settle.stop()
                swipe.grab()
                last = 0
            } else {
                swipe.release(centroid.velocity.x)
            }
        }
        onTranslationChanged: {
            if (!active)
                return
            swipe.drag(translation.x - last)
            last = translation.x
        }
    }
}
