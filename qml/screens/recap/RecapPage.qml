import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Pylo
import Pylo.Ui

// A page of the shell: `nav` is the navigation state, `entry` the page's own entry, whose
// `month` names the recap's month (the current year's recap without one). The recap plays as
// a story: a strip of eleven segments, the scope, the slide, and tap areas that go back (the
// first third) and on (the rest); holding one pauses the story.
Rectangle {
    id: root
    objectName: "recapScreen"

    property QtObject nav
    property QtObject entry

    readonly property RecapScreenState recap: view.recap
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent
    readonly property var slides: recap ? recap.slides : []
    readonly property int slide: recap ? recap.slide : 0

    color: PageBackdrop.shown ? "transparent" : paint.bg
    focus: true
    Keys.onLeftPressed: if (recap) (LayoutMirroring.enabled ? recap.next() : recap.prev())
    Keys.onRightPressed: if (recap) (LayoutMirroring.enabled ? recap.prev() : recap.next())

    RecapView {
        id: view
        month: root.entry && root.entry.month ? root.entry.month : ""
    }

    RadialGradient {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.min(parent.height, 640)
        verticalOffset: -height / 2
        horizontalRadius: width * 0.6
        verticalRadius: height * 0.7
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.16) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    // The running segment's share of its five seconds; started again on every new start.
    Item {
        id: runner
        property real value: 0
        NumberAnimation { id: run; target: runner; property: "value"; to: 1 }
        function restart() {
            run.stop()
            runner.value = root.recap ? root.recap.progressFrom : 0
            if (!root.recap || !root.recap.running) return
            run.from = runner.value
            run.duration = root.recap.progressLeftMs
            run.start()
        }
        Connections {
            target: root.recap
            function onProgressChanged() { runner.restart() }
        }
        Component.onCompleted: restart()
    }
    Connections {
        target: view
        function onRecapChanged() { runner.restart() }
    }

    Row {
        id: strip
        objectName: "recapStrip"
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 4
        Accessible.ignored: true
        Repeater {
            model: root.recap ? root.recap.slideCount : 0
            Rectangle {
                required property int index
                width: (strip.width - strip.spacing * 10) / 11
                height: 3
                radius: 1.5
                color: root.paint.fill12
                Rectangle {
                    // Filled from the reading start: the right in a right-to-left language.
                    x: LayoutMirroring.enabled ? parent.width - width : 0
                    height: parent.height
                    radius: 1.5
                    color: root.accent
                    width: parent.width * (index < root.slide ? 1 : index > root.slide ? 0 : runner.value)
                }
            }
        }
    }

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: strip.bottom; leftMargin: 16; rightMargin: 16; topMargin: 8 }
        spacing: 8
        Text {
            objectName: "recapHeader"
            Layout.fillWidth: true
            text: root.recap ? root.recap.header : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 1
            color: PyloContext.accentText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        CircleIconButton {
            objectName: "recapClose"
            icon: "glyphs/close.svg"
            label: (KitTexts.revision, KitTexts.text("commonClose"))
            tooltip: label
            size: 36
            tapSize: 44
            iconSize: 14
            onTapped: if (root.nav) root.nav.pop()
        }
    }

    CentredOrScrolled {
        id: body
        objectName: "recapBody"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; bottomMargin: 16 }
        RecapSlide {
            id: slideBody
            width: body.width
            slide: root.slide < root.slides.length ? root.slides[root.slide] : ({})
            summary: root.recap ? root.recap.summary : ({})
            shareLabel: root.recap ? root.recap.shareLabel : ""
            onReplay: root.recap.replay()
            onShare: root.recap.share(slideBody.card)
        }
    }

    // The tap areas, absent on the summary so that its card and buttons take the taps.
    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 90 }
        visible: root.recap !== null && !root.recap.onSummary
        Pressable {
            objectName: "recapPrevious"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: parent.width / 3
            pressedScale: 1
            fill: "transparent"
            semanticLabel: (KitTexts.revision, KitTexts.text("a11yPreviousCard"))
            onPressedChanged: pressed ? root.recap.pause() : root.recap.resume()
            onTapped: root.recap.prev()
        }
        Pressable {
            objectName: "recapNext"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: parent.width * 2 / 3
            pressedScale: 1
            fill: "transparent"
            semanticLabel: (KitTexts.revision, KitTexts.text("a11yNextCard"))
            onPressedChanged: pressed ? root.recap.pause() : root.recap.resume()
            onTapped: root.recap.next()
        }
    }
}
