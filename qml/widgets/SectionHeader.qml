import QtQuick
import Pylo.Ui

// A section's label row, with an optional shuffle button and "More" link. A "More" link
// takes up to 12 px of the section padding, first from the bottom, then from the top.
Item {
    id: root

    property string title
    property bool showMore: false
    property bool showShuffle: false
    property real padLeft: 24
    property real padTop: 24
    property real padRight: 24
    property real padBottom: 12

    signal more()
    signal shuffle()

    readonly property real shownTop: PyloKit.sectionTop(padTop, padBottom, showMore)
    readonly property real shownBottom: PyloKit.sectionBottom(padTop, padBottom, showMore)

    width: parent ? parent.width : 0
    implicitHeight: shownTop + line.height + shownBottom

    Row {
        id: line
        x: root.padLeft
        y: root.shownTop
        width: root.width - root.padLeft - root.padRight
        height: Math.max(label.implicitHeight, shuffleButton.visible ? shuffleButton.height : 0,
                         moreLink.visible ? moreLink.height : 0)

        SectionLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: line.width - (shuffleButton.visible ? shuffleButton.width : 0)
                   - (shuffleButton.visible && moreLink.visible ? 10 : 0)
                   - (moreLink.visible ? moreLink.width : 0)
            text: root.title
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        ShuffleButton {
            id: shuffleButton
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showShuffle
            iconSize: 16
            label: KitWords.shuffleWhat(root.title)
            onTapped: root.shuffle()
        }
        Item {
            width: 10
            height: 1
            visible: shuffleButton.visible && moreLink.visible
        }
        Pressable {
            id: moreLink
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showMore
            width: moreRow.implicitWidth + 16
            height: moreRow.implicitHeight + 24
            pressedScale: 0.97
            radius: PyloRadius.chip
            underline: true
            semanticLabel: KitWords.more + " · " + root.title
            onTapped: root.more()

            Row {
                id: moreRow
                x: 8
                y: 12
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: KitWords.more
                    textFormat: Text.PlainText
                    color: PyloThemeScope.colours.secondary
                    font.pixelSize: 12 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    font.underline: moreLink.underlined
                    Accessible.ignored: true
                }
                BundledSvgView {
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "glyphs/chevron.svg"
                    tint: PyloThemeScope.colours.secondary
                    width: 14 * PyloKit.textScale
                    height: width
                    transform: Scale { origin.x: 7 * PyloKit.textScale; xScale: PyloKit.rightToLeft ? -1 : 1 }
                    Accessible.ignored: true
                }
            }
        }
    }
}
