import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The legal page and what it opens inside itself: a document, the open-source licences and
// one package's licences. Back closes the innermost of them first.
Rectangle {
    id: root
    objectName: "legalScreen"

    property QtObject nav
    property QtObject entry
    property string title

    readonly property LegalScreenState legal: view.legal
    readonly property string page: legal ? legal.page : "legal"
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: paint.bg
    Accessible.role: Accessible.Pane
    Accessible.name: legal ? legal.title : ""

    LegalView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    PyloHeader {
        id: header
        objectName: "legalHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "legalBack"
            onTapped: {
                if (root.legal && root.legal.back()) return
                if (root.nav) root.nav.pop()
            }
        }
        title: ScreenTitle {
            text: root.legal ? root.legal.title : ""
            elide: Text.ElideRight
        }
        actions: CircleIconButton {
            objectName: "legalOpenInBrowser"
            visible: root.legal !== null && root.legal.hasWebCopy
            icon: "glyphs/share.svg"
            label: root.legal ? root.legal.openInBrowserLabel : ""
            circleFill: "transparent"
            onTapped: root.legal.openWebCopy()
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        Loader {
            anchors.fill: parent
            sourceComponent: {
                switch (root.page) {
                case "document": return documentPage
                case "licenses": return licensesPage
                case "package": return packagePage
                default: return legalPage
                }
            }
        }
    }

    Component {
        id: legalPage
        Flickable {
            id: legalFlick
            objectName: "legalRows"
            contentHeight: legalColumn.implicitHeight + 16 + chrome.clearNav
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            property bool whyOpen: false

            ColumnLayout {
                id: legalColumn
                x: 24
                y: 16
                width: parent.width - 48
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: rowsColumn.implicitHeight
                    radius: PyloRadius.card
                    color: root.paint.surface
                    ColumnLayout {
                        id: rowsColumn
                        width: parent.width
                        spacing: 0
                        Repeater {
                            model: root.legal ? root.legal.rows : []
                            delegate: ColumnLayout {
                                required property string modelData
                                required property int index
                                Layout.fillWidth: true
                                spacing: 0
                                PyloDivider { Layout.fillWidth: true; visible: index > 0 }
                                LegalRow {
                                    objectName: "legalRow_" + index
                                    Layout.fillWidth: true
                                    title: modelData
                                    onTapped: root.legal.openRow(index)
                                }
                            }
                        }
                    }
                }

                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    visible: root.legal !== null && root.legal.englishOnly
                    text: root.legal ? root.legal.englishOnlyLine : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.5
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.tertiary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                ToolbarLink {
                    objectName: "legalWhyEnglish"
                    visible: root.legal !== null && root.legal.englishOnly
                    toggle: true
                    on: legalFlick.whyOpen
                    semanticLabel: root.legal ? root.legal.whyTitle : ""
                    onTapped: legalFlick.whyOpen = !legalFlick.whyOpen
                    Text {
                        text: root.legal ? root.legal.whyTitle : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12 * PyloKit.textScale
                        font.weight: Font.DemiBold
                        font.underline: true
                        color: root.paint.secondary
                        Accessible.ignored: true
                    }
                }
                Text {
                    Layout.fillWidth: true
                    visible: root.legal !== null && root.legal.englishOnly && legalFlick.whyOpen
                    text: root.legal ? root.legal.whyText : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.5
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "legalContact"
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    text: root.legal ? root.legal.contactLine : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.5
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.tertiary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    Component {
        id: documentPage
        ListView {
            objectName: "legalDocument"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.legal ? root.legal.blocks : []
            header: Item {
                width: ListView.view.width
                implicitHeight: updatedLine.implicitHeight + 16 + 18
                Text {
                    id: updatedLine
                    x: 24
                    y: 16
                    width: parent.width - 48
                    text: root.legal ? root.legal.updated : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.tertiary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            footer: Item { width: 1; height: chrome.clearNav }
            delegate: LegalBlockItem {
                required property var modelData
                width: ListView.view.width
                block: modelData
            }
        }
    }

    Component {
        id: licensesPage
        Item {
            BusyIndicator {
                objectName: "licensesLoading"
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: root.legal !== null && root.legal.licensesState === "waiting"
                running: visible
            }
            ColumnLayout {
                objectName: "licensesFailed"
                anchors.centerIn: parent
                width: parent.width - 64
                visible: root.legal !== null && root.legal.licensesState === "failed"
                spacing: 16
                Text {
                    Layout.fillWidth: true
                    text: root.legal ? root.legal.licensesFailed : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.45
                    font.pixelSize: 14 * PyloKit.textScale
                    color: root.paint.secondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                GhostButton {
                    Layout.alignment: Qt.AlignHCenter
                    label: root.legal ? root.legal.tryAgainLabel : ""
                    onTapped: root.legal.retry()
                }
            }
            ListView {
                objectName: "licensesList"
                anchors.fill: parent
                visible: root.legal !== null && root.legal.licensesState === "ready"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.legal ? root.legal.packages : []
                header: Item {
                    width: ListView.view.width
                    implicitHeight: intro.implicitHeight + 16 + 16
                    Text {
                        id: intro
                        x: 24
                        y: 16
                        width: parent.width - 48
                        text: root.legal ? root.legal.licensesIntro : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        lineHeight: 1.5
                        font.pixelSize: 14 * PyloKit.textScale
                        color: root.paint.secondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                footer: Item { width: 1; height: 100 + chrome.clearNav }
                delegate: Item {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    implicitHeight: packageRow.implicitHeight + (index > 0 ? 1 : 0)
                    Rectangle {
                        x: 24
                        width: parent.width - 48
                        height: parent.height
                        color: root.paint.surface
                    }
                    PyloDivider {
                        x: 24
                        width: parent.width - 48
                        visible: index > 0
                    }
                    LegalRow {
                        id: packageRow
                        objectName: "licensePackage_" + modelData.name
                        x: 24
                        y: index > 0 ? 1 : 0
                        width: parent.width - 48
                        title: modelData.name
                        line: modelData.count
                        onTapped: root.legal.openPackage(index)
                    }
                }
            }
        }
    }

    Component {
        id: packagePage
        ListView {
            objectName: "licenseTexts"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.legal ? root.legal.entries : []
            header: Item { width: 1; height: 16 }
            footer: Item { width: 1; height: 100 + chrome.clearNav }
            delegate: Column {
                required property var modelData
                x: 24
                width: ListView.view.width - 48
                PyloDivider {
                    width: parent.width
                    vertical: 16
                    visible: modelData.dividerBefore
                }
                Text {
                    x: 16 * modelData.indent
                    width: parent.width - x
                    bottomPadding: 8
                    text: modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.5
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
