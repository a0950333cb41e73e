import QtQuick
import Pylo.Ui

// Three bars beside the playing song, moving out of step while it plays.
EqBarsState {
    id: root

    property color color: PyloContext.accent
    property real barHeight: 14

    implicitWidth: bars.implicitWidth
    implicitHeight: barHeight
    Accessible.ignored: true

    component Bar: Rectangle {
        id: bar
        property int index
        property int period
        property real level: 0
        width: 3
        radius: 999
        color: root.color
        height: root.heightAt(root.barHeight, root.reduced ? root.restValue(index) : level)
        y: root.barHeight - height

        SequentialAnimation on level {
            loops: Animation.Infinite
            running: true
            paused: !root.animate
            NumberAnimation { to: 1; duration: bar.period }
            NumberAnimation { to: 0; duration: bar.period }
        }
    }

    Row {
        id: bars
        spacing: 2
        height: root.barHeight
        anchors.bottom: parent.bottom
        Bar { index: 0; period: 500 }
        Bar { index: 1; period: 700 }
        Bar { index: 2; period: 400 }
    }
}
