import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A page of the shell: the games hub. Name that tune's card, then the card of every other
// game the build has (`GamesView.cards`); a round opens over the hub and closes back to it.
// A card opens its own round page by setting `pageOpen` and giving the page as `page`.
Rectangle {
    id: root
    objectName: "gamesScreen"

    property QtObject nav
    property QtObject entry

    readonly property TuneHubState hub: view.tune
    // The card whose page is open, if any.
    property Item openCard: null
    readonly property var paint: PyloThemeScope.colours

    color: PageBackdrop.shown ? "transparent" : paint.bg
    Accessible.role: Accessible.Pane
    Accessible.name: (KitTexts.revision, KitTexts.text("gmGames"))

    GamesView { id: view }
    GameScoreShare { id: scoreShare }

    Item {
        id: hubPage
        anchors.fill: parent
        visible: !roundLoader.active && !cardPage.active

        PyloHeader {
            id: header
            width: parent.width
            back: PyloBackButton {
                objectName: "gamesBack"
                onTapped: if (root.nav) root.nav.pop()
            }
            title: ScreenTitle {
                text: (KitTexts.revision, KitTexts.text("gmGames"))
            }
        }

        Flickable {
            id: scroller
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
            contentHeight: column.implicitHeight + 16 + 96
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column
                x: 24
                y: 16
                width: scroller.width - 48
                spacing: 16

                TuneCard {
                    Layout.fillWidth: true
                    hub: root.hub
                    onShare: (facts) => scoreShare.open(facts)
                }
                Repeater {
                    model: view.cards
                    delegate: Loader {
                        id: card
                        required property string modelData
                        readonly property bool pageOpen: item !== null && item.pageOpen === true
                        Layout.fillWidth: true
                        source: "qrc:/qt/qml/Pylo/" + modelData
                        onPageOpenChanged: {
                            if (pageOpen) root.openCard = card.item
                            else if (root.openCard === card.item) root.openCard = null
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: cardPage
        objectName: "gameCardPage"
        anchors.fill: parent
        active: root.openCard !== null && root.openCard.page !== null
        sourceComponent: root.openCard ? root.openCard.page : null
    }

    Loader {
        id: roundLoader
        objectName: "tuneRoundLoader"
        anchors.fill: parent
        active: root.hub !== null && root.hub.round !== null
        sourceComponent: TuneRoundPage {
            round: root.hub ? root.hub.round : null
            onShare: (facts) => scoreShare.open(facts)
        }
    }
}
