import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One titled card of the details page: its rows side by side, or stacked when a label's widest
// word takes too much of the screen.
ColumnLayout {
    id: root

    property var card: ({titleKey: "", title: "", rows: []})
    property int cardIndex: 0
    property DetailsScreenState details
    property real screenWidth: 0

    readonly property var paint: PyloThemeScope.colours
    readonly property var layout: details ? (KitTexts.revision, details.labelLayout(cardIndex, screenWidth,
                                                                                   PyloKit.textScale,
                                                                                   PyloKit.rightToLeft))
                                          : ({stacked: false, labelWidth: 96})

    objectName: "detailsCard-" + card.titleKey
    spacing: 0

    SectionLabel {
        Layout.topMargin: 16
        Layout.leftMargin: 4
        Layout.bottomMargin: 8
        text: root.card.title
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight + 16
        radius: PyloRadius.tile
        color: root.paint.surface

        ColumnLayout {
            id: rows
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 0

            Repeater {
                model: root.card.rows
                delegate: GridLayout {
                    id: row
                    required property var modelData
                    readonly property string labelKey: modelData.labelKey
                    readonly property string label: modelData.label
                    readonly property string value: modelData.value
                    readonly property bool highlight: modelData.highlight
                    objectName: "detailsRow-" + labelKey
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    columns: root.layout.stacked ? 1 : 2
                    columnSpacing: 12
                    rowSpacing: 2

                    DetailsText {
                        Layout.preferredWidth: root.layout.stacked ? -1 : root.layout.labelWidth
                        Layout.fillWidth: root.layout.stacked
                        Layout.alignment: Qt.AlignTop
                        text: row.label
                        font.pixelSize: 12
                        color: root.paint.secondary
                    }
                    DetailsText {
                        objectName: "detailsValue"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        visible: text !== ""
                        text: row.value
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: row.highlight ? PyloContext.accentText : root.paint.text
                    }
                }
            }
        }
    }
}
