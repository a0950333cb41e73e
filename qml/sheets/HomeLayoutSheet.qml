import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The home screen's sections: switch each on or off, drag the movable ones by their handle (or
// move them up or down with the buttons, from the keyboard), or reset the layout. Every change
// is stored at once.
SheetShell {
    id: root
    objectName: "homeLayoutSheet"

    readonly property HomeLayoutState layout: view.layout
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.9

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        HomeLayoutView { id: view }

        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(heading.implicitHeight, reset.implicitHeight)
            Text {
                id: heading
                anchors { left: parent.left; right: reset.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: (KitTexts.revision, KitTexts.text("hlYourHomeScreen"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: root.paint.headingFamily
                font.pixelSize: 17 * PyloKit.textScale
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            GhostButton {
                id: reset
                objectName: "homeLayoutReset"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: implicitWidth
                height: implicitHeight
                label: (KitTexts.revision, KitTexts.text("trReset"))
                onTapped: if (root.layout) root.layout.reset()
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 8
            text: (KitTexts.revision, KitTexts.text("cmnDragToReorder"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
        }

        Repeater {
            model: root.layout ? root.layout.rows : []
            delegate: RowLayout {
                id: row
                required property var modelData
                required property int index
                // Positions among the movable rows: the fixed rows come first.
                readonly property int movableIndex: index - root.fixedCount
                // How far the handle has carried the row, while it is dragged.
                property real dragShift: 0
                Layout.fillWidth: true
                spacing: 4
                z: grip.active ? 1 : 0
                transform: Translate { y: grip.active ? row.dragShift : 0 }

                Item {
                    objectName: "homeLayoutGrip_" + row.modelData.key
                    visible: !row.modelData.fixed
                    Layout.preferredWidth: 28
                    Layout.fillHeight: true
                    Accessible.role: Accessible.Grip
                    Accessible.name: row.modelData.name
                    BundledSvgView {
                        anchors.centerIn: parent
                        asset: "glyphs/drag_handle.svg"
                        width: 18
                        height: 18
                        tint: root.paint.ops.dim(grip.active ? 0.7 : 0.4)
                        Accessible.ignored: true
                    }
                    DragHandler {
                        id: grip
                        target: null
                        xAxis.enabled: false
                        onTranslationChanged: if (active) row.dragShift = translation.y
                        onActiveChanged: {
                            if (active) {
                                row.dragShift = 0
                                return
                            }
                            const to = HomeLayoutState.dropIndex(row.movableIndex, row.dragShift, row.height,
                                                                 root.movableCount)
                            row.dragShift = 0
                            if (root.layout && to !== row.movableIndex) root.layout.move(row.movableIndex, to)
                        }
                    }
                }

                PyloSwitchRow {
                    objectName: "homeLayoutRow_" + row.modelData.key
                    Layout.fillWidth: true
                    implicitHeight: Math.max(names.implicitHeight, toggleMark.implicitHeight) + 20
                    value: row.modelData.on
                    label: row.modelData.name
                    toggle: function () { if (root.layout) root.layout.toggle(row.modelData.key) }
                    Column {
                        id: names
                        anchors { left: parent.left; right: toggleMark.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        Text {
                            width: parent.width
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 15 * PyloKit.textScale
                            color: row.modelData.on ? root.paint.text : root.paint.tertiary
                            Accessible.ignored: true
                        }
                        Text {
                            width: parent.width
                            visible: text.length > 0
                            text: row.modelData.note
                            textFormat: Text.PlainText
                            font.pixelSize: 12 * PyloKit.textScale
                            color: root.paint.secondary
                            Accessible.ignored: true
                        }
                    }
                    PyloSwitch {
                        id: toggleMark
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        value: row.modelData.on
                    }
                }
                CircleIconButton {
                    visible: !row.modelData.fixed
                    enabled: row.movableIndex > 0
                    opacity: enabled ? 1 : 0.3
                    icon: "glyphs/chevron_down.svg"
                    rotation: 180
                    size: 32
                    iconSize: 16
                    circleFill: "transparent"
                    label: (KitTexts.revision, KitTexts.text("quMoveUp")) + " · " + row.modelData.name
                    onTapped: if (root.layout) root.layout.move(row.movableIndex, row.movableIndex - 1)
                }
                CircleIconButton {
                    visible: !row.modelData.fixed
                    enabled: row.movableIndex < root.movableCount - 1
                    opacity: enabled ? 1 : 0.3
                    icon: "glyphs/chevron_down.svg"
                    size: 32
                    iconSize: 16
                    circleFill: "transparent"
                    label: (KitTexts.revision, KitTexts.text("quMoveDown")) + " · " + row.modelData.name
                    onTapped: if (root.layout) root.layout.move(row.movableIndex, row.movableIndex + 1)
                }
            }
        }
    }

    readonly property int fixedCount: layout ? layout.rows.filter(function(r) { return r.fixed }).length : 0
    readonly property int movableCount: layout ? layout.rows.length - fixedCount : 0
}
