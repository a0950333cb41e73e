import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The centre of the rig: the decks' fader gains as two bars (wide rig only) and the
// crossfader.
Item {
    id: root

    property DjScreenState dj
    property bool levels: true
    readonly property var paint: PyloThemeScope.colours
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 10

        Repeater {
            model: root.levels ? ["A", "B"] : []
            RowLayout {
                required property string modelData
                Layout.fillWidth: true
                spacing: 8
                Text {
                    text: modelData
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    color: root.paint.secondary
                }
                Rectangle {
                    objectName: "djLevel" + modelData
                    Layout.fillWidth: true
                    implicitHeight: 5
                    radius: 2.5
                    color: root.paint.fill8
                    readonly property real value: root.dj ? (modelData === "A" ? root.dj.gainA : root.dj.gainB) : 0
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: modelData
                    Rectangle {
                        width: parent.width * parent.value
                        height: parent.height
                        radius: 2.5
                        color: PyloContext.accent
                    }
                }
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: (KitTexts.revision, KitTexts.text("cmnCrossfader"))
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 1.0
            color: root.paint.secondary
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Text { text: "A"; textFormat: Text.PlainText; font.pixelSize: 12; font.weight: Font.Bold; color: root.paint.text }
            PyloSlider {
                objectName: "djCrossfader"
                filled: false
                Layout.fillWidth: true
                from: -1
                to: 1
                value: root.dj ? root.dj.crossfade : 0
                Accessible.name: (KitTexts.revision, KitTexts.text("cmnCrossfader"))
                onMoved: root.dj.setCrossfade(value)
            }
            Text { text: "B"; textFormat: Text.PlainText; font.pixelSize: 12; font.weight: Font.Bold; color: root.paint.text }
        }
    }
}
