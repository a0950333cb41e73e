import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The song picker: every library song, searched and sorted on its own, each added to the
// playlist (or liked) with a tap; the chip adds every shown song that is not in yet.
Rectangle {
    id: root
    objectName: "pickerScreen"

    property QtObject nav
    property QtObject entry
    property string title

    readonly property PickerState picker: view.picker
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: paint.bg

    PickerView { id: view; entry: root.entry }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: root.picker !== null && root.picker.valid

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.leftMargin: 24
            Layout.rightMargin: 16
            Text {
                Layout.fillWidth: true
                text: root.picker ? (KitTexts.revision, root.picker.title) : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: root.paint.headingFamily
                font.pixelSize: 20 * PyloKit.textScale
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Pressable {
                objectName: "pickerDone"
                implicitWidth: doneText.implicitWidth + 16
                implicitHeight: 44
                pressedScale: 0.97
                semanticLabel: doneText.text
                onTapped: if (root.nav) root.nav.pop()
                Text {
                    id: doneText
                    anchors.centerIn: parent
                    text: (KitTexts.revision, KitTexts.text("tfDone"))
                    textFormat: Text.PlainText
                    font.pixelSize: 14 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: PyloThemeScope.accent ? PyloThemeScope.accent.adjusted : PyloContext.accent
                    Accessible.ignored: true
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 8
            implicitHeight: 44
            radius: PyloRadius.control
            color: root.paint.fill8
            BundledSvgView {
                id: glass
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                asset: "glyphs/search.svg"
                width: 15
                height: 15
                tint: root.paint.ops.dim(0.5)
                Accessible.ignored: true
            }
            TextInput {
                id: field
                objectName: "pickerSearch"
                anchors { left: glass.right; leftMargin: 10; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                clip: true
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.text
                selectByMouse: true
                Accessible.role: Accessible.EditableText
                Accessible.name: hint.text
                onTextEdited: if (root.picker) root.picker.search = text
                Text {
                    id: hint
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    visible: field.text === ""
                    text: (KitTexts.revision, KitTexts.text("pkSearchSongsTags"))
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: field.font
                    color: root.paint.tertiary
                    Accessible.ignored: true
                }
            }
        }

        SortFilterBar {
            Layout.fillWidth: true
            view: "picker"
            leading: Component {
                Item {
                    implicitWidth: chip.visible ? chip.implicitWidth : allIn.implicitWidth
                    implicitHeight: 32
                    Pressable {
                        id: chip
                        objectName: "pickerAddAll"
                        visible: root.picker !== null && root.picker.leading === "addAll"
                        implicitWidth: chipRow.implicitWidth + 20
                        implicitHeight: 32
                        pressedScale: 0.96
                        radius: PyloRadius.chip
                        semanticLabel: chipText.text
                        onTapped: if (root.picker) root.picker.addAll()
                        Rectangle {
                            anchors.fill: parent
                            radius: PyloRadius.chip
                            color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.16)
                        }
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 5
                            BundledSvgView {
                                anchors.verticalCenter: parent.verticalCenter
                                asset: "glyphs/check.svg"
                                width: 13
                                height: 13
                                tint: PyloContext.accent
                                Accessible.ignored: true
                            }
                            Text {
                                id: chipText
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.picker ? (KitTexts.revision, root.picker.leadingLabel) : ""
                                textFormat: Text.PlainText
                                font.pixelSize: 12 * PyloKit.textScale
                                font.weight: Font.DemiBold
                                color: PyloThemeScope.accent ? PyloThemeScope.accent.adjusted : PyloContext.accent
                                Accessible.ignored: true
                            }
                        }
                    }
                    Text {
                        id: allIn
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.picker !== null && root.picker.leading === "allIn"
                        text: root.picker ? (KitTexts.revision, root.picker.leadingLabel) : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * PyloKit.textScale
                        color: root.paint.tertiary
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: songs
                objectName: "pickerSongs"
                anchors.fill: parent
                visible: root.picker !== null && root.picker.body === "rows"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.picker ? root.picker.songs : null
                footer: Item { width: 1; height: 32 + chrome.clearPlayer }
                delegate: Pressable {
                    id: row
                    required property int index
                    required property string title
                    required property string artist
                    required property bool inTarget
                    required property string coverPath
                    required property string coverUrl
                    required property color gradientStart
                    required property color gradientEnd
                    width: songs.width
                    implicitHeight: Math.max(44, texts.implicitHeight) + 16
                    pressedScale: 0.985
                    semanticLabel: title + ", " + artist + (inTarget ? ", " + KitTexts.text("cmnInPlaylist") : "")
                    onTapped: {
                        if (!root.picker || root.picker.tap(index)) return
                        KitDialogs.showPyloConfirm(KitTexts.text("pkAddAnyway"), root.picker.alreadyBody(index),
                                                   KitTexts.text("cmnAlreadyInPlaylist"), function(yes) {
                                                       if (yes === true && root.picker) root.picker.addAgain(row.index)
                                                   })
                    }
                    RowLayout {
                        x: 24
                        y: 8
                        width: row.width - 48
                        height: row.height - 16
                        spacing: 12
                        ArtTile {
                            Layout.preferredWidth: 44
                            Layout.preferredHeight: 44
                            size: 44
                            radius: PyloRadius.control
                            coverPath: row.coverPath
                            coverUrl: row.coverUrl
                            gradientStart: row.gradientStart
                            gradientEnd: row.gradientEnd
                        }
                        Column {
                            id: texts
                            Layout.fillWidth: true
                            Text {
                                width: parent.width
                                text: row.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: root.paint.headingFamily
                                font.pixelSize: 15 * PyloKit.textScale
                                font.weight: Font.Medium
                                color: root.paint.text
                                Accessible.ignored: true
                            }
                            Text {
                                width: parent.width
                                text: row.artist
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 12 * PyloKit.textScale
                                color: root.paint.secondary
                                Accessible.ignored: true
                            }
                        }
                        Rectangle {
                            visible: row.inTarget
                            implicitWidth: inText.implicitWidth + 12
                            implicitHeight: inText.implicitHeight + 6
                            radius: PyloRadius.chip
                            color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.16)
                            Text {
                                id: inText
                                anchors.centerIn: parent
                                text: (KitTexts.revision, KitTexts.text("cmnInPlaylist"))
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                font.letterSpacing: 0.8
                                color: PyloThemeScope.accent ? PyloThemeScope.accent.adjusted : PyloContext.accent
                                Accessible.ignored: true
                            }
                        }
                        Rectangle {
                            readonly property real side: Math.max(28, 15 * PyloKit.textScale + 8)
                            implicitWidth: side
                            implicitHeight: side
                            radius: PyloRadius.control
                            color: row.inTarget ? PyloContext.accent : "transparent"
                            border.width: 1.5
                            border.color: row.inTarget ? PyloContext.accent : root.paint.ops.dim(0.25)
                            Text {
                                anchors.centerIn: parent
                                text: row.inTarget ? "✓" : "+"
                                font.family: root.paint.headingFamily
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                color: row.inTarget ? root.paint.onAccent : root.paint.secondary
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }

            LibraryBusyState {
                anchors.fill: parent
                visible: root.picker !== null && root.picker.body === "busy"
            }

            EmptyState {
                anchors.fill: parent
                visible: root.picker !== null && root.picker.body === "empty"
                icon: "⌕"
                title: (KitTexts.revision, KitTexts.text("pkNoSongsMatch"))
                textScale: PyloKit.textScale
            }
        }
    }
}
