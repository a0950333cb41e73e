import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The invitation to finish a skipped setup; closing it for good asks first.
Rectangle {
    id: root
    objectName: "homeSetupTip"

    property HomeScreenState home
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: visible ? Math.max(44, line.implicitHeight) : 0
    radius: PyloRadius.tile
    color: paint.fill6

    RowLayout {
        id: line
        anchors.fill: parent
        spacing: 0
        Pressable {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(44, tipText.implicitHeight + 16)
            pressedScale: 0.98
            radius: PyloRadius.tile
            semanticLabel: tipText.text
            onTapped: if (root.home) root.home.finishSetup()
            RowLayout {
                anchors { fill: parent; leftMargin: 12; rightMargin: 4 }
                spacing: 12
                BundledSvgView {
                    asset: "glyphs/checklist.svg"
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    tint: root.paint.secondary
                    Accessible.ignored: true
                }
                Text {
                    id: tipText
                    Layout.fillWidth: true
                    text: (KitTexts.revision, KitTexts.text("homeFinishSetup"))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.3
                    font.pixelSize: 14 * PyloKit.textScale
                    color: root.paint.text
                    Accessible.ignored: true
                }
                BundledSvgView {
                    asset: "glyphs/chevron.svg"
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    tint: root.paint.ops.dim(0.45)
                    Accessible.ignored: true
                }
            }
        }
        CircleIconButton {
            objectName: "homeSetupTipClose"
            icon: "glyphs/close.svg"
            iconSize: 16
            circleFill: "transparent"
            label: (KitTexts.revision, KitTexts.text("commonClose"))
            onTapped: KitDialogs.showPyloChoice(KitTexts.text("obSkipSetup"), KitTexts.text("homeSkipSetupBody"),
                                                KitTexts.text("homeSkipSetupTitle"), function(yes) {
                                                    if (yes === true && root.home) root.home.closeSetupTip()
                                                }, KitTexts.text("homeSetupKeep"))
        }
    }
}
