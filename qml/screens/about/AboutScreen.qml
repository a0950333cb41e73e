import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// What the product is, which version runs, what changed and whether a newer one is out.
Rectangle {
    id: root
    objectName: "aboutScreen"

    property QtObject nav
    property QtObject entry
    property string title

    readonly property AboutScreenState about: view.about
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: paint.bg
    Accessible.role: Accessible.Pane
    Accessible.name: about ? about.title : ""

    AboutView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    Component {
        id: changelogSheet
        ChangelogSheet {}
    }

    PyloHeader {
        id: header
        objectName: "aboutHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "aboutBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: root.about ? root.about.title : ""
        }
    }

    Flickable {
        id: scroller
        objectName: "aboutScroll"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 32 + chrome.clearPlayer
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 24
            y: 32
            width: scroller.width - 48
            spacing: 0

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 88
                implicitHeight: 88
                radius: PyloRadius.sheet
                color: "transparent"
                PyloShadow {
                    anchors.fill: parent
                    radius: parent.radius
                }
                PyloAppIcon {
                    anchors.fill: parent
                    size: 88
                    radius: PyloRadius.sheet
                }
            }
            PyloLogotype {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
            }

            Pressable {
                id: versionLines
                objectName: "aboutVersion"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                visible: root.about !== null && root.about.versionShown
                pressedScale: 1
                semanticLabel: root.about ? root.about.versionLine : ""
                implicitWidth: lines.implicitWidth
                implicitHeight: lines.implicitHeight
                onLongPressed: root.about.copyVersion()
                Accessible.description: root.about ? root.about.buildLine : ""

                ColumnLayout {
                    id: lines
                    spacing: 2
                    Text {
                        objectName: "aboutVersionLine"
                        Layout.alignment: Qt.AlignHCenter
                        text: root.about ? root.about.versionLine : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 14 * PyloKit.textScale
                        color: root.paint.secondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: root.about ? root.about.buildLine : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 11 * PyloKit.textScale
                        color: root.paint.tertiary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            Item {
                Layout.topMargin: 12
                visible: !versionLines.visible
                implicitHeight: 18
                implicitWidth: 1
            }

            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                Layout.maximumWidth: 280
                Layout.preferredWidth: Math.min(280, column.width)
                text: root.about ? root.about.tagline : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.55
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Rectangle {
                objectName: "aboutCard"
                Layout.fillWidth: true
                Layout.topMargin: 24
                implicitHeight: cardRows.implicitHeight
                radius: PyloRadius.card
                color: root.paint.surface

                ColumnLayout {
                    id: cardRows
                    width: parent.width
                    spacing: 0

                    AboutCardRow {
                        objectName: "aboutWhatsNew"
                        Layout.fillWidth: true
                        title: root.about ? root.about.whatsNewLabel : ""
                        onTapped: SheetStack.showPyloSheet(changelogSheet)
                    }

                    Pressable {
                        objectName: "aboutCheckUpdates"
                        Layout.fillWidth: true
                        visible: root.about !== null && root.about.checkShown
                        pressedScale: root.about && root.about.busy ? 1 : 0.985
                        semanticLabel: root.about ? root.about.checkLabel : ""
                        Accessible.description: root.about ? root.about.answer : ""
                        implicitHeight: checkColumn.implicitHeight + 32
                        onTapped: if (root.about) root.about.checkUpdates()

                        ColumnLayout {
                            id: checkColumn
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 16 }
                            spacing: 0
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                Text {
                                    Layout.fillWidth: true
                                    text: root.about ? root.about.checkLabel : ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.family: root.paint.headingFamily
                                    font.pixelSize: 15 * PyloKit.textScale
                                    font.weight: Font.Medium
                                    color: root.paint.text
                                    Accessible.ignored: true
                                }
                                Text {
                                    visible: root.about !== null && root.about.downloading
                                    text: root.about ? root.about.percent : ""
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12 * PyloKit.textScale
                                    color: root.paint.secondary
                                    Accessible.ignored: true
                                }
                                BusyIndicator {
                                    visible: root.about !== null && root.about.busy && !root.about.downloading
                                    running: visible
                                    Layout.preferredWidth: 14
                                    Layout.preferredHeight: 14
                                    Accessible.ignored: true
                                }
                                BundledSvgView {
                                    visible: root.about !== null && !root.about.busy
                                    Layout.preferredWidth: 15
                                    Layout.preferredHeight: 15
                                    asset: "glyphs/restore.svg"
                                    tint: root.paint.ops.dim(0.35)
                                    Accessible.ignored: true
                                }
                            }
                            Text {
                                objectName: "aboutUpdateAnswer"
                                Layout.fillWidth: true
                                Layout.topMargin: 4
                                visible: text !== ""
                                text: root.about ? root.about.answer : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                lineHeight: 1.4
                                font.pixelSize: 12 * PyloKit.textScale
                                color: root.paint.secondary
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                            ProgressBar {
                                Layout.fillWidth: true
                                Layout.topMargin: 10
                                Layout.preferredHeight: 4
                                visible: root.about !== null && root.about.downloading
                                indeterminate: root.about !== null && root.about.progress <= 0
                                value: root.about ? root.about.progress : 0
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 24
                text: root.about ? root.about.platforms : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.6
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.tertiary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: root.about ? root.about.credits : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.6
                font.pixelSize: 11 * PyloKit.textScale
                color: root.paint.tertiary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
