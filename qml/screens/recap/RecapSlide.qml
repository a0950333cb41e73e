import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Pylo
import Pylo.Ui

// One slide of the recap: a column of centred items, as the slide's map says (see
// RecapScreenState::slides). The summary slide holds the shared card and its two buttons.
ColumnLayout {
    id: root

    property var slide: ({})
    property var summary: ({})
    property string shareLabel
    property bool exporting: false
    readonly property string kind: slide.kind || ""
    readonly property var paint: PyloThemeScope.colours
    readonly property color accent: PyloContext.accent
    readonly property alias card: summaryCard

    signal replay()
    signal share()

    spacing: 0

    component SlideLabel: Text {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width - 64
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 1
        color: root.paint.secondary
    }
    component BigNumber: Text {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width - 64
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: root.paint.headingFamily
        font.pixelSize: 40
        font.weight: Font.Bold
        font.letterSpacing: -1
        color: PyloContext.accentText
    }
    component Headline: Text {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width - 64
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: root.paint.headingFamily
        font.pixelSize: 26
        font.weight: Font.Bold
        color: root.paint.text
    }
    component SlideIcon: BundledSvgView {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        tint: PyloContext.accentGlyph
        Accessible.ignored: true
    }

    // Slide 0: the mark and the greeting.
    PyloMark {
        visible: root.kind === "intro"
        Layout.alignment: Qt.AlignHCenter
        size: 84
        living: true
        color: root.accent
    }
    Headline {
        visible: root.kind === "intro"
        Layout.topMargin: 26
        text: root.slide.title || ""
        font.pixelSize: 32
        lineHeight: 1.2
    }

    // Icons of the day-part and streak slides.
    SlideIcon {
        visible: root.kind === "dayPart"
        asset: visible ? "glyphs/twilight.svg" : ""
    }
    SlideIcon {
        visible: root.kind === "streak"
        asset: visible ? "glyphs/flame.svg" : ""
        Layout.bottomMargin: 10
    }

    SlideLabel {
        objectName: "recapSlideLabel"
        visible: text !== ""
        text: root.slide.label || ""
        Layout.bottomMargin: root.kind === "artist" || root.kind === "top" ? 16
                            : root.kind === "source" ? 18 : root.kind === "streak" ? 6 : 10
    }

    // Slide 2: the artist's initial in an accent disc.
    Rectangle {
        visible: root.kind === "artist"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 120
        Layout.preferredHeight: 120
        radius: 60
        color: "transparent"
        LinearGradient {
            anchors.fill: parent
            source: disc
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: Gradient {
                GradientStop { position: 0; color: root.accent }
                GradientStop { position: 1; color: root.paint.ops.accentDeep(root.accent, 0.4) }
            }
        }
        Rectangle { id: disc; anchors.fill: parent; radius: 60; visible: false }
        Text {
            anchors.centerIn: parent
            text: root.slide.initial || ""
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 40
            font.weight: Font.Bold
            color: root.paint.ops.inkOn(root.accent)
            Accessible.ignored: true
        }
    }

    // Slide 8: the product mark for the own songs, else the source's badge.
    PyloMark {
        visible: root.kind === "source" && root.slide.ownSource === true
        Layout.alignment: Qt.AlignHCenter
        size: 84
        color: root.accent
    }
    SourceBadge {
        visible: root.kind === "source" && root.slide.ownSource !== true
        Layout.alignment: Qt.AlignHCenter
        key: visible ? (root.slide.source || "") : ""
        size: 84
        brandColours: true
    }

    BigNumber {
        objectName: "recapSlideBig"
        visible: text !== ""
        text: root.slide.big || ""
    }

    Headline {
        objectName: "recapSlideTitle"
        visible: root.kind === "artist" || root.kind === "dayPart" || root.kind === "source"
        Layout.topMargin: root.kind === "dayPart" || root.kind === "artist" || root.kind === "source" ? 18 : 0
        text: visible ? (root.slide.title || "") : ""
        lineHeight: root.kind === "dayPart" ? 1.25 : 1
    }
    // Slide 3: the song of the scope.
    Text {
        visible: root.kind === "song"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width - 64
        horizontalAlignment: Text.AlignHCenter
        text: visible ? (root.slide.title || "") : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: root.paint.headingFamily
        font.pixelSize: 32
        font.weight: Font.Bold
        lineHeight: 1.2
        color: PyloContext.accentText
    }

    // Slide 4: the five songs.
    Repeater {
        model: root.kind === "top" ? (root.slide.rows || []) : []
        RowLayout {
            required property var modelData
            required property int index
            Layout.fillWidth: true
            Layout.leftMargin: 32
            Layout.rightMargin: 32
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            spacing: 14
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.rank + " " + modelData.title
            Text {
                text: modelData.rank
                font.family: root.paint.headingFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                color: index === 0 ? PyloContext.accentText : root.paint.tertiary
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                text: modelData.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: root.paint.headingFamily
                font.pixelSize: 15
                font.weight: index === 0 ? Font.Bold : Font.Medium
                color: index === 0 ? root.paint.text : root.paint.secondary
                Accessible.ignored: true
            }
        }
    }

    Text {
        objectName: "recapSlideBody"
        visible: text !== ""
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        Layout.maximumWidth: root.width - 64
        horizontalAlignment: Text.AlignHCenter
        text: root.slide.body || ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 14
        lineHeight: 1.5
        color: root.paint.secondary
    }

    // Slide 10: the summary card and what to do with it.
    RecapSummaryCard {
        id: summaryCard
        visible: root.kind === "summary"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: implicitHeight
        summary: root.summary
    }
    ButtonPair {
        objectName: "recapSummaryActions"
        visible: root.kind === "summary"
        centred: true
        Layout.fillWidth: true
        Layout.topMargin: 20
        Layout.leftMargin: 32
        Layout.rightMargin: 32
        Layout.preferredHeight: implicitHeight
        labels: [replayButton.label, shareButton.label]
        GhostButton {
            id: replayButton
            objectName: "recapReplay"
            expand: true
            label: (KitTexts.revision, KitTexts.text("rcReplay"))
            onTapped: root.replay()
        }
        AccentButton {
            id: shareButton
            objectName: "recapShare"
            expand: true
            label: root.shareLabel
            onTapped: root.share()
        }
    }
}
