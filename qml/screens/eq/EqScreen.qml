import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The equalizer page: the switch, the playing song's own bands, the presets, the ten bands and
// the three effects. Every value is read from the controller; every control asks it.
Rectangle {
    id: root
    objectName: "eqScreen"

    property QtObject nav
    property QtObject entry

    readonly property EqScreenState eq: view.eq
    readonly property bool on: eq !== null && eq.enabled
    readonly property var paint: PyloThemeScope.colours

    color: PageBackdrop.shown ? "transparent" : paint.bg

    EqView { id: view }

    PyloHeader {
        id: header
        objectName: "eqHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "eqBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("cmnEqualizer"))
        }
        actions: PyloSwitch {
            objectName: "eqSwitch"
            value: root.on
            label: (KitTexts.revision, KitTexts.text("cmnEqualizer"))
            toggle: function () { root.eq.toggleEnabled() }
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
            y: 16
            width: scroller.width - 48
            spacing: 0
            visible: root.eq !== null

            EqSongCard {
                Layout.fillWidth: true
                Layout.bottomMargin: 20
                visible: root.eq !== null && root.eq.hasSong
                eq: root.eq
            }

            Flow {
                objectName: "eqPresets"
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: root.eq ? root.eq.chips : []
                    delegate: PyloChip {
                        required property var modelData
                        objectName: "eqPreset_" + modelData.id
                        label: modelData.label
                        selected: modelData.selected
                        icon: modelData.selected ? "✓" : ""
                        exclusive: true
                        announceSelected: true
                        opacity: root.on ? 1 : 0.35
                        enabled: root.on
                        onTapped: root.eq.pickPreset(modelData.id)
                    }
                }
            }

            EqBandRow {
                Layout.fillWidth: true
                Layout.topMargin: 24
                eq: root.eq
                enabled: root.on
            }

            Text {
                objectName: "eqHint"
                Layout.fillWidth: true
                Layout.topMargin: 12
                horizontalAlignment: Text.AlignHCenter
                text: root.eq ? root.eq.hint : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.paint.tertiary
            }

            SectionLabel {
                Layout.fillWidth: true
                Layout.topMargin: 28
                Layout.bottomMargin: 8
                text: (KitTexts.revision, KitTexts.text("cmnEffects"))
            }
            Text {
                objectName: "eqWorkWithOff"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                visible: !root.on
                text: (KitTexts.revision, KitTexts.text("eqWorkWithOff"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.paint.secondary
            }
            EqEffectRow {
                objectName: "eqBassBoost"
                Layout.fillWidth: true
                title: (KitTexts.revision, KitTexts.text("cmnBassBoost"))
                subtitle: (KitTexts.revision, KitTexts.text("cmnDeepensLowEnd"))
                value: root.eq !== null && root.eq.bassBoost
                toggle: function () { root.eq.toggleBassBoost() }
            }
            EqEffectRow {
                objectName: "eqSurround"
                Layout.fillWidth: true
                title: (KitTexts.revision, KitTexts.text("eqSurround"))
                subtitle: (KitTexts.revision, KitTexts.text("eqSurroundSub"))
                value: root.eq !== null && root.eq.surround
                toggle: function () { root.eq.toggleSurround() }
            }
            EqEffectRow {
                objectName: "eqVolumeBoost"
                Layout.fillWidth: true
                title: (KitTexts.revision, KitTexts.text("eqVolumeBoost"))
                subtitle: (KitTexts.revision, KitTexts.text("cmnExtraLoudness"))
                value: root.eq !== null && root.eq.volumeBoost
                toggle: function () { root.eq.toggleVolumeBoost() }
            }
        }
    }
}
