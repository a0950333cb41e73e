import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// "Pick from your library": a search over the library's songs; a row is the answer.
SheetShell {
    id: root
    objectName: "libraryPickerSheet"

    readonly property LibraryPickerState picker: SheetStack.propertiesOf(sheetId).picker || null

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("impPickFromLibrary"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PyloTextField {
            id: field
            objectName: "libraryPickerSearch"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            Layout.bottomMargin: 8
            placeholderText: (KitTexts.revision, KitTexts.text("cbSearchLibrary"))
            text: root.picker ? root.picker.query : ""
            focus: true
            onTextEdited: if (root.picker) root.picker.query = text
            Keys.onDownPressed: if (list.count > 0) list.itemAt(0).forceActiveFocus()
        }
        Repeater {
            id: list
            model: root.picker ? root.picker.rows : []
            delegate: SheetOption {
                required property var modelData
                objectName: "libraryPickerRow"
                Layout.fillWidth: true
                label: modelData.label
                detail: modelData.detail
                detailLines: 1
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
                onPicked: root.picker.choose(modelData.trackId)
            }
        }
    }
}
