import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The picture of a day's result in name that tune or lyric gap that is shared: a fixed dark
// card of aspect 1.6 whatever the theme, with the day's squares, the date and the streak.
// `facts` is a state's `shareCard`.
Rectangle {
    id: root

    property var facts: ({})
    readonly property color ink: "#F5F5F7"
    readonly property color softInk: Qt.rgba(ink.r, ink.g, ink.b, 0.7)

    width: 480
    height: width / 1.6
    implicitHeight: height
    radius: PyloRadius.tile
    gradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0; color: Qt.tint("#111114", Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.35)) }
        GradientStop { position: 1; color: "#111114" }
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: root.facts.shareText || ""

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0
        Text {
            text: "Pylo"
            textFormat: Text.PlainText
            font.family: PyloThemeScope.colours.headingFamily
            font.pixelSize: 15
            font.weight: Font.Bold
            color: root.softInk
        }
        Text {
            Layout.fillWidth: true
            text: root.facts.title || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: PyloThemeScope.colours.headingFamily
            font.pixelSize: 26
            font.weight: Font.Bold
            color: root.ink
        }
        Item { Layout.fillHeight: true }
        Item {
            Layout.fillWidth: true
            implicitHeight: squares.height * squares.scale
            Row {
                id: squares
                readonly property var tries: root.facts.tries || []
                // Scaled down to the card's width, never up.
                scale: Math.min(1, parent.width / Math.max(1, implicitWidth))
                transformOrigin: LayoutMirroring.enabled ? Item.TopRight : Item.TopLeft
                x: LayoutMirroring.enabled ? parent.width - width : 0
                spacing: 8
                Repeater {
                    model: root.facts.count || 0
                    Rectangle {
                        required property int index
                        readonly property bool used: index < squares.tries.length
                        readonly property int kind: used ? squares.tries[index] : -1
                        width: 34
                        height: 34
                        radius: 6.8
                        color: kind === 2 ? "#2EA043" : kind === 1 ? Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.25)
                             : kind === 0 ? "#D1242F" : "transparent"
                        border.width: used ? 0 : 2
                        border.color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.4)
                        KitGlyph {
                            visible: parent.used
                            anchors.centerIn: parent
                            size: 24
                            glyph: parent.kind === 2 ? "glyphs/check.svg" : parent.kind === 1 ? "glyphs/minus.svg" : "glyphs/close.svg"
                            color: root.ink
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: root.facts.date || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
                color: root.softInk
            }
            Text {
                text: root.facts.streak || ""
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: root.ink
            }
        }
    }
}
