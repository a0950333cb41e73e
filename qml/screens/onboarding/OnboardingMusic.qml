import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The music step: a music folder is chosen, the first scan counts the songs it finds, and the
// step says when all is set.
Flickable {
    id: root

    property OnboardingState flow
    readonly property var paint: PyloThemeScope.colours
    readonly property bool busy: flow !== null && flow.busy
    readonly property bool done: flow !== null && flow.done

    contentHeight: Math.max(height, column.implicitHeight)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        width: root.width
        y: Math.max(0, (root.height - implicitHeight) / 2)
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 88
            height: 88
            radius: 44
            color: root.paint.fill6
            EqBars {
                anchors.centerIn: parent
                visible: root.busy
                barHeight: 22
            }
            BundledSvgView {
                anchors.centerIn: parent
                visible: !root.busy
                asset: root.done ? "glyphs/check.svg" : "glyphs/ml_library.svg"
                width: 32
                height: 32
                tint: PyloContext.accent
                Accessible.ignored: true
            }
        }
        Text {
            objectName: "onboardingMusicTitle"
            Layout.fillWidth: true
            Layout.topMargin: 22
            horizontalAlignment: Text.AlignHCenter
            text: root.flow ? (KitTexts.revision, root.flow.musicTitle) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 26 * PyloKit.textScale
            font.weight: Font.Bold
            font.letterSpacing: -0.5
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "onboardingSongCount"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            visible: root.busy || root.done
            text: root.flow ? root.flow.songsFound : ""
            font.family: root.paint.headingFamily
            font.pixelSize: 40
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.StaticText
            Accessible.name: root.flow ? root.flow.songsFoundSpoken : ""
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            visible: root.busy || root.done
            text: (KitTexts.revision, KitTexts.text("obSongsFound"))
            textFormat: Text.PlainText
            font.pixelSize: 12 * PyloKit.textScale
            color: root.paint.secondary
            Accessible.ignored: true
        }
        Text {
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            text: root.flow ? (KitTexts.revision, root.flow.musicBody) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.55
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.secondary
        }
    }
}
