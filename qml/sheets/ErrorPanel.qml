import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The error panel: title, message, the error's text folded behind "Details", the report link,
// Close and, when the caller can retry, Try again (which takes the focus).
PyloDialog {
    id: root

    property int sheetId: 0
    readonly property var props: SheetStack.propertiesOf(sheetId)
    readonly property bool retry: props.retry === true
    property bool detailsOpen: false
    readonly property color accent: PyloContext.accent

    Accessible.role: Accessible.Dialog
    Accessible.name: props.title || ""

    ColumnLayout {
        width: parent.width
        spacing: 0
        Text {
            Layout.fillWidth: true
            text: root.props.title || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
        }
        Text {
            visible: (root.props.message || "").length > 0
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: root.props.message || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            lineHeight: 1.5
            color: root.paint.secondary
        }
        ToolbarLink {
            id: detailsLink
            objectName: "detailsLink"
            visible: root.props.hasDetails === true
            toggle: true
            on: root.detailsOpen
            semanticLabel: KitTexts.text("cmnDetails")
            onTapped: root.detailsOpen = !root.detailsOpen
            Row {
                spacing: 2
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: KitTexts.text("cmnDetails")
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    font.underline: detailsLink.underlined
                    color: root.paint.secondary
                }
                BundledSvgView {
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "glyphs/chevron.svg"
                    tint: root.paint.secondary
                    width: 16
                    height: 16
                    rotation: root.detailsOpen ? -90 : 90
                    Accessible.ignored: true
                }
            }
        }
        ScrollView {
            visible: root.detailsOpen
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(details.implicitHeight, 120)
            TextEdit {
                id: details
                objectName: "details"
                width: parent.width
                text: root.props.details || ""
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.pixelSize: 12
                color: root.paint.secondary
            }
        }
        Pressable {
            objectName: "reportLink"
            visible: root.props.hasReport === true
            Layout.topMargin: 8
            pressedScale: 0.97
            semanticLabel: KitTexts.text("tdButton")
            onTapped: KitDialogs.tellDevelopers(root.props.report, root.props.song)
            Text {
                text: KitTexts.text("tdButton")
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: root.accent
            }
        }
        Item { Layout.preferredHeight: 20 }
    }

    actions: RowLayout {
        width: parent.width
        spacing: 10
        GhostButton {
            objectName: "close"
            expand: true
            Layout.preferredWidth: 1
            weight: Font.DemiBold
            label: KitTexts.text("commonClose")
            focus: !root.retry
            onTapped: SheetStack.close(root.sheetId, "close")
        }
        AccentButton {
            objectName: "retry"
            visible: root.retry
            expand: true
            Layout.preferredWidth: 1
            label: KitTexts.text("commonTryAgain")
            focus: root.retry
            onTapped: SheetStack.close(root.sheetId, "retry")
        }
    }
}
