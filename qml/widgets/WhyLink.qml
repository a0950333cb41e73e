import QtQuick
import Pylo
import Pylo.Ui

// A small "Why?" link that opens a sheet explaining a choice in a few paragraphs.
Pressable {
    id: root
    objectName: "whyLink"

    property string title
    property var paragraphs: []

    implicitWidth: why.implicitWidth + 16
    implicitHeight: 44
    pressedScale: 0.97
    radius: PyloRadius.chip
    underline: true
    semanticLabel: why.text + " · " + title
    onTapped: SheetStack.showPyloSheet(whySheet, null, { heightFactor: 0.7, properties: { title: root.title, paragraphs: root.paragraphs } })

    Text {
        id: why
        anchors.centerIn: parent
        text: (KitTexts.revision, KitTexts.text("cmnWhy"))
        textFormat: Text.PlainText
        font.pixelSize: 12 * PyloKit.textScale
        font.weight: Font.DemiBold
        font.underline: root.underlined
        color: PyloThemeScope.accent ? PyloThemeScope.accent.adjusted : PyloContext.accent
        Accessible.ignored: true
    }

    Component { id: whySheet; WhySheet {} }
}
