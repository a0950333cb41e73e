import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The tag edit sheet: Cancel, the title and Save in its head row, an optional subtitle, then
// one filled box per field. Every rule is the form state's; this only lays it out.
SheetShell {
    id: root
    objectName: "editInfoSheet"

    readonly property EditFormState form: SheetStack.propertiesOf(sheetId).form || null
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9
    Accessible.role: Accessible.Dialog
    Accessible.name: form ? form.title : ""

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ToolbarLink {
                objectName: "editCancel"
                semanticLabel: cancelText.text
                onTapped: if (root.form) root.form.leave()
                Text {
                    id: cancelText
                    text: (KitTexts.revision, KitTexts.text("commonCancelAlt"))
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: root.paint.secondary
                }
            }
            Text {
                objectName: "editTitle"
                Layout.fillWidth: true
                text: root.form ? root.form.title : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: root.paint.headingFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ToolbarLink {
                objectName: "editSave"
                semanticLabel: saveText.text
                onTapped: if (root.form) root.form.save()
                Text {
                    id: saveText
                    text: (KitTexts.revision, KitTexts.text("commonSave"))
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: PyloContext.accentText
                }
            }
        }

        Text {
            objectName: "editSubtitle"
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: root.form ? root.form.subtitle : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.secondary
        }

        Repeater {
            model: root.form ? root.form.fields : []
            delegate: Rectangle {
                id: box
                required property int index
                required property var modelData
                Layout.fillWidth: true
                Layout.topMargin: index === 0 ? 16 : 10
                implicitHeight: fieldLabel.implicitHeight + field.implicitHeight + 8
                radius: PyloRadius.control
                color: root.paint.highContrast ? root.paint.fill14 : root.paint.fill8

                Text {
                    id: fieldLabel
                    anchors {
                        left: parent.left; right: languageButton.visible ? languageButton.left : parent.right
                        top: parent.top; leftMargin: 16; rightMargin: languageButton.visible ? 0 : 16; topMargin: 8
                    }
                    text: box.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: field.activeFocus ? PyloContext.accentText : root.paint.secondary
                    Accessible.ignored: true
                }
                PyloTextField {
                    id: field
                    objectName: "editField" + box.index
                    anchors {
                        left: parent.left; right: languageButton.visible ? languageButton.left : parent.right
                        top: fieldLabel.bottom; leftMargin: 16; rightMargin: languageButton.visible ? 0 : 16
                    }
                    text: root.form ? root.form.texts[box.index] : ""
                    placeholderText: box.modelData.hint
                    topPadding: 2
                    bottomPadding: 10
                    framed: false
                    focus: box.index === 0
                    inputMethodHints: box.modelData.inputHints
                    validator: box.modelData.numeric ? digitsOnly : null
                    Accessible.name: box.modelData.label
                    onTextEdited: if (root.form) root.form.setText(box.index, text)
                }
                RegularExpressionValidator {
                    id: digitsOnly
                    regularExpression: /[0-9]*/
                }
                CircleIconButton {
                    id: languageButton
                    objectName: box.modelData.languageMenu ? "editLanguageMenu" : ""
                    visible: box.modelData.languageMenu
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 8 }
                    icon: "glyphs/translate.svg"
                    label: (KitTexts.revision, KitTexts.text("taPickLanguage"))
                    tooltip: languageButton.label
                    tapSize: 34
                    size: 34
                    iconSize: 18
                    circleFill: "transparent"
                    ink: root.paint.ops.dim(0.5)
                    onTapped: languages.popup(languageButton, 0, languageButton.height)
                }
                Menu {
                    id: languages
                    objectName: "editLanguages"
                    Instantiator {
                        model: box.modelData.languageMenu && root.form ? root.form.languages : []
                        delegate: MenuItem {
                            required property var modelData
                            objectName: "editLanguage_" + modelData.code
                            height: 48
                            text: modelData.label
                            onTriggered: {
                                root.form.chooseLanguage(box.index, modelData.code)
                                field.deselect()
                                field.cursorPosition = field.length
                            }
                        }
                        onObjectAdded: (index, object) => languages.insertItem(index, object)
                        onObjectRemoved: (index, object) => languages.removeItem(object)
                    }
                }
            }
        }
        Item { Layout.preferredHeight: 8 }
    }
}
