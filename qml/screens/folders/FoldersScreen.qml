import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The folders that make up the music library, and the audio kept out of it.
Rectangle {
    id: root
    objectName: "foldersScreen"

    property QtObject nav
    property QtObject entry

    readonly property FoldersScreenState folders: view.folders
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent
    readonly property var folderList: folders ? folders.folders : []
    readonly property var hiddenAreas: folders ? folders.hiddenAreas : []

    color: PageBackdrop.shown ? "transparent" : paint.bg

    FoldersView { id: view }

    PyloHeader {
        id: header
        objectName: "foldersHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "foldersBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("commonMusicFolders"))
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 16 + 96
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 24
            width: Math.min(scroller.width - 48, 720)
            spacing: 0

            Text {
                objectName: "foldersIntro"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: (KitTexts.revision, KitTexts.text("fdScansChosen"))
                wrapMode: Text.Wrap
                font.pixelSize: 14
                lineHeight: 1.4
                color: root.paint.secondary
            }

            Repeater {
                model: root.folderList
                delegate: RowLayout {
                    id: folderRow
                    required property string modelData
                    objectName: "folderRow"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    spacing: 12
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: PyloRadius.control
                        color: root.paint.fill8
                        BundledSvgView {
                            anchors.centerIn: parent
                            width: 20
                            height: 20
                            asset: "glyphs/folder.svg"
                            tint: root.paint.text
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: folderRow.modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: root.paint.text
                    }
                    CircleIconButton {
                        objectName: "removeFolder"
                        label: (KitTexts.revision, KitTexts.text("a11yRemoveFolder"))
                        icon: "glyphs/trash.svg"
                        size: 36
                        iconSize: 18
                        onTapped: root.folders.removeFolder(folderRow.modelData)
                    }
                }
            }

            ColumnLayout {
                objectName: "noFolderYet"
                visible: root.folderList.length === 0
                Layout.fillWidth: true
                Layout.topMargin: 32
                Layout.bottomMargin: 16
                spacing: 0
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 72
                    implicitHeight: 72
                    radius: 36
                    color: root.paint.fill6
                    BundledSvgView {
                        anchors.centerIn: parent
                        width: 30
                        height: 30
                        asset: "glyphs/folder.svg"
                        tint: root.paint.ops.dim(0.45)
                    }
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 13
                    horizontalAlignment: Text.AlignHCenter
                    text: (KitTexts.revision, KitTexts.text("fdNoFolderYet"))
                    wrapMode: Text.Wrap
                    font.family: root.paint.headingFamily
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    color: root.paint.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    horizontalAlignment: Text.AlignHCenter
                    text: (KitTexts.revision, KitTexts.text("fdPickFolders"))
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    color: root.paint.secondary
                }
            }

            RowLayout {
                objectName: "scanningLine"
                visible: root.folders !== null && root.folders.scanning
                Layout.fillWidth: true
                Layout.topMargin: 16
                spacing: 10
                Item {
                    implicitWidth: 18
                    implicitHeight: 18
                    Canvas {
                        id: ring
                        anchors.fill: parent
                        readonly property real fraction: root.folders ? root.folders.scanFraction : -1
                        readonly property real share: fraction < 0 ? 0.25 : fraction
                        onShareChanged: requestPaint()
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            ctx.lineWidth = 2
                            ctx.strokeStyle = root.accent
                            ctx.beginPath()
                            ctx.arc(width / 2, height / 2, width / 2 - 1, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * share)
                            ctx.stroke()
                        }
                        RotationAnimation on rotation {
                            running: ring.fraction < 0 && ring.visible
                            from: 0; to: 360
                            duration: 1000
                            loops: Animation.Infinite
                        }
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: root.folders ? root.folders.scanLabel : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    color: root.paint.secondary
                }
            }

            AccentButton {
                objectName: "addFolder"
                Layout.topMargin: 20
                label: (KitTexts.revision, KitTexts.text("commonAddFolder"))
                onTapped: if (root.folders) root.folders.addFolder()
            }

            PyloSwitchRow {
                objectName: "hideNonMusicRow"
                visible: root.folderList.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 24
                radius: PyloRadius.tile
                value: root.folders !== null && root.folders.hideNonMusic
                label: (KitTexts.revision, KitTexts.text("fdHideNonMusic"))
                toggle: function () { root.folders.switchHideNonMusic() }
                implicitWidth: 0
                implicitHeight: Math.max(switchTexts.implicitHeight, hideSwitch.implicitHeight) + 16
                ColumnLayout {
                    id: switchTexts
                    anchors { left: parent.left; right: hideSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: (KitTexts.revision, KitTexts.text("fdHideNonMusic"))
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: root.paint.text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: (KitTexts.revision, KitTexts.text("fdHideNonMusicSub"))
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: root.paint.secondary
                    }
                }
                PyloSwitch {
                    id: hideSwitch
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    value: root.folders !== null && root.folders.hideNonMusic
                }
            }

            SectionLabel {
                visible: root.hiddenAreas.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 28
                text: (KitTexts.revision, KitTexts.text("fdHiddenByDefault"))
            }
            Text {
                visible: root.hiddenAreas.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.bottomMargin: 4
                text: (KitTexts.revision, KitTexts.text("fdHiddenByDefaultSub"))
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: root.paint.secondary
            }

            Repeater {
                model: root.hiddenAreas
                delegate: ColumnLayout {
                    id: area
                    required property var modelData
                    required property int index
                    objectName: "hiddenArea"
                    Layout.fillWidth: true
                    spacing: 0

                    Pressable {
                        Layout.fillWidth: true
                        implicitHeight: Math.max(56, areaTexts.implicitHeight + 16)
                        radius: PyloRadius.control
                        semanticLabel: area.modelData.name
                        onTapped: root.folders.showArea(area.index)
                        RowLayout {
                            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                            spacing: 12
                            BundledSvgView {
                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 20
                                asset: "glyphs/restore.svg"
                                tint: root.paint.secondary
                            }
                            ColumnLayout {
                                id: areaTexts
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    Layout.fillWidth: true
                                    text: area.modelData.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font.pixelSize: 15
                                    font.weight: Font.Medium
                                    color: root.paint.text
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: area.modelData.detail
                                    textFormat: Text.PlainText
                                    elide: Text.ElideMiddle
                                    maximumLineCount: 1
                                    font.pixelSize: 12
                                    color: root.paint.tertiary
                                }
                            }
                            Text {
                                text: area.modelData.count
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                color: root.paint.secondary
                            }
                            CircleIconButton {
                                objectName: "eachFolder"
                                visible: area.modelData.expandable
                                label: area.modelData.eachFolderLabel
                                size: 32
                                iconSize: 16
                                circleFill: "transparent"
                                icon: "glyphs/chevron_down.svg"
                                rotation: area.modelData.expanded ? 180 : 0
                                Accessible.checkable: true
                                Accessible.checked: area.modelData.expanded
                                onTapped: root.folders.toggleExpanded(area.index)
                            }
                        }
                    }

                    Repeater {
                        model: area.modelData.expanded ? area.modelData.folders : []
                        delegate: Pressable {
                            id: folderLine
                            objectName: "hiddenFolder"
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            implicitHeight: 44
                            radius: PyloRadius.control
                            semanticLabel: modelData.name
                            onTapped: root.folders.showFolder(area.index, folderLine.index)
                            RowLayout {
                                anchors { fill: parent; leftMargin: 36; rightMargin: 44 }
                                spacing: 12
                                Text {
                                    Layout.fillWidth: true
                                    text: folderLine.modelData.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideMiddle
                                    maximumLineCount: 1
                                    font.pixelSize: 14
                                    color: root.paint.text
                                }
                                Text {
                                    text: folderLine.modelData.count
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    color: root.paint.secondary
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
