import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Minutes over time: the pinned point's chip, the plot that draws itself in over 700 ms (at
// once under reduced motion) and the label row.
ColumnLayout {
    id: root

    property var points: []
    property var labels: []

    spacing: 0
    activeFocusOnTab: true
    Keys.onRightPressed: plot.pinStep(root.LayoutMirroring.enabled ? -1 : 1)
    Keys.onLeftPressed: plot.pinStep(root.LayoutMirroring.enabled ? 1 : -1)
    Accessible.role: Accessible.Chart
    Accessible.focusable: true
    Accessible.name: (KitTexts.revision, KitTexts.text("stMinutesOverTime"))
    Accessible.description: plot.chip !== "" ? plot.chip : plot.summary

    Item {
        Layout.fillWidth: true
        implicitHeight: 22
        Rectangle {
            visible: plot.chip !== ""
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: chipText.implicitWidth + 16
            implicitHeight: chipText.implicitHeight + 8
            radius: PyloRadius.chip
            color: PyloThemeScope.colours.ops.wash(PyloContext.accent, 0.16)
            Text {
                id: chipText
                anchors.centerIn: parent
                text: plot.chip
                textFormat: Text.PlainText
                font.pixelSize: 11 * PyloKit.textScale
                font.weight: Font.Bold
                color: PyloContext.accentText
            }
        }
    }

    LineChartItem {
        id: plot
        objectName: "minutesPlot"
        Layout.fillWidth: true
        implicitHeight: 120
        points: root.points
        labels: root.labels
        accent: PyloContext.accent
        layer.enabled: true
        onDrawInNeeded: drawIn.restart()
        Component.onCompleted: drawIn.restart()
        TapHandler {
            gesturePolicy: TapHandler.WithinBounds
            onPressedChanged: if (pressed) plot.pinAt(point.position.x)
        }
        NumberAnimation {
            id: drawIn
            target: plot
            property: "drawn"
            from: 0
            to: 1
            duration: PyloMotion.gradual
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 6
        spacing: 0
        Repeater {
            model: root.labels
            Item {
                required property string modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: label.implicitHeight
                Text {
                    id: label
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: parent.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.NoWrap
                    font.pixelSize: 11 * PyloKit.textScale
                    color: PyloThemeScope.colours.tertiary
                    Accessible.ignored: true
                }
            }
        }
    }
}
