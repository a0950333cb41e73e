import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The home screen's card of a newer build: what it is, how far behind this one is, its notes,
// the action (update, download, busy with the download's progress, try again) and dismissal.
// Takes no room while nothing is offered.
Item {
    id: root
    objectName: "updateCard"

    readonly property UpdateCardState card: view.card
    readonly property var paint: PyloThemeScope.colours
    readonly property bool shown: card !== null && card.shown

    visible: shown
    implicitHeight: shown ? box.implicitHeight : 0

    UpdateCardView { id: view }

    Component {
        id: notesSheet
        UpdateNotesSheet { card: root.card }
    }

    Rectangle {
        id: box
        width: parent.width
        implicitHeight: row.implicitHeight + 24
        radius: PyloRadius.tile
        color: root.paint.fill8
        border.width: 1
        border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.35)

        RowLayout {
            id: row
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 14; rightMargin: 6 }
            spacing: 10

            BundledSvgView {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                asset: "glyphs/download_circle.svg"
                tint: PyloContext.accentGlyph
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "updateCardTitle"
                    Layout.fillWidth: true
                    text: root.card ? root.card.title : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: root.paint.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: root.card ? root.card.line : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: root.paint.secondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            CircleIconButton {
                objectName: "updateCardNotes"
                visible: root.card !== null && root.card.hasNotes
                icon: "glyphs/menu_info.svg"
                label: root.card ? root.card.notesTitle : ""
                size: 32
                circleFill: "transparent"
                onTapped: SheetStack.showPyloSheet(notesSheet)
            }
            Pressable {
                id: action
                objectName: "updateCardAction"
                readonly property bool busy: root.card !== null && root.card.busy
                implicitWidth: label.implicitWidth + 28
                implicitHeight: 32
                radius: 16
                pressedScale: 0.96
                semanticLabel: root.card ? root.card.actionLabel : ""
                enabled: !busy
                onTapped: root.card.tap()

                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: action.busy ? Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.35) : PyloContext.accent
                }
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: action.semanticLabel
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: action.busy ? root.paint.text : root.paint.onAccent
                    Accessible.ignored: true
                }
                // The download's share fills from the start, its label in the on-accent ink.
                Item {
                    width: parent.width * (root.card ? root.card.progress : 0)
                    height: parent.height
                    clip: true
                    visible: width > 0
                    Rectangle {
                        width: action.width
                        height: action.height
                        radius: 16
                        color: PyloContext.accent
                    }
                    Text {
                        x: label.x
                        y: label.y
                        text: label.text
                        textFormat: Text.PlainText
                        font: label.font
                        color: root.paint.onAccent
                        Accessible.ignored: true
                    }
                }
            }
            CircleIconButton {
                objectName: "updateCardDismiss"
                icon: "glyphs/close.svg"
                label: root.card ? root.card.dismissLabel : ""
                size: 32
                circleFill: "transparent"
                onTapped: root.card.dismiss()
            }
        }
    }
}
