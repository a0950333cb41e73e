import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Whether to keep audio that is not music out of the library: closes with true (hide them) or
// false (keep showing); the rows name the folders found.
PyloDialog {
    id: root
    objectName: "nonMusicDialog"

    property int sheetId: 0
    readonly property var props: SheetStack.propertiesOf(sheetId)
    readonly property var rows: props.rows || []
    readonly property color accent: PyloContext.accent

    width: 320
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text

    ColumnLayout {
        width: parent.width
        spacing: 0
        Text {
            id: title
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("nmqTitle"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            // Shrinks, down to 12 px, until its widest word fits the width.
            readonly property real widest: PyloKit.widestWord(text, Qt.font({ family: root.paint.headingFamily, pixelSize: 17, weight: Font.Bold }))
            font.pixelSize: widest > width && width > 0 ? Math.max(12, Math.floor(17 * width / widest)) : 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: (KitTexts.revision, KitTexts.text("nmqBody"))
            wrapMode: Text.Wrap
            font.pixelSize: 14
            lineHeight: 1.4
            color: root.paint.secondary
        }
        ListView {
            objectName: "nonMusicRows"
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.preferredHeight: Math.min(contentHeight, 200)
            clip: true
            interactive: contentHeight > 200
            boundsBehavior: Flickable.StopAtBounds
            model: root.rows
            delegate: RowLayout {
                required property var modelData
                width: ListView.view.width
                height: 40
                spacing: 10
                BundledSvgView {
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    asset: parent.modelData.glyph
                    tint: root.paint.secondary
                }
                Text {
                    Layout.fillWidth: true
                    text: parent.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: root.paint.text
                }
                Text {
                    text: parent.modelData.count
                    font.pixelSize: 13
                    color: root.paint.secondary
                }
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 20
            text: (KitTexts.revision, KitTexts.text("nmqNote"))
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.tertiary
        }
    }

    actions: ButtonPair {
        width: parent.width
        labels: [keep.label, hide.label]
        labelPadding: 0
        gap: 10
        secondOnTop: true
        GhostButton {
            id: keep
            objectName: "nonMusicKeep"
            expand: true
            label: (KitTexts.revision, KitTexts.text("nmqKeep"))
            onTapped: SheetStack.close(root.sheetId, false)
        }
        AccentButton {
            id: hide
            objectName: "nonMusicHide"
            expand: true
            label: (KitTexts.revision, KitTexts.text("nmqHide"))
            focus: true
            onTapped: SheetStack.close(root.sheetId, true)
        }
    }
}
