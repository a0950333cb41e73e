import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A page of the shell: `nav` is the navigation state, `entry` the page's own entry, whose
// `trackId` names the song. Everything known of the song, every text selectable: its cover
// and names, its tags, its file's audio facts, where it lives, the listener's marks and note.
Rectangle {
    id: root
    objectName: "detailsScreen"

    property QtObject nav
    property QtObject entry

    readonly property DetailsScreenState details: view.details
    readonly property var paint: PyloThemeScope.colours
    readonly property var cards: details ? details.cards : []

    color: PageBackdrop.shown ? "transparent" : paint.bg

    DetailsView { id: view }
    TrackActionsView { id: actions }
    Binding {
        target: root.details
        when: root.details !== null
        property: "trackId"
        value: root.entry && root.entry.trackId ? root.entry.trackId : ""
    }

    PyloHeader {
        id: header
        objectName: "detailsHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "detailsBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("sgDetails"))
        }
        actions: Row {
            spacing: 10
            CircleIconButton {
                objectName: "detailsCopy"
                visible: root.details !== null && root.details.canCopy
                label: (KitTexts.revision, KitTexts.text("a11yCopyPath"))
                icon: "glyphs/copy.svg"
                tapSize: 44
                size: 40
                iconSize: 15
                ink: root.paint.ops.dim(0.65)
                onTapped: root.details.copyPath()
            }
            CircleIconButton {
                objectName: "detailsShare"
                visible: root.details !== null && root.details.canShare
                label: (KitTexts.revision, KitTexts.text("commonShare"))
                icon: "glyphs/share.svg"
                tapSize: 44
                size: 40
                iconSize: 15
                ink: root.paint.ops.dim(0.65)
                onTapped: actions.shareTrack(root.details.trackId)
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "detailsScroll"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 16 + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 24
            y: 16
            width: scroller.width - 48
            spacing: 0
            visible: root.details !== null && root.details.found

            Rectangle {
                objectName: "detailsSummary"
                Layout.fillWidth: true
                implicitHeight: summary.implicitHeight + 32
                radius: PyloRadius.tile
                color: root.paint.surface

                RowLayout {
                    id: summary
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                    spacing: 14

                    ArtTile {
                        size: 52
                        radius: PyloRadius.control
                        coverPath: root.details ? root.details.coverPath : ""
                        coverUrl: root.details ? root.details.coverUrl : ""
                        gradientStart: root.details ? root.details.gradientStart : "#555555"
                        gradientEnd: root.details ? root.details.gradientEnd : "#333333"
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "detailsTitle"
                            Layout.fillWidth: true
                            text: root.details ? root.details.title : ""
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: root.paint.headingFamily
                            font.pixelSize: 17
                            font.weight: Font.Bold
                            color: root.paint.text
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Text {
                            objectName: "detailsArtist"
                            Layout.fillWidth: true
                            text: root.details ? root.details.artist : ""
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 12
                            color: root.paint.secondary
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                    SourceBadge {
                        visible: root.details !== null && root.details.badgeShown
                        Layout.leftMargin: 10 - summary.spacing
                        key: root.details ? root.details.badgeKey : ""
                        size: 18
                    }
                }
            }

            Repeater {
                model: root.cards
                delegate: DetailsCard {
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    card: modelData
                    cardIndex: index
                    details: root.details
                    screenWidth: root.width
                }
            }

            Rectangle {
                objectName: "detailsNote"
                visible: root.details !== null && root.details.note !== ""
                Layout.fillWidth: true
                Layout.topMargin: 16
                implicitHeight: noteColumn.implicitHeight + 32
                radius: PyloRadius.tile
                color: root.paint.fill6

                ColumnLayout {
                    id: noteColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    SectionLabel {
                        text: (KitTexts.revision, KitTexts.text("nsNote"))
                    }
                    DetailsText {
                        objectName: "detailsNoteText"
                        Layout.fillWidth: true
                        text: root.details ? root.details.note : ""
                        font.pixelSize: 14
                    }
                }
            }
        }
    }
}
