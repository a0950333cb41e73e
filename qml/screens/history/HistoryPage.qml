import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// A page of the shell: the plays of the listening log, newest first under their days, with a
// search. `entry.day` cuts it to one day until "All days" is pressed. A tap plays that song.
Rectangle {
    id: root
    objectName: "historyScreen"

    property QtObject nav
    property QtObject entry

    readonly property HistoryScreenState history: view.history
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true
    readonly property real textScale: PyloKit.textScale

    color: PageBackdrop.shown ? "transparent" : paint.bg

    HistoryView {
        id: view
        day: root.entry ? root.entry.day : undefined
    }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: root.textScale
    }

    PyloHeader {
        id: header
        objectName: "historyHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "historyBack"
            onTapped: if (root.nav && root.nav.canPop) root.nav.pop()
        }
        title: ScreenTitle {
            text: root.history ? root.history.title : ""
            elide: Text.ElideRight
        }
        actions: GhostButton {
            objectName: "historyAllDays"
            visible: root.history !== null && root.history.dayFiltered
            label: (KitTexts.revision, KitTexts.text("cmnAllDays"))
            onTapped: root.history.showAllDays()
        }
    }

    Rectangle {
        id: box
        objectName: "historySearch"
        x: 24
        anchors.top: header.bottom
        anchors.topMargin: 16
        width: root.width - 48
        height: Math.max(44, field.implicitHeight)
        radius: PyloRadius.control
        color: root.paint.fill8

        BundledSvgView {
            id: glass
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            width: 17
            height: 17
            asset: "glyphs/search.svg"
            tint: root.paint.quaternary
        }
        TextInput {
            id: field
            objectName: "historyField"
            anchors {
                left: glass.right
                leftMargin: 10
                right: clearSlot.left
                verticalCenter: parent.verticalCenter
            }
            topPadding: 12
            bottomPadding: 12
            clip: true
            font.pixelSize: 14 * root.textScale
            color: root.paint.text
            selectByMouse: true
            horizontalAlignment: TextInput.AlignLeft
            inputMethodHints: Qt.ImhNoPredictiveText
            Accessible.role: Accessible.EditableText
            Accessible.name: hint.text
            onTextEdited: if (root.history) root.history.query = text

            Text {
                id: hint
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: field.text === ""
                text: (KitTexts.revision, KitTexts.text("hsSearchPlayed"))
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font: field.font
                color: root.paint.placeholder
                Accessible.ignored: true
            }
        }
        Item {
            id: clearSlot
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: field.text !== "" ? 44 : 16
            height: 44
            CircleIconButton {
                objectName: "historyClear"
                visible: field.text !== ""
                anchors.centerIn: parent
                icon: "glyphs/close.svg"
                label: (KitTexts.revision, KitTexts.text("seClear"))
                tooltip: label
                circleFill: "transparent"
                ink: Qt.rgba(root.paint.text.r, root.paint.text.g, root.paint.text.b, 0.45)
                size: 28
                iconSize: 14
                onTapped: {
                    field.clear()
                    root.history.query = ""
                    field.forceActiveFocus()
                }
            }
        }
    }

    EmptyState {
        objectName: "historyEmpty"
        visible: root.history !== null && root.history.empty
        anchors { left: parent.left; right: parent.right; top: box.bottom; bottom: parent.bottom }
        icon: "\u21BA"
        title: root.history ? root.history.emptyTitle : ""
        body: root.history ? root.history.emptyBody : ""
        actionLabel: root.history ? root.history.emptyActionLabel : ""
        action: function() { root.history.runEmptyAction() }
    }

    ListView {
        id: list
        objectName: "historyList"
        visible: root.history !== null && !root.history.empty
        anchors { left: parent.left; right: parent.right; top: box.bottom; topMargin: 8; bottom: parent.bottom }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.history ? root.history.rows : null
        reuseItems: true

        delegate: Column {
            id: line
            required property int index
            required property string heading
            required property string title
            required property string subtitle
            required property string time
            required property bool missing
            required property string coverPath
            required property string coverUrl
            required property color gradientStart
            required property color gradientEnd
            width: list.width

            SectionLabel {
                visible: line.heading !== ""
                x: 24
                width: parent.width - 48
                topPadding: 16
                bottomPadding: 8
                text: line.heading
                elide: Text.ElideRight
            }
            Loader {
                width: parent.width
                height: Math.max(58, 16 + Math.ceil((15 + 12) * 1.3 * root.textScale) + 2)
                sourceComponent: line.missing ? missingRow : songRow
            }

            Component {
                id: songRow
                Pressable {
                    pressedScale: 0.985
                    semanticLabel: line.title
                    onTapped: root.history.playRow(line.index)
                    RowFace { anchors.fill: parent; row: line }
                }
            }
            Component {
                id: missingRow
                RowFace {
                    row: line
                    Accessible.role: Accessible.StaticText
                    Accessible.name: line.title
                }
            }
        }

        footer: Text {
            objectName: "historyFooter"
            x: 24
            width: list.width - 48
            visible: root.history !== null && root.history.rows.complete
            height: visible ? implicitHeight + chrome.clearPlayer : 0
            topPadding: 24
            bottomPadding: 8
            text: root.history ? root.history.footer : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.5
            font.pixelSize: 12 * root.textScale
            color: root.paint.tertiary
        }
    }

    // One play: the cover, the title over the artist and the time listened, the time of day.
    component RowFace: Item {
        id: face
        property Item row

        RowLayout {
            x: 24
            width: parent.width - 48
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            ArtTile {
                size: 42
                hasTrack: face.row ? !face.row.missing : false
                coverPath: face.row ? face.row.coverPath : ""
                coverUrl: face.row ? face.row.coverUrl : ""
                gradientStart: face.row ? face.row.gradientStart : "transparent"
                gradientEnd: face.row ? face.row.gradientEnd : "transparent"
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: face.row ? face.row.title : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: root.paint.headingFamily
                    font.pixelSize: 15 * root.textScale
                    font.weight: Font.Medium
                    color: face.row && face.row.missing ? root.paint.secondary : root.paint.text
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: face.row ? face.row.subtitle : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12 * root.textScale
                    color: root.paint.tertiary
                    Accessible.ignored: true
                }
            }
            Text {
                Layout.leftMargin: 10
                text: face.row ? face.row.time : ""
                textFormat: Text.PlainText
                font.pixelSize: 12 * root.textScale
                color: root.paint.tertiary
                Accessible.ignored: true
            }
        }
    }
}
