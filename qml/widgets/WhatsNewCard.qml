import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The home screen's offer, once per new version, to read what changed. Takes no room while
// there is nothing new.
Item {
    id: root
    objectName: "whatsNewCard"

    readonly property WhatsNewCardState card: view.card
    readonly property var paint: PyloThemeScope.colours
    readonly property bool shown: card !== null && card.shown

    visible: shown
    implicitHeight: shown ? box.implicitHeight : 0

    WhatsNewCardView { id: view }

    Component {
        id: changelogSheet
        ChangelogSheet {}
    }

    Rectangle {
        id: box
        width: parent.width
        implicitHeight: row.implicitHeight + 16
        radius: PyloRadius.tile
        color: root.paint.fill8

        RowLayout {
            id: row
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 4; rightMargin: 4 }
            spacing: 4

            Pressable {
                objectName: "whatsNewOpen"
                Layout.fillWidth: true
                implicitHeight: texts.implicitHeight + 16
                radius: PyloRadius.tile
                pressedScale: 0.985
                semanticLabel: root.card ? root.card.title : ""
                onTapped: SheetStack.showPyloSheet(changelogSheet, function() { root.card.sheetClosed() })

                RowLayout {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 10 }
                    spacing: 12
                    BundledSvgView {
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                        asset: "glyphs/sparkle.svg"
                        tint: PyloContext.accentGlyph
                        Accessible.ignored: true
                    }
                    ColumnLayout {
                        id: texts
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: root.card ? root.card.title : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: root.paint.text
                            Accessible.ignored: true
                        }
                        Text {
                            Layout.fillWidth: true
                            text: root.card ? root.card.subtitle : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: root.paint.secondary
                            Accessible.ignored: true
                        }
                    }
                }
            }
            CircleIconButton {
                objectName: "whatsNewDismiss"
                icon: "glyphs/close.svg"
                label: root.card ? root.card.dismissLabel : ""
                tapSize: 44
                size: 32
                circleFill: "transparent"
                onTapped: root.card.dismiss()
            }
        }
    }
}
