import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A page of the shell: `entry.playlistId` names the playlist whose unsure rows wait here. Each
// card puts the imported row beside the library song proposed for it.
Rectangle {
    id: root
    objectName: "importReviewScreen"

    property QtObject nav
    property QtObject entry

    readonly property ImportReviewState review: view.review
    readonly property var paint: PyloThemeScope.colours
    readonly property var cards: review ? review.cards : []

    color: PageBackdrop.shown ? "transparent" : paint.bg

    ImportReviewView { id: view }
    Binding {
        target: root.review
        when: root.review !== null
        property: "playlistId"
        value: root.entry && root.entry.playlistId !== undefined ? root.entry.playlistId : 0
    }

    PyloHeader {
        id: header
        objectName: "importReviewHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "importReviewBack"
            onTapped: if (root.nav && root.nav.canPop) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("impReviewTitle"))
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.Wrap
        }
    }

    EmptyState {
        objectName: "importReviewEmpty"
        visible: root.review !== null && root.review.empty
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        icon: "\u2713"
        title: (KitTexts.revision, KitTexts.text("impNothingToCheck"))
        actionLabel: (KitTexts.revision, KitTexts.text("commonDone"))
        action: function() { if (root.nav && root.nav.canPop) root.nav.pop() }
    }

    Flickable {
        id: scroller
        objectName: "importReviewList"
        visible: root.review !== null && !root.review.empty
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 16 + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 24
            y: 16
            width: scroller.width - 48
            spacing: 16

            Text {
                Layout.fillWidth: true
                text: (KitTexts.revision, KitTexts.text("impReviewNote"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.paint.secondary
                font.pixelSize: 14
            }
            AccentButton {
                objectName: "importReviewUseAll"
                label: (KitTexts.revision, KitTexts.text("impUseAll"))
                Accessible.name: label
                onTapped: root.review.useAll()
            }

            Repeater {
                model: root.cards
                delegate: ReviewCard {
                    required property var modelData
                    Layout.fillWidth: true
                    card: modelData
                    review: root.review
                }
            }
        }
    }

    component Side: ColumnLayout {
        property string label
        property string title
        property string subtitle
        property string note
        spacing: 2
        Text {
            Layout.fillWidth: true
            text: parent.label
            textFormat: Text.PlainText
            color: root.paint.tertiary
            font: PyloType.eyebrow
        }
        Text {
            Layout.fillWidth: true
            text: parent.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: root.paint.text
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Text {
            Layout.fillWidth: true
            visible: text.length > 0
            text: parent.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.paint.secondary
            font.pixelSize: 13
        }
        Text {
            Layout.fillWidth: true
            visible: text.length > 0
            text: parent.note
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: PyloContext.accentText
            font.pixelSize: 13
        }
    }

    component ReviewCard: Rectangle {
        id: cardItem
        property var card
        property ImportReviewState review
        readonly property bool sideBySide: review ? review.sideBySide(width) : false

        objectName: "reviewCard"
        implicitHeight: cardColumn.implicitHeight + 32
        radius: PyloRadius.card
        color: "transparent"
        border.width: 1
        border.color: root.paint.hairline
        Accessible.role: Accessible.Grouping
        Accessible.name: card.leftTitle

        ColumnLayout {
            id: cardColumn
            x: 16
            y: 16
            width: cardItem.width - 32
            spacing: 12

            GridLayout {
                Layout.fillWidth: true
                columns: cardItem.sideBySide ? 2 : 1
                columnSpacing: 16
                rowSpacing: 12
                Side {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: cardItem.sideBySide ? (cardColumn.width - 16) / 2 : cardColumn.width
                    label: cardItem.card.leftLabel
                    title: cardItem.card.leftTitle
                    subtitle: cardItem.card.leftSubtitle
                }
                Side {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: cardItem.sideBySide ? (cardColumn.width - 16) / 2 : cardColumn.width
                    label: cardItem.card.rightLabel
                    title: cardItem.card.rightTitle
                    subtitle: cardItem.card.rightSubtitle
                    note: cardItem.card.note
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                AccentButton {
                    objectName: "reviewUseThis"
                    label: (KitTexts.revision, KitTexts.text("impUseThis"))
                    Accessible.name: label
                    onTapped: cardItem.review.useThis(cardItem.card.placeholderId)
                }
                GhostButton {
                    objectName: "reviewOther"
                    label: (KitTexts.revision, KitTexts.text("impOther"))
                    Accessible.name: label
                    onTapped: cardItem.review.chooseOther(cardItem.card.placeholderId)
                }
                GhostButton {
                    objectName: "reviewLeaveMissing"
                    label: (KitTexts.revision, KitTexts.text("impLeaveMissing"))
                    Accessible.name: label
                    onTapped: cardItem.review.leaveMissing(cardItem.card.placeholderId)
                }
            }
        }
    }
}
