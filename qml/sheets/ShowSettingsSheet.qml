import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A followed show's settings, each written at once: new-episode notices, order, the newest
// kept downloaded, deletion after playing and speed; its web page, its feed address, unfollow.
SheetShell {
    id: root
    objectName: "showSettingsSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property ShowSettingsState settings: view.item ? view.item.settings : null
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    // Made once the opener's feed has reached the sheet.
    Loader {
        id: view
        active: (root.props.feed || "") !== ""
        sourceComponent: ShowSettingsView { feed: root.props.feed }
    }

    component Label: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 12
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: root.paint.secondary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    component Pills: Flow {
        id: pills
        property var chips: []
        signal chosen(var value)
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 8
        spacing: 8
        Repeater {
            model: pills.chips
            delegate: PyloChip {
                required property var modelData
                label: modelData.label
                selected: modelData.selected
                exclusive: true
                announceSelected: true
                onTapped: pills.chosen(modelData.value)
            }
        }
    }

    Flickable {
        width: parent.width
        height: Math.min(column.implicitHeight, root.windowHeight * 0.9 - 80)
        implicitHeight: height
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                text: root.settings ? root.settings.title : ""
                textFormat: Text.PlainText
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
            SheetToggle {
                objectName: "showSettingsNotify"
                Layout.fillWidth: true
                glyph: "glyphs/bell.svg"
                label: (KitTexts.revision, KitTexts.text("pcNotifyNew"))
                detail: (KitTexts.revision, KitTexts.text("pcNotifyNewSub"))
                value: root.settings !== null && root.settings.notify
                toggle: function() { root.settings.toggleNotify() }
            }
            SheetToggle {
                objectName: "showSettingsOldestFirst"
                Layout.fillWidth: true
                glyph: "glyphs/sort_order.svg"
                label: (KitTexts.revision, KitTexts.text("pcOldestFirst"))
                detail: (KitTexts.revision, KitTexts.text("pcOldestFirstSub"))
                value: root.settings !== null && root.settings.oldestFirst
                toggle: function() { root.settings.toggleOldestFirst() }
            }
            PyloDivider { Layout.fillWidth: true }
            Label { text: (KitTexts.revision, KitTexts.text("pcKeepDownloaded")) }
            Pills {
                objectName: "showSettingsKeep"
                chips: root.settings ? root.settings.keepChips : []
                onChosen: (value) => root.settings.setKeep(value)
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8
                text: root.settings ? root.settings.keepNote : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                lineHeight: 1.5
                color: root.paint.tertiary
            }
            SheetToggle {
                objectName: "showSettingsDeleteAfter"
                Layout.fillWidth: true
                visible: root.settings !== null && root.settings.offersDeleteAfterPlayed
                glyph: "glyphs/trash.svg"
                label: (KitTexts.revision, KitTexts.text("pcDeleteAfterPlaying"))
                value: root.settings !== null && root.settings.deleteAfterPlayed
                toggle: function() { root.settings.toggleDeleteAfterPlayed() }
            }
            PyloDivider { Layout.fillWidth: true; Layout.topMargin: 8 }
            Label { text: (KitTexts.revision, KitTexts.text("secSpeed")) }
            Pills {
                objectName: "showSettingsSpeed"
                chips: root.settings ? root.settings.speedChips : []
                onChosen: (value) => root.settings.setSpeed(value)
            }
            PyloDivider { Layout.fillWidth: true; Layout.topMargin: 12 }
            SheetOption {
                objectName: "showSettingsOpenPage"
                Layout.fillWidth: true
                visible: root.settings !== null && root.settings.hasLink
                icon: "glyphs/open_outside.svg"
                label: (KitTexts.revision, KitTexts.text("pcOpenShowPage"))
                onPicked: if (!root.settings.openShowPage())
                    KitDialogs.showPyloError((KitTexts.revision, KitTexts.text("errTitleShowPage")),
                                             { message: (KitTexts.revision, KitTexts.text("pcShowPageFailed")) })
            }
            SheetOption {
                objectName: "showSettingsCopyFeed"
                Layout.fillWidth: true
                icon: "glyphs/copy.svg"
                label: (KitTexts.revision, KitTexts.text("pcCopyFeed"))
                onPicked: {
                    const said = root.settings.copyFeed()
                    SheetStack.close(root.sheetId, undefined)
                    ToastQueue.showPyloToast(said)
                }
            }
            SheetOption {
                objectName: "showSettingsUnfollow"
                Layout.fillWidth: true
                icon: "glyphs/heart_outline.svg"
                destructive: true
                label: (KitTexts.revision, KitTexts.text("pcUnfollow"))
                onPicked: {
                    const sheet = root.sheetId
                    KitDialogs.showPyloConfirm((KitTexts.revision, KitTexts.text("pcUnfollow")), root.settings.unfollowBody(),
                        root.settings.unfollowTitle(), function(confirmed) {
                            if (!confirmed || !SheetStack.isActive(sheet) || !root.settings) return
                            root.settings.unfollow()
                            SheetStack.close(sheet, undefined)
                        }, true)
                }
            }
        }
    }
}
