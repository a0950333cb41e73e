import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A font for a theme: an imported one, a Google Fonts family found by name, or a font file
// imported here. A choice closes the sheet; closing it any other way chooses nothing.
SheetShell {
    id: root
    objectName: "fontPickerSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property FontPickerState picker: props.picker || null
    readonly property var t: (k) => (KitTexts.revision, KitTexts.text(k))

    Connections {
        target: root.picker
        function onConfirmed() { SheetStack.close(root.sheetId, null) }
    }

    component FontRow: Pressable {
        id: row
        property string family
        Layout.fillWidth: true
        implicitHeight: 44
        pressedScale: 0.97
        semanticLabel: family
        Accessible.role: Accessible.Button
        RowLayout {
            anchors.fill: parent
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: row.family
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.text
                Accessible.ignored: true
            }
            SheetChevron {}
        }
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: root.picker ? root.picker.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17 * PyloKit.textScale
            font.weight: Font.DemiBold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        GhostButton {
            objectName: "font-picker-import"
            Layout.topMargin: 14
            label: root.t("thmFontImport")
            onTapped: root.picker.importFile()
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: root.t("thmFontImportSub")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.tertiary
        }

        SectionLabel {
            Layout.topMargin: 20
            Layout.bottomMargin: 4
            visible: mineRows.count > 0
            text: root.t("thmFontsYours")
        }
        Repeater {
            id: mineRows
            model: root.picker ? root.picker.mine : []
            FontRow {
                required property var modelData
                objectName: "font-picker-mine-" + modelData.sha256
                family: modelData.family
                onTapped: root.picker.chooseMine(modelData.sha256)
            }
        }

        SectionLabel {
            Layout.topMargin: 20
            Layout.bottomMargin: 8
            text: root.t("thmFontsGoogle")
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: search.implicitHeight
            radius: PyloRadius.control
            color: root.paint.fill8
            PyloTextField {
                id: search
                objectName: "font-picker-search"
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                placeholderText: root.t("thmFontsSearch")
                inputMethodHints: Qt.ImhNoPredictiveText
                topPadding: 12
                bottomPadding: 12
                framed: false
                Accessible.name: root.t("thmFontsSearch")
                text: root.picker ? root.picker.query : ""
                onTextEdited: root.picker.query = text
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            implicitHeight: 320
            Text {
                anchors.centerIn: parent
                visible: googleList.count === 0
                text: root.t("thmFontNoResults")
                textFormat: Text.PlainText
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
            }
            ListView {
                id: googleList
                objectName: "font-picker-google"
                anchors.fill: parent
                clip: true
                model: root.picker ? root.picker.google : []
                delegate: FontRow {
                    required property string modelData
                    width: googleList.width
                    objectName: "font-picker-google-" + modelData
                    family: modelData
                    onTapped: root.picker.chooseGoogle(modelData)
                }
            }
        }
    }
}
