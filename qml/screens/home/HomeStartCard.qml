import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The start-here card of an empty library: where music comes from, and the way to the library.
Item {
    id: root
    objectName: "homeStartCard"

    property string line
    readonly property var paint: PyloThemeScope.colours
    signal openLibrary()

    implicitHeight: visible ? card.implicitHeight + 24 : 0

    Rectangle {
        id: card
        x: 24
        y: 16
        width: root.width - 48
        implicitHeight: inner.implicitHeight + 32
        radius: PyloRadius.tile
        color: root.paint.fill6

        ColumnLayout {
            id: inner
            x: 16
            y: 16
            width: card.width - 32
            spacing: 0
            Rectangle {
                width: 44
                height: 44
                radius: 22
                color: root.paint.fill8
                BundledSvgView {
                    anchors.centerIn: parent
                    asset: "glyphs/ml_library.svg"
                    width: 20
                    height: 20
                    tint: root.paint.text
                    Accessible.ignored: true
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: (KitTexts.revision, KitTexts.text("homeNoMusicYet"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: root.paint.headingFamily
                font.pixelSize: 17 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: root.line
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.4
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.secondary
            }
            AccentButton {
                objectName: "homeOpenLibrary"
                Layout.topMargin: 14
                label: (KitTexts.revision, KitTexts.text("hmOpenLibrary"))
                onTapped: root.openLibrary()
            }
        }
    }
}
