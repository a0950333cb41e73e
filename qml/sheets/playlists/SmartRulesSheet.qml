import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The rules of one smart playlist: its name, all or any, the rules, the order and the limit.
// Nothing is stored until Save.
SheetShell {
    id: root
    objectName: "smartRulesSheet"

    property var playlistId: 0

    readonly property SmartRulesSheetState rules: sheetView.state
    readonly property var paint: PyloThemeScope.colours

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        SmartRulesSheetView {
            id: sheetView
            playlistId: root.playlistId
        }

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("srRules"))
                font.family: root.paint.headingFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ToolbarLink {
                objectName: "smartRulesSave"
                semanticLabel: saveText.text
                onTapped: {
                    if (root.rules) root.rules.save(nameField.text, limitField.text)
                    SheetStack.close(root.sheetId, true)
                }
                Text {
                    id: saveText
                    text: (KitTexts.revision, KitTexts.text("commonSave"))
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: PyloContext.accentText
                }
            }
        }

        PyloTextField {
            id: nameField
            objectName: "smartRulesName"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: root.rules ? root.rules.initialName : ""
            placeholderText: (KitTexts.revision, KitTexts.text("srPlaylistName"))
            font.pixelSize: 15
        }

        Text {
            objectName: "smartRulesUnreadable"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: root.rules !== null && !root.rules.readable
            text: (KitTexts.revision, KitTexts.text("spRulesUnreadable"))
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.dangerText
        }

        ButtonPair {
            Layout.fillWidth: true
            Layout.topMargin: 14
            labels: [allChoice.label, anyChoice.label]
            PyloChip {
                id: allChoice
                objectName: "smartMatchAll"
                label: (KitTexts.revision, KitTexts.text("srMatchAll"))
                selected: root.rules ? root.rules.matchAll : true
                exclusive: true
                onTapped: root.rules.setMatchAll(true)
            }
            PyloChip {
                id: anyChoice
                objectName: "smartMatchAny"
                label: (KitTexts.revision, KitTexts.text("srMatchAny"))
                selected: root.rules ? !root.rules.matchAll : false
                exclusive: true
                onTapped: root.rules.setMatchAll(false)
            }
        }

        Repeater {
            model: root.rules ? root.rules.rules : []
            delegate: Rectangle {
                id: ruleRow
                required property int index
                required property var modelData
                objectName: "smartRule" + index
                Layout.fillWidth: true
                Layout.topMargin: 10
                implicitHeight: ruleColumn.implicitHeight + 20
                radius: PyloRadius.control
                color: root.paint.fill8

                ColumnLayout {
                    id: ruleColumn
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 8
                    RowLayout {
                        Layout.fillWidth: true
                        ComboBox {
                            objectName: "smartRuleField" + ruleRow.index
                            Layout.fillWidth: true
                            model: root.rules ? root.rules.fieldLabels : []
                            currentIndex: ruleRow.modelData.fieldIndex
                            background: Rectangle {
                                implicitHeight: 36
                                radius: PyloRadius.chip
                                color: root.paint.fill10
                            }
                            contentItem: Text {
                                leftPadding: 10
                                rightPadding: 28
                                text: parent.displayText
                                color: root.paint.text
                                font.pixelSize: 14
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                            palette.text: root.paint.text
                            palette.windowText: root.paint.text
                            palette.dark: root.paint.text
                            palette.window: root.paint.surface
                            palette.base: root.paint.surface
                            palette.highlight: PyloContext.accent
                            palette.highlightedText: root.paint.onAccent
                            Accessible.name: currentText
                            onActivated: (picked) => root.rules.setRuleField(ruleRow.index, picked)
                        }
                        CircleIconButton {
                            objectName: "smartRuleRemove" + ruleRow.index
                            icon: "glyphs/close.svg"
                            label: (KitTexts.revision, KitTexts.text("commonRemove"))
                            tooltip: label
                            size: 32
                            iconSize: 14
                            onTapped: root.rules.removeRule(ruleRow.index)
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        ComboBox {
                            objectName: "smartRuleOp" + ruleRow.index
                            Layout.fillWidth: true
                            model: ruleRow.modelData.opLabels
                            currentIndex: ruleRow.modelData.opIndex
                            background: Rectangle {
                                implicitHeight: 36
                                radius: PyloRadius.chip
                                color: root.paint.fill10
                            }
                            contentItem: Text {
                                leftPadding: 10
                                rightPadding: 28
                                text: parent.displayText
                                color: root.paint.text
                                font.pixelSize: 14
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                            palette.text: root.paint.text
                            palette.windowText: root.paint.text
                            palette.dark: root.paint.text
                            palette.window: root.paint.surface
                            palette.base: root.paint.surface
                            palette.highlight: PyloContext.accent
                            palette.highlightedText: root.paint.onAccent
                            Accessible.name: currentText
                            onActivated: (picked) => root.rules.setRuleOp(ruleRow.index, picked)
                        }
                        Pressable {
                            objectName: "smartRuleFlag" + ruleRow.index
                            visible: ruleRow.modelData.kind === "flag"
                            implicitWidth: 96
                            implicitHeight: 40
                            radius: PyloRadius.chip
                            semanticLabel: flagText.text
                            onTapped: root.rules.toggleRuleFlag(ruleRow.index)
                            Rectangle {
                                anchors.fill: parent
                                radius: PyloRadius.chip
                                color: root.paint.fill10
                            }
                            Text {
                                id: flagText
                                anchors.centerIn: parent
                                text: (KitTexts.revision, KitTexts.text(ruleRow.modelData.yes ? "commonYes" : "commonNo"))
                                font.pixelSize: 14
                                color: root.paint.text
                            }
                        }
                        PyloTextField {
                            objectName: "smartRuleValue" + ruleRow.index
                            visible: ruleRow.modelData.kind !== "flag"
                            Layout.preferredWidth: 120
                            text: ruleRow.modelData.value
                            placeholderText: ruleRow.modelData.hint
                            validator: ruleRow.modelData.kind === "text" ? null : digitsOnly
                            inputMethodHints: ruleRow.modelData.kind === "text" ? Qt.ImhNone : Qt.ImhDigitsOnly
                            fill: root.paint.fill10
                            radius: PyloRadius.chip
                            onTextEdited: root.rules.setRuleValue(ruleRow.index, text)
                        }
                    }
                }
            }
        }

        RegularExpressionValidator {
            id: digitsOnly
            regularExpression: /[0-9]*/
        }

        TextButton {
            objectName: "smartAddRule"
            Layout.topMargin: 12
            label: (KitTexts.revision, KitTexts.text("commonAddRule"))
            inkColor: PyloContext.accentText
            fillColor: "transparent"
            padLeft: 0
            onTapped: root.rules.addRule()
        }

        SectionLabel {
            Layout.topMargin: 16
            text: (KitTexts.revision, KitTexts.text("srSortBy"))
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            Repeater {
                model: root.rules ? root.rules.sortLabels : []
                delegate: PyloChip {
                    required property int index
                    required property string modelData
                    objectName: "smartSort" + index
                    label: modelData
                    selected: root.rules !== null && root.rules.sortIndex === index
                    exclusive: true
                    onTapped: root.rules.setSort(index)
                }
            }
        }

        SectionLabel {
            Layout.topMargin: 16
            text: (KitTexts.revision, KitTexts.text("smLimit"))
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12
            PyloTextField {
                id: limitField
                objectName: "smartLimit"
                Layout.preferredWidth: 80
                text: root.rules ? root.rules.initialLimit : ""
                placeholderText: (KitTexts.revision, KitTexts.text("srNone"))
                validator: digitsOnly
                inputMethodHints: Qt.ImhDigitsOnly
                radius: PyloRadius.chip
                Accessible.name: (KitTexts.revision, KitTexts.text("smLimit"))
            }
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("srLimitNote"))
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.paint.tertiary
            }
        }

        TextButton {
            objectName: "smartDelete"
            Layout.topMargin: 18
            Layout.bottomMargin: 8
            label: (KitTexts.revision, KitTexts.text("menuDeletePlaylist"))
            inkColor: root.paint.dangerText
            fillColor: "transparent"
            padLeft: 0
            onTapped: {
                const sheet = root.sheetId
                KitDialogs.showPyloConfirm(KitTexts.text("commonDelete"), KitTexts.text("srDeleteNote"),
                                           root.rules.deleteTitle, function(confirmed) {
                    if (!confirmed || !root.rules || SheetStack.openCount === 0) return
                    root.rules.deletePlaylist()
                    SheetStack.close(sheet, false)
                }, true)
            }
        }
    }
}
