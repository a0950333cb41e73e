import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Where the whole song of a thirty-second preview can be heard: one row per service, each
// leaving the program for that service's search.
SheetShell {
    id: root
    objectName: "findElsewhereSheet"

    readonly property FindElsewhereState finder: SheetStack.propertiesOf(sheetId).finder || null

    Accessible.role: Accessible.Dialog
    Accessible.name: (KitTexts.revision, KitTexts.text("menuHearWholeSong"))

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("menuHearWholeSong"))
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
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 4
            Layout.bottomMargin: 8
            text: (KitTexts.revision, KitTexts.text("feThirtySecond"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: root.finder ? root.finder.rows : []
            SheetOption {
                required property var modelData
                required property int index
                objectName: "findService" + index
                Layout.fillWidth: true
                icon: modelData.icon
                label: modelData.label
                trailing: Component {
                    KitGlyph {
                        glyph: "glyphs/open_outside.svg"
                        size: 16
                        color: root.paint.ops.dim(0.35)
                    }
                }
                onPicked: root.finder.open(index)
            }
        }
    }
}
