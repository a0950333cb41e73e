import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One colour picked with hue, saturation and brightness sliders, kept within the limits of
// whoever asked; "Use this color" hands it over, closing the sheet any other way does not.
SheetShell {
    id: root
    objectName: "colourPickerSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property ColourPickerState picker: props.picker || null

    Connections {
        target: root.picker
        function onConfirmed() { SheetStack.close(root.sheetId, null) }
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            Rectangle {
                objectName: "colourPickerSwatch"
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: 22
                color: root.picker ? root.picker.swatch : "transparent"
                border.width: 2
                border.color: root.paint.ops.dim(0.2)
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: root.picker ? root.picker.title : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: root.paint.headingFamily
                    font.pixelSize: 17 * PyloKit.textScale
                    font.weight: Font.Bold
                    color: root.paint.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: root.picker ? root.picker.subtitle : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                }
            }
        }

        ColourSliderRow {
            objectName: "colourPickerHue"
            Layout.fillWidth: true
            Layout.topMargin: 20
            label: (KitTexts.revision, KitTexts.text("sheetHue"))
            position: root.picker ? root.picker.huePosition : 0
            track: root.picker ? root.picker.hueTrack : []
            thumb: root.picker ? Qt.hsva(root.picker.huePosition * 0.9999, 1, 1, 1) : "white"
            onMoved: (t) => root.picker.setHuePosition(t)
        }
        ColourSliderRow {
            objectName: "colourPickerSaturation"
            Layout.fillWidth: true
            Layout.topMargin: 16
            label: (KitTexts.revision, KitTexts.text("sheetSaturation"))
            position: root.picker ? root.picker.saturationPosition : 0
            track: root.picker ? root.picker.saturationTrack : []
            thumb: root.picker ? root.picker.colour : "white"
            onMoved: (t) => root.picker.setSaturationPosition(t)
        }
        ColourSliderRow {
            objectName: "colourPickerBrightness"
            Layout.fillWidth: true
            Layout.topMargin: 16
            label: (KitTexts.revision, KitTexts.text("sheetBrightness"))
            position: root.picker ? root.picker.brightnessPosition : 0
            track: root.picker ? root.picker.brightnessTrack : []
            thumb: root.picker ? root.picker.colour : "white"
            onMoved: (t) => root.picker.setBrightnessPosition(t)
        }

        Pressable {
            objectName: "colourPickerUse"
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.bottomMargin: 8
            implicitHeight: 48
            pressedScale: 0.97
            semanticLabel: useLabel.text
            Accessible.role: Accessible.Button
            onTapped: if (root.picker) root.picker.confirm()
            Rectangle {
                anchors.fill: parent
                radius: PyloRadius.control
                color: root.picker ? root.picker.colour : root.paint.surface
            }
            Text {
                id: useLabel
                anchors.centerIn: parent
                text: (KitTexts.revision, KitTexts.text("cpUseThisColor"))
                textFormat: Text.PlainText
                font.pixelSize: 14 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.picker ? root.picker.ink : root.paint.text
                Accessible.ignored: true
            }
        }
    }
}
