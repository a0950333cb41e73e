import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A song's menu as a sheet: the song with its like and rating, the quick actions, the option
// rows and the delete row. What shows was decided when it opened.
SheetShell {
    id: root
    objectName: "songMenuSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property SongMenuSheetState menu: view.state
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.7

    SongMenuSheetView {
        id: view
        sheetId: root.sheetId
        trackId: root.props.trackId || ""
        hideAlbum: !!root.props.hideAlbum
        hideArtist: !!root.props.hideArtist
        queueIndex: root.props.queueIndex === undefined ? -1 : root.props.queueIndex
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        visible: root.menu !== null

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            spacing: 12

            ArtTile {
                size: 44
                radius: PyloRadius.thumb
                coverPath: root.menu ? root.menu.coverPath : ""
                coverUrl: root.menu ? root.menu.coverUrl : ""
                gradientStart: root.menu ? root.menu.gradientStart : "transparent"
                gradientEnd: root.menu ? root.menu.gradientEnd : "transparent"
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "songMenuTitle"
                    Layout.fillWidth: true
                    text: root.menu ? root.menu.title : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: root.paint.headingFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: root.paint.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: root.menu ? root.menu.artist : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: root.paint.secondary
                }
            }
            CircleIconButton {
                objectName: "songMenuLike"
                size: 38
                tapSize: 44
                iconSize: 16
                circleFill: root.paint.fill8
                icon: root.menu && root.menu.liked ? "glyphs/heart.svg" : "glyphs/heart_outline.svg"
                ink: root.menu && root.menu.liked ? PyloContext.accentGlyph : root.paint.ops.dim(0.55)
                label: root.menu ? root.menu.likeLabel : ""
                tooltip: label
                onTapped: if (root.menu) root.menu.toggleLike()
            }
        }

        StarRating {
            objectName: "songMenuStars"
            visible: root.menu !== null && root.menu.ratingShown
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.fillWidth: true
            starSize: 26
            value: root.menu ? root.menu.stars : -1
            onPicked: (value) => root.menu.setStars(value)
            onCleared: root.menu.clearStars()
        }
        Text {
            objectName: "songMenuNeverAuto"
            visible: root.menu !== null && root.menu.ratingShown && root.menu.neverPlay
            Layout.leftMargin: 24
            Layout.topMargin: 4
            text: (KitTexts.revision, KitTexts.text("sgNeverAuto"))
            font.pixelSize: 11
            color: root.paint.secondary
        }

        Item {
            id: quick
            objectName: "songMenuQuick"
            readonly property var actions: root.menu ? root.menu.quickActions : []
            readonly property bool oneRow: root.menu ? root.menu.quickRowInOne(width, PyloKit.textScale) : true
            visible: actions.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 14
            Layout.bottomMargin: 6
            implicitHeight: flow.implicitHeight

            // One row shares the width equally; a wrap keeps each action's own width.
            Flow {
                id: flow
                width: parent.width
                spacing: quick.oneRow ? 0 : 12
                Repeater {
                    model: quick.actions
                    delegate: QuickAction {
                        required property var modelData
                        action: modelData
                        width: quick.oneRow ? flow.width / Math.max(1, quick.actions.length) : implicitWidth
                    }
                }
            }
        }

        PyloDivider {
            visible: root.menu !== null && root.menu.more
            Layout.fillWidth: true
            indent: 24
            vertical: 8
        }
        Repeater {
            model: root.menu ? root.menu.optionRows : []
            delegate: SongSheetRow {
                required property var modelData
                row: modelData
                Layout.fillWidth: true
                onPicked: root.menu.choose(modelData.action)
            }
        }
        PyloDivider {
            visible: root.menu !== null && root.menu.deleteRows.length > 0
            Layout.fillWidth: true
            indent: 24
            vertical: 8
        }
        Repeater {
            model: root.menu ? root.menu.deleteRows : []
            delegate: SongSheetRow {
                required property var modelData
                row: modelData
                Layout.fillWidth: true
                onPicked: root.menu.choose(modelData.action)
            }
        }
        Item { Layout.preferredHeight: 8 }
    }

    component QuickAction: Pressable {
        id: press
        property var action
        objectName: "songMenuQuick:" + action.action
        implicitWidth: Math.max(56, caption.implicitWidth)
        implicitHeight: column.implicitHeight
        pressedScale: 0.97
        semanticLabel: action.label
        Accessible.role: Accessible.Button
        Accessible.name: action.label
        onTapped: root.menu.choose(action.action)

        Column {
            id: column
            width: parent.width
            spacing: 6
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 46
                height: 46
                radius: 23
                color: root.paint.fill10
                BundledSvgView {
                    anchors.centerIn: parent
                    width: 19
                    height: 19
                    asset: press.action.icon
                    tint: root.paint.ops.dim(0.75)
                }
            }
            Text {
                id: caption
                width: parent.width
                text: press.action.label
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: root.paint.secondary
            }
        }
    }
}
