import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One episode's menu: play, play next, queue, its download, played or not, its show and
// sharing. The options follow the episode's state while the sheet is open.
SheetShell {
    id: root
    objectName: "episodeSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property EpisodeSheetState episode: view.item ? view.item.episode : null
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    // Made once the opener's reference has reached the sheet.
    Loader {
        id: view
        active: (root.props.reference || "") !== ""
        sourceComponent: EpisodeSheetView { reference: root.props.reference }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.episode ? root.episode.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            lineHeight: 1.3
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 4
            visible: text !== ""
            text: root.episode ? root.episode.facts : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.secondary
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 8
            visible: text !== ""
            text: root.episode ? root.episode.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 8
            elide: Text.ElideRight
            font.pixelSize: 12
            lineHeight: 1.55
            color: root.paint.secondary
        }
        Item { Layout.preferredHeight: 8 }
        Repeater {
            model: root.episode ? root.episode.options : []
            delegate: Loader {
                required property var modelData
                Layout.fillWidth: true
                sourceComponent: modelData.divider ? dividerRow : optionRow
                Component {
                    id: dividerRow
                    PyloDivider { width: parent ? parent.width : 0 }
                }
                Component {
                    id: optionRow
                    SheetOption {
                        objectName: "episodeOption_" + modelData.value
                        icon: modelData.icon
                        label: modelData.label
                        detail: modelData.detail
                        onPicked: {
                            const sheet = root.sheetId
                            if (root.episode.choose(modelData.value)) SheetStack.close(sheet, undefined)
                        }
                    }
                }
            }
        }
    }
}
