import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Where the sound plays: the automatic choice and the machine's outputs, as radio rows. The
// sheet stays open after a choice; a choice that fails says so in a toast.
SheetShell {
    id: root
    objectName: "outputPickerSheet"

    readonly property OutputPickerState picker: view.picker
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.7
    scrollable: false

    OutputPickerView {
        id: view
        onPickerChanged: if (picker) picker.refresh()
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("outPlayOn"))
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 2
            Layout.bottomMargin: 8
            text: (KitTexts.revision, KitTexts.text("outPlayOnSubLinux"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
        }

        ListView {
            id: list
            objectName: "outputRows"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, root.windowHeight * 0.7 - 140)
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: root.picker ? root.picker.rows : []
            delegate: SheetOption {
                id: option
                required property var modelData
                objectName: "output_" + modelData.choice
                width: list.width
                label: modelData.label
                detail: modelData.subtitle
                exclusive: true
                selected: modelData.selected
                enabled: modelData.enabled
                leading: Component {
                    Item {
                        implicitWidth: 34
                        implicitHeight: 20
                        BundledSvgView {
                            asset: option.modelData.icon
                            tint: root.paint.ops.dim(0.7)
                            width: 20
                            height: 20
                            Accessible.ignored: true
                        }
                    }
                }
                trailing: Component {
                    Rectangle {
                        width: 18
                        height: 18
                        radius: 9
                        color: "transparent"
                        border.width: 2
                        border.color: option.modelData.selected ? PyloContext.accentGlyph : root.paint.tertiary
                        opacity: option.modelData.selected ? 1 : 0.3
                        Rectangle {
                            anchors.centerIn: parent
                            visible: option.modelData.selected
                            width: 8
                            height: 8
                            radius: 4
                            color: PyloContext.accentGlyph
                        }
                    }
                }
                onPicked: {
                    const said = root.picker.choose(modelData.choice)
                    if (said.length > 0) ToastQueue.showPyloToast(said)
                }
            }
        }

        Text {
            objectName: "outputListing"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.topMargin: 8
            Layout.bottomMargin: 12
            visible: root.picker !== null && root.picker.listing
            text: (KitTexts.revision, KitTexts.text("outListing"))
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: root.paint.tertiary
        }
    }
}
