import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Narrow the station list down: country, language, format, lowest bit rate and order, with
// saved filters. Edits stay in the sheet until "Show"; dismissing it drops them.
SheetShell {
    id: root
    objectName: "radioFilterSheet"

    readonly property RadioFilterState filter: view.filter
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    RadioFilterView { id: view }

    Component {
        id: placeSheet
        RadioPlaceSheet {}
    }

    component Heading: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 16
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: root.paint.secondary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    component Choices: Flow {
        id: flow
        property var chips: []
        signal chosen(string value)
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 8
        spacing: 8
        Repeater {
            model: flow.chips
            delegate: PyloChip {
                required property var modelData
                label: modelData.label
                selected: modelData.selected
                exclusive: true
                announceSelected: true
                onTapped: flow.chosen(modelData.value)
            }
        }
    }

    component PlaceRow: SheetOption {
        id: place
        property bool isSet: false
        property string value
        signal cleared()
        Layout.fillWidth: true
        trailing: Component {
            Row {
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: place.value
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: place.isSet ? Font.DemiBold : Font.Normal
                    color: place.isSet ? PyloContext.accentText : root.paint.secondary
                }
                CircleIconButton {
                    visible: place.isSet
                    icon: "glyphs/close.svg"
                    size: 28
                    tapSize: 36
                    label: (KitTexts.revision, KitTexts.text("pcClear"))
                    onTapped: place.cleared()
                }
                Text {
                    visible: !place.isSet
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u203A"
                    font.pixelSize: 18
                    color: root.paint.tertiary
                }
            }
        }
    }

    function pickPlace(kind, title) {
        SheetStack.showPyloSubSheet(placeSheet, function(code) {
            if (code !== undefined && root.filter) root.filter.pickPlace(kind, code)
        }, { properties: { filter: root.filter, kind: kind, title: title } })
    }

    function saveFilter() {
        KitDialogs.showPyloTextPrompt((KitTexts.revision, KitTexts.text("commonSave")),
            (KitTexts.revision, KitTexts.text("fsSaveFilter")), function(name) {
                if (name === undefined || !root.filter) return
                const said = root.filter.save(name)
                if (said !== "") ToastQueue.showPyloToast(said)
            }, { hint: (KitTexts.revision, KitTexts.text("rfFilterNameHint")) })
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("rfNarrowDown"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: root.paint.headingFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TextButton {
                objectName: "radioFilterSave"
                visible: root.filter !== null && root.filter.canSave
                label: (KitTexts.revision, KitTexts.text("commonSave"))
                onTapped: root.saveFilter()
            }
            GhostButton {
                objectName: "radioFilterClear"
                visible: root.filter !== null && root.filter.canClear
                label: (KitTexts.revision, KitTexts.text("pcClear"))
                onTapped: root.filter.clear()
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(middle.implicitHeight, Math.max(120, root.windowHeight * 0.9 - 160))
            contentHeight: middle.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: middle
                width: parent.width
                spacing: 0

                Heading {
                    visible: root.filter !== null && root.filter.savedFilters.length > 0
                    text: (KitTexts.revision, KitTexts.text("fsSavedMenu"))
                }
                Text {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    visible: root.filter !== null && root.filter.savedFilters.length > 0
                    text: (KitTexts.revision, KitTexts.text("fsTapApply"))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: root.paint.tertiary
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 8
                    spacing: 8
                    Repeater {
                        model: root.filter ? root.filter.savedFilters : []
                        delegate: PyloChip {
                            required property var modelData
                            objectName: "radioSavedFilter_" + modelData.name
                            label: modelData.name
                            selected: modelData.selected
                            onTapped: {
                                const said = root.filter.applySaved(modelData.name)
                                SheetStack.close(root.sheetId, undefined)
                                if (said !== "") ToastQueue.showPyloToast(said)
                            }
                            onLongPressed: {
                                const name = modelData.name
                                const sheet = root.sheetId
                                KitDialogs.showPyloConfirm((KitTexts.revision, KitTexts.text("commonDelete")),
                                    (KitTexts.revision, KitTexts.text("rfDeleteFilterBody")), root.filter.deleteQuestion(name),
                                    function(confirmed) {
                                        if (!confirmed || !root.filter || !SheetStack.isActive(sheet)) return
                                        ToastQueue.showPyloToast(root.filter.deleteSaved(name))
                                    }, true)
                            }
                        }
                    }
                }

                PlaceRow {
                    objectName: "radioFilterCountry"
                    Layout.topMargin: 8
                    label: (KitTexts.revision, KitTexts.text("commonCountry"))
                    value: root.filter ? root.filter.countryValue : ""
                    isSet: root.filter !== null && root.filter.countrySet
                    onPicked: root.pickPlace("country", label)
                    onCleared: root.filter.clearCountry()
                }
                PlaceRow {
                    objectName: "radioFilterLanguage"
                    label: (KitTexts.revision, KitTexts.text("settingsLanguage"))
                    value: root.filter ? root.filter.languageValue : ""
                    isSet: root.filter !== null && root.filter.languageSet
                    onPicked: root.pickPlace("language", label)
                    onCleared: root.filter.clearLanguage()
                }

                Heading { text: (KitTexts.revision, KitTexts.text("poFormat")) }
                Choices {
                    objectName: "radioFilterCodecs"
                    chips: root.filter ? root.filter.codecs : []
                    onChosen: (value) => root.filter.setCodec(value)
                }
                Heading { text: (KitTexts.revision, KitTexts.text("rfAtLeast")) }
                Choices {
                    objectName: "radioFilterBitrates"
                    chips: root.filter ? root.filter.bitrates : []
                    onChosen: (value) => root.filter.setBitrate(value)
                }
                Heading { text: (KitTexts.revision, KitTexts.text("rfShowMe")) }
                Choices {
                    objectName: "radioFilterOrders"
                    chips: root.filter ? root.filter.orders : []
                    onChosen: (value) => root.filter.setOrder(value)
                }
                Item { Layout.preferredHeight: 8 }
            }
        }

        AccentButton {
            objectName: "radioFilterShow"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            wide: true
            label: root.filter ? root.filter.showLabel : ""
            onTapped: {
                root.filter.show()
                SheetStack.close(root.sheetId, undefined)
            }
        }
    }
}
