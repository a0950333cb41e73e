import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Asks for a new playlist's name and, for a signed-in user, whether it is public; closes with
// {name, public}.
PyloDialog {
    id: root

    property int sheetId: 0
    readonly property var props: SheetStack.propertiesOf(sheetId)
    readonly property color accent: PyloContext.accent

    Accessible.role: Accessible.Dialog
    Accessible.name: KitTexts.text("taNewPlaylist")

    CreatePlaylistState {
        id: playlist
        objectName: "playlistState"
        name: field.text
        signedIn: root.props.signedIn === true
        onCreated: (name, isPublic) => SheetStack.close(root.sheetId, { "name": name, "public": isPublic })
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        Text {
            Layout.fillWidth: true
            text: KitTexts.text("taNewPlaylist")
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 14
            implicitHeight: field.implicitHeight
            radius: PyloRadius.control
            color: root.paint.highContrast ? root.paint.fill14 : root.paint.fill8
            PyloTextField {
                id: field
                objectName: "field"
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                placeholderText: KitTexts.text("cmMyPlaylist")
                topPadding: 12
                bottomPadding: 12
                framed: false
                focus: true
                Accessible.name: KitTexts.text("cmMyPlaylist")
                onAccepted: playlist.create()
            }
        }
        PyloSwitchRow {
            objectName: "publicRow"
            visible: playlist.signedIn
            Layout.fillWidth: true
            Layout.topMargin: 12
            value: playlist.isPublic
            label: KitTexts.text("cbPublicPlaylist")
            radius: PyloRadius.tile
            toggle: function () { playlist.isPublic = !playlist.isPublic }
            implicitHeight: Math.max(publicTexts.implicitHeight, publicSwitch.implicitHeight)
            ColumnLayout {
                id: publicTexts
                anchors { left: parent.left; right: publicSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 0
                Text {
                    text: KitTexts.text("cbPublicPlaylist")
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: root.paint.text
                }
                Text {
                    Layout.fillWidth: true
                    text: KitTexts.text("cmPublicSubNoDot")
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: root.paint.secondary
                }
            }
            PyloSwitch {
                id: publicSwitch
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                value: playlist.isPublic
            }
        }
        Item { Layout.preferredHeight: 16 }
    }

    actions: ButtonPair {
        width: parent.width
        labels: [cancel.label, create.label]
        labelFont: Qt.font({ pixelSize: 14, weight: Font.DemiBold })
        labelPadding: 16
        gap: 10
        secondOnTop: true
        GhostButton {
            id: cancel
            objectName: "cancel"
            wide: true
            label: KitTexts.text("commonCancelAlt")
            onTapped: SheetStack.dismiss(root.sheetId)
        }
        AccentButton {
            id: create
            objectName: "create"
            expand: true
            padLeft: 8
            padRight: 8
            label: KitTexts.text("pfCreate")
            enabled: playlist.createEnabled
            disabledOpacity: 0.35
            onTapped: playlist.create()
            Behavior on opacity { NumberAnimation { duration: PyloMotion.fast } }
        }
    }
}
