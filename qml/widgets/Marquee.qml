import QtQuick
import Pylo.Ui

// One line of text (a song title) that scrolls sideways in an endless loop, with a pause
// before every pass, when it does not fit; under reduced motion it ends in an ellipsis.
Item {
    id: root

    property string text
    property font font
    property color color
    property int textAlign: Text.AlignLeft
    property alias velocity: rules.velocity
    property alias pause: rules.pause
    property alias gap: rules.gap
    readonly property bool scrolling: rules.scrolling

    implicitWidth: first.implicitWidth
    implicitHeight: first.implicitHeight
    clip: true

    MarqueeState {
        id: rules
        text: root.text
        availableWidth: root.width
        textWidth: first.implicitWidth
    }

    Row {
        id: strip
        visible: rules.scrolling
        x: -rules.offset
        spacing: rules.gap

        Text {
            id: first
            text: root.text
            font: root.font
            color: root.color
            textFormat: Text.PlainText
        }
        Text {
            text: root.text
            font: root.font
            color: root.color
            textFormat: Text.PlainText
            Accessible.ignored: true
        }
    }

    Text {
        visible: !rules.scrolling
        width: root.width
        text: root.text
        font: root.font
        color: root.color
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: root.textAlign
    }

    NumberAnimation {
        target: rules
        property: "offset"
        from: 0
        to: rules.loopDistance
        duration: rules.passDuration
        running: rules.passRunning
        onFinished: rules.passEnded()
    }
}
