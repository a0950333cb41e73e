import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A playlist's "More like this": catalogue songs its artists lead to, each a preview to hear,
// add to the playlist or turn down. Only an 8 px gap without suggestions.
Column {
    id: root
    objectName: "suggestionList"

    property real playlistId: 0
    readonly property SuggestionListState list: view.list
    readonly property var paint: PyloThemeScope.colours
    readonly property bool any: list !== null && list.rows.length > 0

    SuggestionListView {
        id: view
        playlistId: root.playlistId
    }

    Item { width: 1; height: 8; visible: !root.any }

    SectionLabel {
        x: 24
        width: root.width - 48
        topPadding: 16
        visible: root.any
        text: (KitTexts.revision, KitTexts.text("commonMoreLikeThis"))
    }
    Text {
        x: 24
        width: root.width - 48
        topPadding: 4
        bottomPadding: 8
        visible: root.any
        text: (KitTexts.revision, KitTexts.text("plPreviewNote"))
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12 * PyloKit.textScale
        color: root.paint.tertiary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Repeater {
        model: root.list ? root.list.rows : []
        delegate: Pressable {
            id: row
            required property var modelData
            required property int index
            objectName: "suggestion" + index
            width: root.width
            height: Math.max(60, texts.implicitHeight + 16)
            semanticLabel: modelData.title
            Accessible.description: modelData.subtitle
            onTapped: root.list.play(index)

            Rectangle {
                anchors.fill: parent
                visible: row.modelData.current
                color: root.paint.fill4
            }
            RowLayout {
                x: 24
                width: row.width - 40
                height: row.height
                spacing: 0
                RemoteArt {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    size: 44
                    radius: PyloRadius.thumb
                    url: row.modelData.coverUrl
                }
                Column {
                    id: texts
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 8
                    spacing: 2
                    Text {
                        width: parent.width
                        text: row.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: root.paint.headingFamily
                        font.pixelSize: 15 * PyloKit.textScale
                        font.weight: Font.Medium
                        color: row.modelData.current ? PyloContext.accentText : root.paint.text
                        Accessible.ignored: true
                    }
                    Text {
                        width: parent.width
                        text: row.modelData.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12 * PyloKit.textScale
                        color: root.paint.tertiary
                        Accessible.ignored: true
                    }
                }
                GhostButton {
                    objectName: "suggestionAdd" + row.index
                    label: (KitTexts.revision, KitTexts.text("commonAdd"))
                    padLeft: 14
                    padRight: 14
                    padTop: 6
                    padBottom: 6
                    textSize: 13
                    onTapped: root.list.add(row.index)
                }
                CircleIconButton {
                    objectName: "suggestionDismiss" + row.index
                    icon: "glyphs/close.svg"
                    iconSize: 16
                    circleFill: "transparent"
                    label: (KitTexts.revision, KitTexts.text("gmTipClose"))
                    onTapped: root.list.dismiss(row.index)
                }
            }
        }
    }
}
