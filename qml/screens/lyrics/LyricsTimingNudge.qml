import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The song's timing offset with its four nudges and a reset; the offset lives in the store.
ColumnLayout {
    id: root
    objectName: "lyricsTimingNudge"

    property LyricsPanelState panel
    readonly property var paint: PyloThemeScope.colours

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("karTiming"))
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: root.paint.text
        }
        Text {
            objectName: "lyricsOffsetValue"
            text: root.panel ? root.panel.offsetText : ""
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: root.panel && root.panel.offsetSet ? PyloContext.accentText : root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PyloChip {
            objectName: "lyricsOffsetReset"
            visible: root.panel !== null && root.panel.offsetSet
            label: (KitTexts.revision, KitTexts.text("trReset"))
            onTapped: root.panel.resetOffset()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: root.panel ? root.panel.nudgeLabels : []
            delegate: Pressable {
                id: step
                required property string modelData
                required property int index
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                implicitWidth: 60
                implicitHeight: 36
                radius: PyloRadius.chip
                themeFill: root.paint.fill8
                pressedScale: 0.97
                semanticLabel: modelData
                onTapped: root.panel.nudge(step.index)
                Text {
                    anchors.centerIn: parent
                    width: step.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    text: step.modelData
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: root.paint.text
                    Accessible.ignored: true
                }
            }
        }
    }
    Text {
        Layout.fillWidth: true
        text: (KitTexts.revision, KitTexts.text("karTimingNote"))
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: root.paint.secondary
    }
}
