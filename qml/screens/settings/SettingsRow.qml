import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// One line of the settings list, drawn by its kind: a section's header or label, a switch row,
// a row that opens something, a picker, the crossfade stepper, the shortcuts' note, reset button
// and rows, the about block.
Item {
    id: root

    required property string kind
    required property string key
    required property string title
    required property string subtitle
    required property bool value
    required property bool open
    required property string trailing
    required property var choices
    required property string spoken
    property SettingsScreenState settings
    property LoudnessPreampRowState preamp
    readonly property var paint: PyloThemeScope.colours

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: shown.item ? shown.item.implicitHeight : 0

    Loader {
        id: shown
        width: root.width
        sourceComponent: {
            switch (root.kind) {
            case "header": return header
            case "label": return label
            case "toggle": return toggle
            case "nav": return navRow
            case "background": return backgroundRow
            case "swatches": return swatches
            case "appearance": return swatches
            case "crossfade": return crossfade
            case "note": return note
            case "resetShortcuts": return resetShortcuts
            case "shortcut": return shortcut
            case "about": return about
            case "preamp": return root.preamp ? preampRow : empty
            default: return empty
            }
        }
    }

    Component { id: empty; Item { implicitHeight: 0 } }

    Component {
        id: preampRow
        Item {
            objectName: "settingsRow.preamp"
            implicitHeight: preampLine.implicitHeight + 24
            LoudnessPreampRow {
                id: preampLine
                x: 24
                width: parent.width - 48
                anchors.verticalCenter: parent.verticalCenter
                row: root.preamp
            }
        }
    }

    Component {
        id: header
        Pressable {
            objectName: "settingsHeader." + root.key
            pressedScale: 0.985
            semanticLabel: root.title
            implicitHeight: 52
            Accessible.role: Accessible.Heading
            Accessible.checkable: true
            Accessible.checked: root.open
            onTapped: root.settings.toggleSection(root.key)
            Text {
                anchors { left: parent.left; leftMargin: 24; right: chevron.left; verticalCenter: parent.verticalCenter }
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: PyloType.eyebrow
                color: root.paint.tertiary
                Accessible.ignored: true
            }
            BundledSvgView {
                id: chevron
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: 16 * PyloKit.textScale
                height: width
                asset: "glyphs/chevron.svg"
                tint: root.open ? PyloContext.accent : root.paint.ops.dim(0.35)
                rotation: (root.open ? 90 : 0) * (LayoutMirroring.enabled ? -1 : 1)
                Behavior on rotation { NumberAnimation { duration: PyloMotion.base; easing.type: Easing.InOutCubic } }
                Accessible.ignored: true
            }
        }
    }

    Component {
        id: label
        Item {
            implicitHeight: eyebrow.implicitHeight + 24
            SectionLabel {
                id: eyebrow
                x: 24
                y: 16
                width: parent.width - 48
                text: root.title
            }
        }
    }

    Component {
        id: toggle
        PyloSwitchRow {
            objectName: "settingsRow." + root.key
            value: root.value
            label: root.title
            toggle: function () { root.settings.activate(root.key) }
            implicitHeight: Math.max(texts.implicitHeight, control.implicitHeight) + 24
            Accessible.description: root.subtitle
            SettingsRowLabels {
                id: texts
                anchors { left: parent.left; leftMargin: 24; right: control.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                title: root.title
                subtitle: root.subtitle
            }
            PyloSwitch {
                id: control
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                value: root.value
            }
        }
    }

    Component {
        id: navRow
        Pressable {
            objectName: "settingsRow." + root.key
            pressedScale: 0.985
            semanticLabel: root.title
            implicitHeight: texts.implicitHeight + 24
            Accessible.role: Accessible.Button
            Accessible.description: root.subtitle
            onTapped: root.settings.activate(root.key)
            SettingsRowLabels {
                id: texts
                anchors { left: parent.left; leftMargin: 24; right: mark.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                title: root.title
                subtitle: root.subtitle
            }
            BundledSvgView {
                id: mark
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: (root.trailing === "chevron" ? 16 : 17) * PyloKit.textScale
                height: width
                asset: root.trailing === "refresh" ? "glyphs/restore.svg"
                     : root.trailing === "share" ? "glyphs/share.svg"
                     : root.trailing === "clock" ? "glyphs/clock.svg"
                     : root.trailing === "bug" ? "glyphs/bug.svg"
                     : root.trailing === "openOutside" ? "glyphs/open_outside.svg"
                     : root.trailing === "person" ? "glyphs/person.svg"
                     : root.trailing === "apple" ? "glyphs/apple.svg"
                     : root.trailing === "link" ? "glyphs/link.svg"
                     : root.trailing === "addToDrive" ? "glyphs/add_to_drive.svg"
                     : root.trailing === "back" ? "glyphs/back.svg"
                     : root.trailing === "download" ? "glyphs/download_circle.svg"
                     : root.trailing === "delete" ? "glyphs/trash.svg"
                     : root.trailing === "cloudOff" ? "glyphs/cloud_off.svg" : "glyphs/chevron.svg"
                tint: root.paint.ops.dim(root.trailing === "chevron" ? 0.35 : 0.5)
                Accessible.ignored: true
            }
        }
    }

    Component {
        id: backgroundRow
        Pressable {
            objectName: "settingsRow." + root.key
            pressedScale: 0.985
            semanticLabel: root.title
            implicitHeight: backgroundTexts.implicitHeight + 24
            Accessible.role: Accessible.Button
            Accessible.description: root.subtitle
            onTapped: root.settings.activate(root.key)
            SettingsRowLabels {
                id: backgroundTexts
                anchors { left: parent.left; leftMargin: 24; right: turnOff.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                title: root.title
                subtitle: root.subtitle
            }
            CircleIconButton {
                id: turnOff
                objectName: "settingsRow.backgroundOff"
                anchors { right: picture.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                visible: root.value
                width: visible ? implicitWidth : 0
                size: 32
                iconSize: 16
                icon: "glyphs/close.svg"
                label: root.trailing
                tooltip: root.trailing
                onTapped: root.settings.activate("backgroundOff")
            }
            BundledSvgView {
                id: picture
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: 18 * PyloKit.textScale
                height: width
                asset: "glyphs/menu_image.svg"
                tint: root.paint.ops.dim(0.5)
                Accessible.ignored: true
            }
        }
    }

    Component {
        id: swatches
        ColumnLayout {
            objectName: "settingsRow." + root.key
            spacing: 0
            SettingsRowLabels {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 12
                title: root.title
                subtitle: root.subtitle
            }
            Flow {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                spacing: 13
                Repeater {
                    model: root.choices
                    SettingsSwatch {
                        required property var modelData
                        objectName: "swatch." + root.key + "." + modelData.key
                        choice: modelData
                        onTapped: root.settings.choose(root.key, modelData.key)
                    }
                }
            }
        }
    }

    Component {
        id: crossfade
        Item {
            id: fader
            objectName: "settingsRow.crossfade"
            readonly property var stepper: root.choices.length > 0 ? root.choices[0] : ({})
            implicitHeight: Math.max(texts.implicitHeight, 44) + 24
            SettingsRowLabels {
                id: texts
                anchors { left: parent.left; leftMargin: 24; right: steps.left; rightMargin: 14; verticalCenter: parent.verticalCenter }
                title: root.title
                subtitle: root.subtitle
            }
            Row {
                id: steps
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                CircleIconButton {
                    objectName: "crossfadeShorter"
                    icon: "glyphs/minus.svg"
                    label: (KitTexts.revision, KitTexts.text("a11yCrossfadeShorter"))
                    tooltip: label
                    size: 32
                    iconSize: 16
                    opacity: fader.stepper.shorterDim ? 0.25 : 1
                    onTapped: root.settings.stepCrossfade(-1)
                }
                Text {
                    width: Math.max(42, widest.implicitWidth, off.implicitWidth)
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: fader.stepper.value || ""
                    textFormat: Text.PlainText
                    font.pixelSize: 14 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.paint.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Text { id: widest; visible: false; text: fader.stepper.widest || ""; font: parent.font }
                    Text { id: off; visible: false; text: fader.stepper.off || ""; font: parent.font }
                }
                CircleIconButton {
                    objectName: "crossfadeLonger"
                    icon: "glyphs/plus.svg"
                    label: (KitTexts.revision, KitTexts.text("a11yCrossfadeLonger"))
                    tooltip: label
                    size: 32
                    iconSize: 16
                    opacity: fader.stepper.longerDim ? 0.25 : 1
                    onTapped: root.settings.stepCrossfade(1)
                }
            }
        }
    }

    Component {
        id: note
        ColumnLayout {
            spacing: 0
            Repeater {
                model: [root.title, root.subtitle]
                Text {
                    required property string modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12 * PyloKit.textScale
                    color: root.paint.secondary
                }
            }
            Item { implicitHeight: 8 }
        }
    }

    Component {
        id: resetShortcuts
        Item {
            implicitHeight: reset.implicitHeight + 8
            GhostButton {
                id: reset
                objectName: "settingsRow.resetShortcuts"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                label: root.title
                onTapped: root.settings.activate(root.key)
            }
        }
    }

    Component {
        id: shortcut
        Pressable {
            id: keys
            objectName: "settingsRow." + root.key
            pressedScale: 1
            semanticLabel: root.spoken
            semanticButton: true
            implicitHeight: Math.max(description.implicitHeight, caps.implicitHeight) + 20
            onTapped: root.settings.activate(root.key)
            Text {
                id: description
                anchors { left: parent.left; leftMargin: 24; right: caps.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14 * PyloKit.textScale
                font.weight: root.value ? Font.DemiBold : Font.Normal
                color: root.paint.text
                Accessible.ignored: true
            }
            Flow {
                id: caps
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitCaps.implicitWidth, (keys.width - 48) / 2)
                spacing: 4
                layoutDirection: LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight
                Repeater {
                    model: root.choices
                    ShortcutCap {
                        required property string modelData
                        label: modelData
                    }
                }
                Text {
                    visible: root.choices.length === 0
                    text: root.subtitle
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.paint.secondary
                    Accessible.ignored: true
                }
            }
            Row {
                id: implicitCaps
                visible: false
                spacing: 4
                Repeater {
                    model: root.choices
                    ShortcutCap {
                        required property string modelData
                        label: modelData
                    }
                }
                Text {
                    visible: root.choices.length === 0
                    text: root.subtitle
                    font.pixelSize: 12 * PyloKit.textScale
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Component {
        id: about
        ColumnLayout {
            spacing: 1
            Text {
                Layout.leftMargin: 24
                Layout.topMargin: 12
                text: root.title
                textFormat: Text.PlainText
                font.family: PyloType.brand
                font.pixelSize: 15 * PyloKit.textScale
                font.weight: Font.Medium
                color: root.paint.text
            }
            Text {
                Layout.leftMargin: 24
                Layout.bottomMargin: 12
                text: root.subtitle
                textFormat: Text.PlainText
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.secondary
            }
        }
    }
}
