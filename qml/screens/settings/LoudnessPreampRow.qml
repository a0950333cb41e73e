import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The preamp setting: its title and note, the value in whole dB and a step down and up.
// A step button at its bound is drawn dimmed and stays tappable.
RowLayout {
    id: root

    required property LoudnessPreampRowState row
    readonly property var paint: PyloThemeScope.colours

    spacing: 8

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            Layout.fillWidth: true
            text: KitTexts.revision, KitTexts.text("setPreamp")
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: root.paint.text
        }
        Text {
            Layout.fillWidth: true
            text: KitTexts.revision, KitTexts.text("setPreampSub")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.secondary
        }
    }
    CircleIconButton {
        objectName: "preampLower"
        icon: "glyphs/minus.svg"
        label: KitTexts.revision, KitTexts.text("a11yPreampLower")
        ink: root.row.lowerDimmed ? root.paint.tertiary : root.paint.text
        onTapped: root.row.lower()
    }
    Text {
        objectName: "preampValue"
        Layout.minimumWidth: 52
        horizontalAlignment: Text.AlignHCenter
        text: root.row.valueText
        textFormat: Text.PlainText
        font.pixelSize: 15
        color: root.paint.text
    }
    CircleIconButton {
        objectName: "preampRaise"
        icon: "glyphs/plus.svg"
        label: KitTexts.revision, KitTexts.text("a11yPreampRaise")
        ink: root.row.raiseDimmed ? root.paint.tertiary : root.paint.text
        onTapped: root.row.raise()
    }
}
