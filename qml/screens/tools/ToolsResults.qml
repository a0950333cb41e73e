import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// What a finished scan found, with the cards that act on it.
ColumnLayout {
    id: root

    property LibraryToolsState tools
    readonly property var paint: PyloThemeScope.colours
    readonly property var fix: tools ? tools.fixAll : ({})
    readonly property var dupes: tools ? tools.duplicates : ({})
    readonly property var health: tools ? tools.health : ({})

    function t(key) { return (KitTexts.revision, KitTexts.text(key)) }

    spacing: 16

    FixEverythingCard { tools: root.tools; fix: root.fix }

    ToolsHeading {
        objectName: "libraryToolsDuplicates"
        title: root.t("cmnDuplicates")
        subtitle: root.dupes.subtitle || ""
    }
    Repeater {
        model: root.dupes.groups || []
        delegate: ToolsCard {
            required property var modelData
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                KitGlyph {
                    glyph: modelData.same ? "glyphs/copy.svg" : "glyphs/menu_move.svg"
                    size: 14 * PyloKit.textScale
                    color: root.paint.secondary
                }
                ToolsLine { Layout.fillWidth: true; text: modelData.label; color: root.paint.secondary; font.pixelSize: 12 * PyloKit.textScale }
            }
            Repeater {
                model: modelData.copies
                delegate: ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 1
                    RowLayout {
                        Layout.fillWidth: true
                        ToolsLine { Layout.fillWidth: true; text: modelData.title; font.weight: Font.Medium; elide: Text.ElideRight; maximumLineCount: 1 }
                        Rectangle {
                            visible: modelData.kept
                            implicitWidth: keep.implicitWidth + 12
                            implicitHeight: keep.implicitHeight + 4
                            radius: 6
                            color: Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.15)
                            Text { id: keep; anchors.centerIn: parent; text: root.t("cmnKeep"); color: PyloContext.accent; font.pixelSize: 11 * PyloKit.textScale }
                        }
                    }
                    ToolsLine { text: modelData.facts; color: root.paint.secondary; font.pixelSize: 12 * PyloKit.textScale; elide: Text.ElideRight; maximumLineCount: 1 }
                }
            }
            GhostButton {
                label: modelData.deleteLabel
                onTapped: root.tools.deleteGroup(modelData.index)
            }
        }
    }

    ToolsHeading {
        objectName: "libraryToolsHealth"
        title: root.t("cmnHealth")
        subtitle: root.health.subtitle || ""
    }
    Component {
        id: issueSheet
        HealthIssueSheet {}
    }
    Repeater {
        model: root.health.tiles || []
        delegate: ToolsCard {
            required property var modelData
            Pressable {
                objectName: "healthIssue" + modelData.issue
                Layout.fillWidth: true
                implicitHeight: 30
                semanticLabel: modelData.label + ", " + modelData.countText
                Accessible.role: Accessible.Button
                onTapped: {
                    root.tools.openIssue(modelData.issue)
                    SheetStack.showPyloSheet(issueSheet, function() { if (root.tools) root.tools.closeIssue() },
                                             { properties: { tools: root.tools } })
                }
                RowLayout {
                    anchors.fill: parent
                    ToolsLine { Layout.fillWidth: true; text: modelData.label }
                    ToolsLine { Layout.fillWidth: false; text: String(modelData.count); color: root.paint.secondary }
                    Text { text: "\u203A"; color: root.paint.tertiary; font.pixelSize: 18; Accessible.ignored: true }
                }
            }
        }
    }

    PassCard {
        objectName: "libraryToolsRepairCard"
        title: root.t("ltRepairTitle")
        body: root.t("ltRepairBody")
        card: root.tools ? root.tools.repairCard : ({})
        startLabel: root.t("ltRepairScan")
        onStart: root.tools.repair()
        onStop: root.tools.stop("running-repair")
        onReset: root.tools.resetRepair()
    }
    PassCard {
        objectName: "libraryToolsCoversCard"
        title: root.t("ltCoversTitle")
        body: root.t("ltCoversBody")
        card: root.tools ? root.tools.coversCard : ({})
        startLabel: root.t("ltCoversScan")
        onStart: root.tools.findCovers()
        onStop: root.tools.stop("running-covers")
        onReset: root.tools.resetCovers()
    }

    GhostButton {
        objectName: "libraryToolsScanAgain"
        Layout.fillWidth: true
        expand: true
        label: root.t("ltScanAgain")
        onTapped: root.tools.scanAgain()
    }
}
