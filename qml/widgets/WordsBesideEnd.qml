import QtQuick
import Pylo.Ui

// A block of text with a trailing view: beside it while every word of the texts still fits
// next to the view, under it otherwise. `texts` are [{text, font}] as the block draws them.
Item {
    id: root

    property Item child
    property var texts: []
    property Item end
    property real endWidth: 0
    property real gap: 0
    // Qt.AlignLeft or Qt.AlignRight: where the view sits when it goes under the text.
    property int endAlignment: Qt.AlignRight

    readonly property real room: width - gap - endWidth
    readonly property bool beside: texts.every(function(t) {
        const widest = PyloKit.widestWord(t.text, t.font)
        return !isNaN(widest) && widest <= root.room
    })

    implicitHeight: beside ? Math.max(child ? child.implicitHeight : 0, end ? end.implicitHeight : 0)
                           : (child ? child.implicitHeight : 0) + gap + (end ? end.implicitHeight : 0)

    Binding { target: root.child; property: "parent"; value: root; when: root.child !== null }
    Binding { target: root.end; property: "parent"; value: root; when: root.end !== null }
    Binding { target: root.child; property: "x"; value: 0; when: root.child !== null }
    Binding { target: root.child; property: "y"; value: 0; when: root.child !== null }
    Binding { target: root.child; property: "width"; value: root.beside ? root.room : root.width; when: root.child !== null }
    Binding {
        target: root.end
        property: "x"
        when: root.end !== null
        value: root.beside ? root.width - root.endWidth
                           : (root.endAlignment === Qt.AlignRight ? root.width - root.endWidth : 0)
    }
    Binding {
        target: root.end
        property: "y"
        when: root.end !== null
        value: root.beside ? 0 : (root.child ? root.child.implicitHeight : 0) + root.gap
    }
}
