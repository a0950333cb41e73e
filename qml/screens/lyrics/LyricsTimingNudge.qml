import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The song's timing offset with its four nudges and a reset; the offset lives in the store.
// `timing` is the lyrics panel's or the karaoke screen's state: offsetSet, offsetText,
// nudgeLabels, nudge(step) and resetOffset().
ColumnLayout {
    id: root
    objectName: "lyricsTimingNudge"

    property QtObject timing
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
            text: root.timing ? root.timing.offsetText : ""
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: root.timing && root.timing.offsetSet ? PyloContext.accentText : root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PyloChip {
            objectName: "lyricsOffsetReset"
            visible: root.timing !== null && root.timing.offsetSet
            label: (KitTexts.revision, KitTexts.text("trReset"))
            onTapped: root.timing.resetOffset()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: root.timing ? root.timing.nudgeLabels : []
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
                onTapped: root.timing.nudge(step.index)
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
