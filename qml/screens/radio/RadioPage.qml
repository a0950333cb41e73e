import QtQuick
import QtQuick.Window
import Pylo
import Pylo.Ui

// A page of the shell: the station playing with the song it says is on air, a station search,
// the favourites and the directory's list. A row plays its station; its star keeps it.
Rectangle {
    id: root
    objectName: "radioScreen"

    property QtObject nav
    property QtObject entry

    readonly property RadioScreenState radio: view.radio
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale

    color: PageBackdrop.shown ? "transparent" : paint.bg

    RadioPageView { id: view }

    PyloHeader {
        id: header
        objectName: "radioHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "radioBack"
            visible: root.nav !== null && root.nav.canPop
            onTapped: root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("commonRadioAlt"))
            elide: Text.ElideRight
        }
    }

    Column {
        id: onAir
        objectName: "radioOnAir"
        anchors { top: header.bottom; left: parent.left; right: parent.right; leftMargin: 24; rightMargin: 24 }
        visible: root.radio !== null && root.radio.streamTitle !== ""
        height: visible ? implicitHeight : 0
        spacing: 2
        Text {
            text: (KitTexts.revision, KitTexts.text("raLive")) + " \u00B7 " + (root.radio ? root.radio.nowPlaying : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            width: parent.width
            color: root.paint.secondary
            font.pixelSize: 12 * root.textScale
        }
        Text {
            objectName: "radioStreamTitle"
            text: root.radio ? root.radio.streamTitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            width: parent.width
            color: root.paint.text
            font.pixelSize: 16 * root.textScale
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    AddressBox {
        id: box
        objectName: "radioSearch"
        anchors.top: onAir.bottom
        anchors.topMargin: 12
        x: 24
        width: root.width - 48
        hint: (KitTexts.revision, KitTexts.text("raSearchStations"))
        actionLabel: (KitTexts.revision, KitTexts.text("screenSearch"))
        onEdited: (text) => { if (root.radio) root.radio.query = text }
        onSubmitted: if (root.radio) root.radio.search()
    }

    AddressBox {
        id: stream
        objectName: "radioAddStream"
        anchors.top: box.bottom
        anchors.topMargin: 8
        x: 24
        width: root.width - 48
        hint: (KitTexts.revision, KitTexts.text("raPasteStream"))
        actionLabel: (KitTexts.revision, KitTexts.text("commonAddStation"))
        onSubmitted: if (root.radio && root.radio.addStream(stream.text)) stream.clear()
    }

    Text {
        id: problem
        objectName: "radioMessage"
        anchors { top: stream.bottom; topMargin: 8; left: stream.left; right: stream.right }
        readonly property string shown: root.radio === null ? ""
            : root.radio.badStream ? (KitTexts.revision, KitTexts.text("raBadStreamUrl")) : root.radio.error
        visible: shown !== ""
        height: visible ? implicitHeight : 0
        text: shown
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.paint.dangerText
        font.pixelSize: 13 * root.textScale
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    Flickable {
        id: scroller
        objectName: "radioList"
        anchors { left: parent.left; right: parent.right; top: problem.bottom; topMargin: 8; bottom: parent.bottom }
        clip: true
        contentHeight: column.height + 32
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroller.width

            SectionLabel {
                x: 24
                width: parent.width - 48
                visible: root.radio !== null && root.radio.favourites.count > 0
                topPadding: 8
                bottomPadding: 8
                text: (KitTexts.revision, KitTexts.text("raFavourites"))
            }
            Repeater {
                model: root.radio ? root.radio.favourites : null
                delegate: StationRow {
                    width: column.width
                    onTapped: root.radio.play(index, true)
                    onStarred: root.radio.toggleFavourite(index, true)
                }
            }
            SectionLabel {
                x: 24
                width: parent.width - 48
                topPadding: 16
                bottomPadding: 8
                text: (KitTexts.revision, KitTexts.text("raPopular"))
            }
            Repeater {
                model: root.radio ? root.radio.stations : null
                delegate: StationRow {
                    width: column.width
                    onTapped: root.radio.play(index, false)
                    onStarred: root.radio.toggleFavourite(index, false)
                }
            }
        }
    }
}
