import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// "What's new": this version's notes from the built-in changelog (or the site's notes of this
// version), with the whole changelog one press away.
SheetShell {
    id: root
    objectName: "changelogSheet"

    readonly property WhatsNewSheetState notes: view.sheet
    readonly property var paint: PyloThemeScope.colours

    heightFactor: 0.5
    scrollable: false

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        WhatsNewSheetView { id: view }

        Text {
            Layout.fillWidth: true
            text: root.notes ? root.notes.title : ""
            textFormat: Text.PlainText
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        BusyIndicator {
            objectName: "changelogLoading"
            Layout.topMargin: 12
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: !root.notes || root.notes.loading
            running: visible
            Accessible.name: root.notes ? root.notes.title : ""
        }
        Text {
            objectName: "changelogUnavailable"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 16
            visible: root.notes !== null && !root.notes.loading && root.notes.empty
            text: root.notes ? root.notes.unavailableText : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: root.paint.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Flickable {
            id: scroller
            objectName: "changelogList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(list.implicitHeight, root.windowHeight * 0.5 - 80)
            Layout.fillHeight: root.notes !== null && root.notes.showingAll
            visible: root.notes !== null && !root.notes.loading && !root.notes.empty
            clip: true
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: list
                width: scroller.width
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: text !== ""
                    text: root.notes ? root.notes.englishNote : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: root.paint.secondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                ChangelogBlocks {
                    Layout.fillWidth: true
                    rows: root.notes ? root.notes.rows : []
                }
                TextButton {
                    objectName: "changelogEarlier"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 8
                    visible: root.notes !== null && root.notes.offersEarlier
                    label: root.notes ? root.notes.earlierLabel : ""
                    fillColor: "transparent"
                    inkColor: PyloContext.accentText
                    weight: Font.DemiBold
                    onTapped: root.notes.showAll()
                }
            }
            ScrollCue { flickable: scroller }
        }
    }
}
