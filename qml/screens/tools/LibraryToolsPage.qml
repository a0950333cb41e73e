import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The library tools: the passes that run, then the history card and either the scan card or
// the scan's results (fix everything, duplicates, health, damaged files, missing covers).
Rectangle {
    id: root
    objectName: "libraryToolsScreen"

    property QtObject nav
    property QtObject entry

    readonly property LibraryToolsState tools: view.tools
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale

    function t(key) { return (KitTexts.revision, KitTexts.text(key)) }

    color: paint.bg

    LibraryToolsView { id: view }

    PyloHeader {
        id: header
        objectName: "libraryToolsHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "libraryToolsBack"
            visible: root.nav !== null && root.nav.canPop
            onTapped: root.nav.pop()
        }
        title: ScreenTitle {
            text: root.t("ltLibraryTools")
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: strip
        objectName: "libraryToolsRunning"
        anchors { top: header.bottom; left: parent.left; right: parent.right; leftMargin: 24; rightMargin: 24 }
        readonly property var rows: root.tools ? root.tools.running : []
        visible: rows.length > 0
        height: visible ? stripColumn.implicitHeight + 20 : 0
        radius: PyloRadius.card
        color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.1)
        border.color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.3)
        ColumnLayout {
            id: stripColumn
            x: 12
            y: 10
            width: parent.width - 24
            spacing: 10
            Repeater {
                model: strip.rows
                delegate: ColumnLayout {
                    required property var modelData
                    objectName: modelData.key
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            ToolsLine { text: modelData.title; font.weight: Font.DemiBold; elide: Text.ElideRight; maximumLineCount: 1 }
                            ToolsLine { text: modelData.detail; color: root.paint.secondary; font.pixelSize: 12 * root.textScale; maximumLineCount: 2 }
                        }
                        GhostButton {
                            label: root.t("tfStop")
                            semanticLabel: modelData.stopName
                            padTop: 6
                            padBottom: 6
                            padLeft: 14
                            padRight: 14
                            onTapped: root.tools.stop(modelData.key)
                        }
                    }
                    ToolsBar { fraction: modelData.fraction; determinate: modelData.determinate; label: modelData.title }
                }
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "libraryToolsList"
        anchors { left: parent.left; right: parent.right; top: strip.bottom; topMargin: 8; bottom: parent.bottom }
        clip: true
        contentHeight: column.implicitHeight + 112
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 24
            y: 8
            width: scroller.width - 48
            spacing: 16

            ToolsHistoryCard { tools: root.tools }

            ToolsCard {
                id: scanCard
                objectName: "libraryToolsScanCard"
                visible: root.tools !== null && !root.tools.scanComplete
                readonly property var card: root.tools ? root.tools.scanCard : ({})
                ToolsHeading { title: root.t("cmnCheckLibrary") }
                ToolsLine { text: root.t("ltWhatItDoes"); color: root.paint.secondary }
                ToolsBar { visible: scanCard.card.running === true; fraction: scanCard.card.fraction || 0; label: scanCard.card.line || "" }
                ToolsLine { text: scanCard.card.running ? scanCard.card.line : (scanCard.card.waiting ? root.t("ltWaitingScan") : "") }
                AccentButton {
                    objectName: "libraryToolsScan"
                    visible: scanCard.card.running !== true && scanCard.card.waiting !== true
                    label: scanCard.card.button || ""
                    onTapped: root.tools.scan()
                }
                GhostButton {
                    visible: scanCard.card.running === true
                    label: root.t("tfStop")
                    onTapped: root.tools.stop("running-scan")
                }
            }

            Loader {
                Layout.fillWidth: true
                active: root.tools !== null && root.tools.scanComplete
                visible: active
                sourceComponent: ToolsResults { tools: root.tools }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.tools !== null && root.tools.history.shown
        sourceComponent: ToolsHistoryPage { history: root.tools.history }
    }
}
