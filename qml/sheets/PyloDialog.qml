import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The frame of the kit's prompts and questions: 300 px wide, a scrolling content and, when
// given, a row of actions kept below it.
Rectangle {
    id: root

    default property alias content: body.data
    property alias actions: actionRow.data
    readonly property var paint: PyloThemeScope.colours

    width: 300
    implicitHeight: column.implicitHeight + 24 + 16
    color: paint.highContrast ? paint.surface : paint.surfaceHigh
    radius: PyloRadius.card

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: root.radius; rightMargin: root.radius }
        height: 1
        color: root.paint.edge
    }

    ColumnLayout {
        id: column
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 24; bottomMargin: 16 }
        spacing: 0

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: body.childrenRect.height
            contentHeight: body.childrenRect.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Item { id: body; width: parent.width; height: childrenRect.height }
            ScrollCue {
                flickable: scroller
                fill: root.color
            }
        }
        Item {
            id: actionRow
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
            visible: children.length > 0
        }
    }
}
