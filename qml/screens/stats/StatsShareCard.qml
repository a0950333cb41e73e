import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The statistics card that is shared as a picture: 4 by 5 across the given width, one dark
// look whatever the theme. `card` is a StatsShareCardState.
Rectangle {
    id: root
    objectName: "statsShareCard"

    property QtObject card
    readonly property color accent: ShareCardPaint.accent(PyloContext.pickedAccent)

    implicitHeight: width / 0.8
    radius: PyloRadius.card
    color: ShareCardPaint.page
    border.width: 1
    border.color: ShareCardPaint.border
    Accessible.role: Accessible.Grouping
    Accessible.name: root.card ? root.card.titleLine : ""

    ColumnLayout {
        x: 24
        y: 24
        width: parent.width - 48
        height: parent.height - 48
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            PyloMark {
                size: 22
                color: root.accent
            }
            Text {
                text: "PYLO"
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 3
                color: root.accent
                Accessible.ignored: true
            }
            Item { Layout.fillWidth: true }
            Row {
                objectName: "statsCardBadges"
                spacing: 5
                Repeater {
                    model: root.card ? root.card.badges : []
                    SourceBadge {
                        required property string modelData
                        key: modelData
                        size: 13
                        markOwn: true
                        tint: ShareCardPaint.ink
                        opacity: 0.85
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
        Text {
            Layout.fillWidth: true
            text: root.card ? root.card.titleLine : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 1
            color: ShareCardPaint.label
        }
        Text {
            Layout.topMargin: 4
            Layout.fillWidth: true
            text: root.card ? root.card.time : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: PyloThemeScope.colours.headingFamily
            font.pixelSize: 40
            font.weight: Font.Bold
            font.letterSpacing: -1
            color: root.accent
        }
        Text {
            Layout.fillWidth: true
            text: root.card ? root.card.timeSub : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: ShareCardPaint.label
        }
        Item { Layout.fillHeight: true }
        Repeater {
            model: root.card ? root.card.rows : []
            ShareCardLine {
                required property var modelData
                Layout.fillWidth: true
                Layout.topMargin: 8
                label: modelData.label
                value: modelData.value
            }
        }
    }
}
