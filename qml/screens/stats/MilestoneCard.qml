import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Pylo
import Pylo.Ui

// The share picture of one unlocked milestone, in the active theme's colours.
Item {
    id: root

    property string title
    property string blurb
    property string glyph
    readonly property var paint: PyloThemeScope.colours

    implicitHeight: column.implicitHeight + 32 + 24

    // From a wash of the accent at the top left to the surface at the bottom right.
    LinearGradient {
        anchors.fill: parent
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        source: Rectangle { width: root.width; height: root.height; radius: PyloRadius.card }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(root.paint.surface, Qt.rgba(PyloContext.accent.r, PyloContext.accent.g, PyloContext.accent.b, 0.34)) }
            GradientStop { position: 1; color: root.paint.surface }
        }
    }

    ColumnLayout {
        id: column
        x: 24
        y: 32
        width: root.width - 48
        spacing: 0

        RowLayout {
            spacing: 14
            Rectangle {
                width: 46
                height: 46
                radius: 23
                color: PyloContext.accent
                BundledSvgView {
                    anchors.centerIn: parent
                    width: 23
                    height: 23
                    asset: root.glyph
                    tint: root.paint.onAccent
                }
            }
            Text {
                text: (KitTexts.revision, KitTexts.text("cmnMilestoneUnlocked"))
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 1
                color: PyloContext.accentText
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 22
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 32
            font.weight: Font.Bold
            font.letterSpacing: -0.8
            lineHeight: 1.1
            color: root.paint.text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: root.blurb
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: root.paint.secondary
        }
        Text {
            Layout.topMargin: 26
            text: "PYLO"
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 3
            color: root.paint.secondary
        }
    }
}
