import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The welcome step: the floating mark, the product word, the title, the introduction and the
// link to the privacy policy and terms.
Flickable {
    id: root

    property QtObject flow
    readonly property var paint: PyloThemeScope.colours
    property real floatT: 0

    contentHeight: Math.max(height, column.implicitHeight)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    NumberAnimation on floatT {
        from: 0
        to: 1
        duration: PyloMotion.ambient
        loops: Animation.Infinite
        running: root.visible && !PyloMotion.reduced
    }

    ColumnLayout {
        id: column
        width: root.width
        y: Math.max(0, (root.height - implicitHeight) / 2)
        spacing: 0

        PyloAppIcon {
            Layout.alignment: Qt.AlignHCenter
            size: 96
            transform: Translate { y: 5 * Math.sin(2 * Math.PI * root.floatT) }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 26
            text: "PYLO"
            font.family: root.paint.headingFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
            font.letterSpacing: 5
            color: PyloThemeScope.accent ? PyloThemeScope.accent.adjusted : PyloContext.accent
            Accessible.ignored: true
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 10
            horizontalAlignment: Text.AlignHCenter
            text: (KitTexts.revision, KitTexts.text("obFilesLibrary"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.2
            font.family: root.paint.headingFamily
            font.pixelSize: 26 * PyloKit.textScale
            font.weight: Font.Bold
            font.letterSpacing: -0.5
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 14
            horizontalAlignment: Text.AlignHCenter
            text: (KitTexts.revision, KitTexts.text("obIntroComputer"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.55
            font.pixelSize: 14 * PyloKit.textScale
            color: root.paint.secondary
        }
        ToolbarLink {
            id: legalLink
            objectName: "onboardingLegal"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            semanticLabel: legalText.text
            onTapped: if (root.flow) root.flow.openLegal()
            Text {
                id: legalText
                text: (KitTexts.revision, KitTexts.text("obLegalLink"))
                textFormat: Text.PlainText
                font.pixelSize: 12 * PyloKit.textScale
                font.weight: Font.DemiBold
                font.underline: legalLink.underlined
                color: root.paint.secondary
            }
        }
    }
}
