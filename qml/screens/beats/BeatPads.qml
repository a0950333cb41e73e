import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The drum pads: a tap strikes at once (on the press); a custom pad's long press opens its
// sheet; a pad the clock sounds flashes over one beat.
Item {
    id: root

    property BeatsScreenState beats
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent
    readonly property var pads: beats ? beats.pads : []
    readonly property int columns: beats ? beats.columnsFor(width, widest.width) : 3
    readonly property real tileWidth: (width - (columns - 1) * 8) / columns
    implicitHeight: grid.implicitHeight

    TextMetrics {
        id: widest
        font.pixelSize: 12
        font.weight: Font.DemiBold
        text: {
            let longest = ""
            for (const pad of root.pads) if (pad.label.length > longest.length) longest = pad.label
            return longest
        }
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: root.columns
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            model: root.pads
            Rectangle {
                id: tile
                required property var modelData
                objectName: "pad_" + modelData.id
                Layout.preferredWidth: root.tileWidth
                implicitHeight: 58 * PyloKit.textScale
                radius: 12
                property bool down: false
                property real glow: 0
                color: down ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.34)
                     : modelData.used ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12) : root.paint.fill8
                border.width: activeFocus ? 2 : 1
                border.color: down || activeFocus ? root.accent
                            : modelData.used ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.5) : root.paint.fill10
                Behavior on color { ColorAnimation { duration: PyloMotion.fast } }

                activeFocusOnTab: true
                Keys.onSpacePressed: root.beats.hit(modelData.id)
                Keys.onReturnPressed: root.beats.hit(modelData.id)
                Keys.onMenuPressed: if (modelData.custom) root.openPadSheet(modelData.id)
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label + ", " + modelData.caption
                Accessible.onPressAction: root.beats.hit(modelData.id)

                Connections {
                    target: root.beats
                    function onStepChanged() {
                        if (!PyloMotion.reduced && root.beats.sounded(tile.modelData.id)) pulse.restart()
                    }
                }
                Connections {
                    target: PyloMotion
                    function onReducedChanged() { if (PyloMotion.reduced) { pulse.stop(); tile.glow = 0 } }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: root.accent
                    opacity: tile.glow * 0.35
                }
                NumberAnimation {
                    id: pulse
                    target: tile
                    property: "glow"
                    from: 1
                    to: 0
                    duration: root.beats ? root.beats.pulseMs : 500
                    easing.type: Easing.InQuad
                }
                ColumnLayout {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12 * PyloKit.textScale
                        font.weight: Font.DemiBold
                        color: modelData.silent ? root.paint.tertiary : root.paint.text
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.caption
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11 * PyloKit.textScale
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.2
                        color: modelData.captionKind === "missing" ? root.paint.dangerText
                             : modelData.captionKind === "loop" ? PyloContext.accentText : root.paint.tertiary
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onPressed: (mouse) => {
                        tile.down = true
                        root.beats.hit(tile.modelData.id)
                    }
                    onReleased: tile.down = false
                    onCanceled: tile.down = false
                    onPressAndHold: if (tile.modelData.custom) root.openPadSheet(tile.modelData.id)
                }
            }
        }
    }

    function openPadSheet(id) {
        const name = root.beats.padName(id)
        KitDialogs.showPyloActionSheet([
            {icon: "glyphs/edit.svg", label: KitTexts.text("commonRename"), value: "rename"},
            {icon: "glyphs/close.svg", label: KitTexts.text("btRemoveFromPads"), value: "remove", destructive: true}
        ], name, function(picked) {
            if (picked === "rename") root.beats.renamePad(id)
            else if (picked === "remove") root.beats.removePad(id)
        })
    }
}
