import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Downloads and storage: what the episodes take on this device per show, the automatic
// downloads' network switch, and clearing one show's downloads or every one.
SheetShell {
    id: root
    objectName: "podcastStorageSheet"

    readonly property PodcastStorageState storage: view.storage
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    PodcastStorageView { id: view }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("pcStorage"))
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
            objectName: "podcastStorageTotal"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 2
            visible: text !== ""
            text: root.storage ? root.storage.totalLine : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: root.paint.secondary
        }
        EmptyState {
            objectName: "podcastStorageEmpty"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            visible: root.storage !== null && root.storage.nothingDownloaded
            icon: "glyphs/download_circle.svg"
            title: (KitTexts.revision, KitTexts.text("pcNoDownloadsTitle"))
            body: (KitTexts.revision, KitTexts.text("pcNoDownloadsBody"))
        }
        SheetToggle {
            objectName: "podcastStorageWifiOnly"
            Layout.fillWidth: true
            glyph: "glyphs/wifi.svg"
            label: (KitTexts.revision, KitTexts.text("pcWifiOnly"))
            detail: (KitTexts.revision, KitTexts.text("pcWifiOnlySub"))
            value: root.storage !== null && root.storage.wifiOnly
            toggle: function() { root.storage.toggleWifiOnly() }
        }
        PyloDivider {
            Layout.fillWidth: true
            visible: root.storage !== null && root.storage.shows.count > 0
        }
        Repeater {
            model: root.storage ? root.storage.shows : null
            delegate: SheetOption {
                required property int index
                required property var model
                Layout.fillWidth: true
                icon: model.orphans ? "glyphs/question.svg" : "glyphs/mic.svg"
                label: model.label
                detail: model.detail
                onPicked: root.storage.clearRow(index)
            }
        }
        PyloDivider {
            Layout.fillWidth: true
            visible: root.storage !== null && !root.storage.nothingDownloaded
        }
        SheetOption {
            objectName: "podcastStorageClearAll"
            Layout.fillWidth: true
            visible: root.storage !== null && !root.storage.nothingDownloaded
            icon: "glyphs/trash.svg"
            destructive: true
            label: (KitTexts.revision, KitTexts.text("pcClearAll"))
            onPicked: KitDialogs.showPyloConfirm((KitTexts.revision, KitTexts.text("pcClear")),
                (KitTexts.revision, KitTexts.text("pcClearAllBody")), (KitTexts.revision, KitTexts.text("pcClearAllTitle")),
                function(confirmed) { if (confirmed && root.storage) root.storage.clearAll() }, true)
        }
    }
}
