import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// Five stars in half steps: `value` 0..10, or -1 for none. The row face sets whole stars by a
// tap; "Set" opens the slider face, where one star is dragged to any half step. The control
// owns no rating: it reports `picked` and `cleared` and shows the value it is given.
Item {
    id: root
    objectName: "starRating"

    property int value: -1
    property real starSize: 22

    property bool sliding: false
    readonly property bool rated: value >= 0
    readonly property var paint: PyloThemeScope.colours
    readonly property real faceWidth: StarRatingLook.sliderWidth(width)

    signal picked(int value)
    signal cleared()

    implicitWidth: sliding ? slider.implicitWidth : rowFace.implicitWidth
    implicitHeight: sliding ? slider.implicitHeight : rowFace.implicitHeight

    component Pill: Pressable {
        id: pill
        property string label
        property bool primary: false
        implicitWidth: pillText.implicitWidth + 24
        implicitHeight: pillText.implicitHeight + 16 + 4
        pressedScale: 0.96
        radius: PyloRadius.chip
        fillInset: 2
        semanticLabel: label
        Rectangle {
            x: 0
            y: 2
            width: pill.width
            height: pill.height - 4
            radius: PyloRadius.chip
            color: pill.primary ? root.paint.ops.wash(PyloContext.accent, 0.18) : root.paint.fill8
        }
        Text {
            id: pillText
            x: 12
            y: 10
            text: pill.label
            textFormat: Text.PlainText
            font.pixelSize: 12 * PyloKit.textScale
            font.weight: Font.DemiBold
            color: pill.primary ? PyloContext.accentText : root.paint.secondary
            Accessible.ignored: true
        }
    }

    // ---- the row face ----
    Flow {
        id: rowFace
        visible: !root.sliding
        width: root.width > 0 ? root.width : implicitWidth
        spacing: 8

        Item {
            id: stars
            objectName: "starRatingStars"
            width: starLine.implicitWidth
            height: starLine.implicitHeight
            Accessible.role: Accessible.Slider
            Accessible.name: (KitTexts.revision, KitTexts.text("a11yRating"))
            Accessible.description: (KitTexts.revision, StarRatingLook.readerValue(root.value))
            Accessible.onIncreaseAction: {
                const next = StarRatingLook.increased(root.value)
                if (next >= 0) root.picked(next)
            }
            Accessible.onDecreaseAction: {
                const next = StarRatingLook.decreased(root.value)
                if (next >= 0) root.picked(next)
            }
            RowLayout {
                id: starLine
                spacing: 0
                Repeater {
                    model: 5
                    delegate: Item {
                        id: star
                        required property int index
                        objectName: "star" + index
                        readonly property int shape: StarRatingLook.star(index, root.value)
                        Layout.preferredWidth: root.starSize
                        Layout.preferredHeight: root.starSize + 8
                        Accessible.ignored: true
                        BundledSvgView {
                            anchors.centerIn: parent
                            width: root.starSize
                            height: root.starSize
                            asset: star.shape === 2 ? "glyphs/star.svg" : (star.shape === 1 ? "glyphs/star_half.svg" : "glyphs/star_outline.svg")
                            tint: StarRatingLook.starLit(star.index, root.value) ? PyloContext.accentGlyph : root.paint.ops.dim(0.3)
                        }
                        TapHandler { onTapped: root.picked(2 * star.index + 2) }
                    }
                }
                Text {
                    visible: root.rated
                    Layout.leftMargin: 8
                    text: StarRatingLook.halfStarLabel(Math.max(0, root.value))
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * PyloKit.textScale
                    font.weight: Font.DemiBold
                    color: root.value === 0 ? PyloContext.accentText : root.paint.secondary
                    Accessible.ignored: true
                }
            }
        }
        Pill {
            objectName: "starRatingSet"
            label: (KitTexts.revision, KitTexts.text("commonSet"))
            onTapped: root.sliding = true
        }
        Pill {
            objectName: "starRatingClear"
            visible: root.rated
            label: (KitTexts.revision, KitTexts.text("pcClear"))
            onTapped: root.cleared()
        }
    }

    // ---- the slider face ----
    Column {
        id: slider
        visible: root.sliding
        width: root.faceWidth
        spacing: 4

        property int dragged: 0
        readonly property real span: StarRatingLook.span(width)
        readonly property real starBox: StarRatingLook.starSize(dragged)
        function moveTo(x) {
            const next = StarRatingLook.valueAt(x, width)
            if (next !== dragged) dragged = next
        }
        function commit() {
            if (StarRatingLook.commits(dragged, root.value)) root.picked(dragged)
        }
        Connections {
            target: root
            function onSlidingChanged() { if (root.sliding) slider.dragged = Math.max(0, root.value) }
        }

        Item {
            id: track
            objectName: "starSliderArea"
            width: slider.width
            height: 96
            readonly property real lineY: height - 14

            Rectangle {
                x: 25
                y: track.lineY - 1.5
                width: slider.span
                height: 3
                radius: 1.5
                color: root.paint.ops.dim(0.14)
            }
            Rectangle {
                x: 25
                y: track.lineY - 1.5
                visible: slider.dragged > 0
                width: slider.span * slider.dragged / 10
                height: 3
                radius: 1.5
                color: PyloContext.accent
            }
            Repeater {
                model: 6
                delegate: Rectangle {
                    required property int index
                    readonly property bool lit: slider.dragged / 10 >= index / 5
                    width: lit ? 6 : 5
                    height: width
                    radius: width / 2
                    x: 25 + slider.span * index / 5 - width / 2
                    y: track.lineY - height / 2
                    color: lit ? PyloContext.accent : root.paint.ops.dim(0.22)
                }
            }
            BundledSvgView {
                x: StarRatingLook.starX(slider.dragged, slider.width) - slider.starBox / 2
                y: 50 - slider.starBox
                width: slider.starBox
                height: slider.starBox
                asset: slider.dragged > 0 ? "glyphs/star.svg" : "glyphs/star_outline.svg"
                tint: slider.dragged > 0 ? PyloContext.accentGlyph : root.paint.ops.dim(0.35)
                Behavior on x { NumberAnimation { duration: PyloMotion.fast; easing.type: Easing.OutCubic } }
            }
            Column {
                x: StarRatingLook.labelLeft(slider.dragged, slider.width)
                y: 56
                width: 90
                Behavior on x { NumberAnimation { duration: PyloMotion.fast; easing.type: Easing.OutCubic } }
                Text {
                    objectName: "starSliderLabel"
                    width: 90
                    horizontalAlignment: Text.AlignHCenter
                    text: StarRatingLook.halfStarLabel(slider.dragged)
                    textFormat: Text.PlainText
                    font.family: root.paint.headingFamily
                    font.pixelSize: 17 * PyloKit.textScale
                    font.weight: Font.Bold
                    color: slider.dragged > 0 ? PyloContext.accentText : root.paint.secondary
                }
                Text {
                    width: 90
                    horizontalAlignment: Text.AlignHCenter
                    text: (KitTexts.revision, StarRatingLook.unitWord(slider.dragged))
                    textFormat: Text.PlainText
                    font.pixelSize: 11 * PyloKit.textScale
                    font.letterSpacing: 0.6
                    color: root.paint.tertiary
                }
            }
            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: (mouse) => {
                    slider.moveTo(mouse.x)
                    slider.commit()
                }
                onPositionChanged: (mouse) => slider.moveTo(mouse.x)
                onReleased: slider.commit()
            }
        }
        RowLayout {
            width: slider.width
            spacing: 6
            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, StarRatingLook.hint(root.value))
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.tertiary
            }
            Pill {
                objectName: "starSliderClear"
                visible: root.rated
                label: (KitTexts.revision, KitTexts.text("pcClear"))
                onTapped: {
                    root.cleared()
                    root.sliding = false
                }
            }
            Pill {
                objectName: "starSliderDone"
                primary: true
                label: (KitTexts.revision, KitTexts.text("tfDone"))
                onTapped: {
                    slider.commit()
                    root.sliding = false
                }
            }
        }
    }
}
