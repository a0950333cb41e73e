import QtQuick
import Pylo
import Pylo.Ui

// The filter and sort links over a song list with a view of its own ("search", "picker"):
// each opens its sheet on that view, and the library's own sort stays as it is.
Item {
    id: root
    objectName: "sortFilterBar"

    property string view: "search"
    // Shown at the start of the line; nothing when none.
    property Component leading: null
    readonly property SortChoices choices: sortView.choices
    readonly property var paint: PyloThemeScope.colours
    readonly property bool filterActive: choices !== null && choices.filterActive
    readonly property bool oneLine: PyloKit.textScale <= 1.3

    implicitHeight: oneLine ? Math.max(lead.height, links.implicitHeight)
                            : (lead.width + 16 + links.implicitWidth <= width ? Math.max(lead.height, links.implicitHeight)
                                                                              : lead.height + links.implicitHeight)

    SortView { id: sortView; kind: "songs"; view: root.view }

    Loader {
        id: lead
        x: 24
        anchors.verticalCenter: root.oneLine ? parent.verticalCenter : undefined
        width: item ? Math.min(item.implicitWidth, root.width - 48) : 0
        sourceComponent: root.leading
    }

    Row {
        id: links
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        spacing: 16

        ToolbarLink {
            objectName: "sortFilterBarFilter"
            semanticLabel: filterText.text
            onTapped: SheetStack.showPyloSheet(filterSheet)
            Row {
                spacing: 5
                BundledSvgView {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 13 * PyloKit.textScale
                    height: width
                    asset: "glyphs/filter.svg"
                    tint: root.filterActive ? PyloContext.accentText : root.paint.tertiary
                    Accessible.ignored: true
                }
                Text {
                    id: filterText
                    anchors.verticalCenter: parent.verticalCenter
                    text: (KitTexts.revision, KitTexts.text(root.filterActive ? "libFiltered" : "libFilter"))
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * PyloKit.textScale
                    font.weight: Font.Medium
                    color: root.filterActive ? PyloContext.accentText : root.paint.tertiary
                }
            }
        }
        ToolbarLink {
            objectName: "sortFilterBarSort"
            semanticLabel: sortText.text
            onTapped: SheetStack.showPyloSheet(sortSheet)
            Row {
                spacing: 5
                Text {
                    id: sortText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.choices ? root.choices.barText : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * PyloKit.textScale
                    font.weight: Font.Medium
                    color: PyloContext.accentText
                }
                BundledSvgView {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    asset: "glyphs/chevron_down.svg"
                    tint: PyloContext.accentGlyph
                    Accessible.ignored: true
                }
            }
        }
    }

    Component {
        id: filterSheet
        FilterSheet { view: root.view; includeStreaming: false }
    }
    Component {
        id: sortSheet
        SortSheet { kind: "songs"; view: root.view }
    }
}
