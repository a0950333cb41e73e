import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A playlist row whose song is not in the library: what is known of it and every way on.
SheetShell {
    id: root
    objectName: "placeholderSheet"

    readonly property PlaceholderSheetState placeholder: SheetStack.propertiesOf(sheetId).placeholder || null
    readonly property bool present: placeholder !== null && placeholder.present

    component Lead: Item {
        property string asset
        implicitWidth: 34
        implicitHeight: 20
        BundledSvgView {
            width: 20
            height: 20
            asset: parent.asset
            tint: root.paint.ops.dim(0.7)
        }
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 0
        visible: root.present

        Text {
            objectName: "placeholderTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.present ? root.placeholder.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 4
            text: root.present ? root.placeholder.detail : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.secondary
        }
        Text {
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 4
            text: root.present ? root.placeholder.sourceLine : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: root.paint.secondary
        }
        Row {
            Layout.leftMargin: 24
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 6
            Text {
                text: "\u2601"
                font.pixelSize: 14
                color: root.paint.tertiary
                Accessible.ignored: true
            }
            Text {
                text: (KitTexts.revision, KitTexts.text("impMissingMark"))
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: root.paint.tertiary
            }
        }
        SheetOption {
            objectName: "placeholderCheckMatches"
            visible: root.present && root.placeholder.checkLabel.length > 0
            Layout.fillWidth: true
            leading: Component { Lead { asset: "glyphs/checklist.svg" } }
            label: root.present ? root.placeholder.checkLabel : ""
            trailing: Component { SheetChevron {} }
            onPicked: root.placeholder.checkMatches()
        }
        SheetOption {
            objectName: "placeholderFindPreview"
            visible: root.present && root.placeholder.findPreviewShown
            enabled: root.present && !root.placeholder.searching
            Layout.fillWidth: true
            leading: Component { Lead { asset: "glyphs/search.svg" } }
            label: (KitTexts.revision, KitTexts.text("impFindPreview"))
            detail: (KitTexts.revision, KitTexts.text("impPreviewFrom"))
            onPicked: root.placeholder.findPreview()
        }
        SheetOption {
            objectName: "placeholderPreview"
            visible: root.present && root.placeholder.previewShown
            enabled: root.present && !root.placeholder.previewLoading
            Layout.fillWidth: true
            icon: !root.present ? "" : root.placeholder.previewLoading ? "glyphs/ml_hourglass.svg"
                                     : root.placeholder.previewPlaying ? "glyphs/stop.svg" : "glyphs/play.svg"
            label: (KitTexts.revision, KitTexts.text(root.present && root.placeholder.previewPlaying
                                                        ? "impStopPreview" : "impPlayPreview"))
            detail: (KitTexts.revision, KitTexts.text("impPreviewFrom"))
            onPicked: root.placeholder.togglePreview()
        }
        SheetOption {
            objectName: "placeholderFindAll"
            visible: root.present && root.placeholder.findAllLabel.length > 0
            Layout.fillWidth: true
            leading: Component { Lead { asset: "glyphs/search.svg" } }
            label: root.present ? root.placeholder.findAllLabel : ""
            detail: (KitTexts.revision, KitTexts.text("impPreviewFrom"))
            onPicked: root.placeholder.findAllPreviews()
        }
        SheetOption {
            objectName: "placeholderPickFromLibrary"
            Layout.fillWidth: true
            leading: Component { Lead { asset: "glyphs/search.svg" } }
            label: (KitTexts.revision, KitTexts.text("impPickFromLibrary"))
            trailing: Component { SheetChevron {} }
            onPicked: root.placeholder.pickFromLibrary()
        }

        SectionLabel {
            Layout.leftMargin: 24
            Layout.topMargin: 16
            Layout.bottomMargin: 4
            text: (KitTexts.revision, KitTexts.text("impListenElsewhere"))
        }
        Repeater {
            model: root.placeholder ? root.placeholder.listenRows : []
            delegate: SheetOption {
                id: listenRow
                required property var modelData
                required property int index
                objectName: "placeholderListen"
                Layout.fillWidth: true
                label: modelData.label
                leading: Component {
                    Item {
                        implicitWidth: 34
                        implicitHeight: 20
                        SourceBadge {
                            id: badge
                            key: listenRow.modelData.badge
                            size: 20
                            brandColours: true
                        }
                        Text {
                            visible: !badge.visible
                            text: "\u266B"
                            font.pixelSize: 18
                            color: root.paint.ops.dim(0.7)
                        }
                    }
                }
                trailing: Component { Text { text: "\u2197"; font.pixelSize: 16; color: root.paint.tertiary } }
                onPicked: root.placeholder.openListen(index)
            }
        }

        SectionLabel {
            Layout.leftMargin: 24
            Layout.topMargin: 16
            text: (KitTexts.revision, KitTexts.text("impBuy"))
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 2
            Layout.bottomMargin: 4
            text: (KitTexts.revision, KitTexts.text("impBuyNote"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.tertiary
        }
        Repeater {
            model: root.placeholder ? root.placeholder.buyRows : []
            delegate: SheetOption {
                required property var modelData
                required property int index
                objectName: "placeholderBuy"
                Layout.fillWidth: true
                leading: Component { Lead { asset: "glyphs/bag.svg" } }
                label: modelData.label
                trailing: Component { Text { text: "\u2197"; font.pixelSize: 16; color: root.paint.tertiary } }
                onPicked: root.placeholder.openBuy(index)
            }
        }

        PyloDivider {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
        }
        SheetOption {
            objectName: "placeholderRemove"
            Layout.fillWidth: true
            icon: "\u2715"
            destructive: true
            label: (KitTexts.revision, KitTexts.text("cmRemoveFromPlaylist"))
            onPicked: root.placeholder.removeRow()
        }
    }
}
