import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The user's own song labels: how many songs use each, and a delete button per label.
Rectangle {
    id: root
    objectName: "tagsScreen"

    property QtObject nav
    property QtObject entry

    readonly property TagsScreenState tags: view.tags
    readonly property var rows: tags ? tags.rows : []
    readonly property var paint: PyloThemeScope.colours

    function t(key) { return (KitTexts.revision, KitTexts.text(key)) }

    color: paint.bg

    TagsView { id: view }

    PyloHeader {
        id: header
        width: parent.width
        back: PyloBackButton {
            objectName: "tagsBack"
            visible: root.nav !== null && root.nav.canPop
            onTapped: root.nav.pop()
        }
        title: ScreenTitle {
            text: root.t("bkCustomTags")
            elide: Text.ElideRight
        }
    }

    EmptyState {
        objectName: "tagsEmpty"
        visible: root.tags !== null && root.rows.length === 0
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        icon: "glyphs/tag.svg"
        title: root.t("tgNoCustomTags")
        body: root.t("tgCreateFromMenu")
        actionLabel: root.t("tgGoToSongs")
        action: function() { root.tags.goToSongs() }
    }

    ListView {
        id: list
        objectName: "tagsList"
        visible: root.rows.length > 0
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        topMargin: 12
        bottomMargin: 96
        clip: true
        model: root.rows
        delegate: Item {
            required property var modelData
            width: list.width
            height: 60
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.label
            Column {
                anchors { left: parent.left; leftMargin: 24; right: remove.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 2
                Text {
                    width: parent.width
                    text: modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: root.paint.headingFamily
                    font.pixelSize: 15 * PyloKit.textScale
                    font.weight: Font.Medium
                    color: root.paint.text
                }
                Text {
                    width: parent.width
                    text: modelData.uses
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                }
            }
            Pressable {
                id: remove
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: 36
                height: 36
                radius: 18
                pressedScale: 0.88
                semanticLabel: modelData.deleteName
                onTapped: root.tags.remove(modelData.label)
                Rectangle {
                    anchors.fill: parent
                    radius: 18
                    color: root.paint.fill6
                    Text { anchors.centerIn: parent; text: "\u2715"; color: root.paint.text; font.pixelSize: 15 }
                }
            }
        }
    }
}
