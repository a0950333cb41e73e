import QtQuick
import Pylo
import Pylo.Ui

// The recent searches under an empty field, newest first; without any, the search hint.
Column {
    id: root
    objectName: "searchRecents"

    property SearchScreenState search
    readonly property var paint: PyloThemeScope.colours
    readonly property var recents: search ? search.recentSearches : []

    Text {
        objectName: "searchHintText"
        visible: root.recents.length === 0
        x: 40
        width: root.width - 80
        topPadding: 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: (KitTexts.revision, KitTexts.text("searchHint"))
        font.pixelSize: 14 * PyloKit.textScale
        color: root.paint.secondary
    }

    Item {
        visible: root.recents.length > 0
        width: root.width
        height: visible ? Math.max(44, recentLabel.implicitHeight) : 0
        SectionLabel {
            id: recentLabel
            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            text: (KitTexts.revision, KitTexts.text("searchRecent"))
        }
        ToolbarLink {
            id: clearRecent
            objectName: "searchClearRecent"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            semanticLabel: (KitTexts.revision, KitTexts.text("searchClearRecent"))
            onTapped: root.search.clearRecent()
            Text {
                text: clearRecent.semanticLabel
                font.pixelSize: 13 * PyloKit.textScale
                color: PyloContext.accentText
                Accessible.ignored: true
            }
        }
    }

    Repeater {
        model: root.recents
        delegate: Pressable {
            id: recent
            required property string modelData
            required property int index
            objectName: "searchRecent" + index
            width: root.width
            implicitHeight: 48
            pressedScale: 0.985
            semanticLabel: modelData
            semanticButton: true
            onTapped: root.search.pickRecent(modelData)

            BundledSvgView {
                id: history
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                width: 18
                height: 18
                asset: "glyphs/restore.svg"
                tint: root.paint.tertiary
            }
            Text {
                anchors { left: history.right; leftMargin: 14; right: arrow.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: recent.modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 15 * PyloKit.textScale
                color: root.paint.text
                Accessible.ignored: true
            }
            BundledSvgView {
                id: arrow
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: 16
                height: 16
                asset: "glyphs/back.svg"
                // The back arrow turned to point up and towards the line's start.
                rotation: LayoutMirroring.enabled ? -135 : 45
                tint: root.paint.tertiary
            }
        }
    }
}
