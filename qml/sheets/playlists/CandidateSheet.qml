import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// "Which song is it?": the library songs that may be a placeholder's song, each with why it
// is not sure, then the whole library.
SheetShell {
    id: root
    objectName: "candidateSheet"

    readonly property CandidateSheetState choice: SheetStack.propertiesOf(sheetId).choice || null

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            text: root.choice ? root.choice.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: root.choice ? root.choice.rows : []
            delegate: SheetOption {
                required property var modelData
                objectName: "candidateRow"
                Layout.fillWidth: true
                label: modelData.label
                detail: modelData.detail
                leading: Component {
                    Item {
                        implicitWidth: 54
                        implicitHeight: 40
                    ArtTile {
                        size: 40
                        radius: PyloRadius.thumb
                        coverPath: modelData.coverPath
                        coverUrl: modelData.coverUrl
                        gradientStart: modelData.gradientStart
                        gradientEnd: modelData.gradientEnd
                    }
                    }
                }
                onPicked: root.choice.choose(modelData.trackId)
            }
        }
        SheetOption {
            objectName: "candidatePickFromLibrary"
            Layout.fillWidth: true
            leading: Component {
                Item {
                    implicitWidth: 34
                    implicitHeight: 20
                    BundledSvgView { width: 20; height: 20; asset: "glyphs/search.svg"; tint: root.paint.ops.dim(0.7) }
                }
            }
            label: root.choice ? root.choice.pickLabel : ""
            trailing: Component { SheetChevron {} }
            onPicked: root.choice.pickFromLibrary()
        }
    }
}
