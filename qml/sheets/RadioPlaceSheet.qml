import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A country or a language from the directory's lists, with a search over their names; closes
// with the chosen place's code.
SheetShell {
    id: root
    objectName: "radioPlaceSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property RadioFilterState filter: props.filter || null
    readonly property string kind: props.kind || "country"
    readonly property string title: props.title || ""
    readonly property var paint: PyloThemeScope.colours
    property string search: ""
    readonly property var shown: filter ? (filter.placesLoading, filter.places(kind, search)) : []

    heightFactor: 0.9

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AddressBox {
            objectName: "radioPlaceSearch"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            hint: root.filter ? (KitTexts.revision, root.filter.searchIn(root.title)) : ""
            onEdited: (text) => root.search = text
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            visible: root.filter !== null && root.filter.placesLoading && root.shown.length === 0 && root.search === ""
            running: visible
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            visible: root.filter !== null && !root.filter.placesLoading && root.shown.length === 0 && root.search === ""
            Text {
                Layout.fillWidth: true
                text: root.filter ? root.filter.placesError : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.paint.dangerText
                font.pixelSize: 13
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            GhostButton {
                label: (KitTexts.revision, KitTexts.text("commonTryAgain"))
                onTapped: root.filter.loadPlaces()
            }
        }
        ListView {
            objectName: "radioPlaces"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.preferredHeight: Math.min(contentHeight, Math.max(160, root.windowHeight * 0.9 - 200))
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.shown
            delegate: Pressable {
                required property var modelData
                width: ListView.view.width
                height: 44
                semanticLabel: modelData.name
                onTapped: SheetStack.close(root.sheetId, modelData.code)
                Text {
                    anchors { left: parent.left; leftMargin: 24; right: count.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    text: modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: modelData.current ? Font.Bold : Font.Normal
                    color: modelData.current ? PyloContext.accentText : root.paint.text
                    Accessible.ignored: true
                }
                Text {
                    id: count
                    anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                    text: modelData.count
                    font.pixelSize: 12
                    color: root.paint.tertiary
                    Accessible.ignored: true
                }
            }
        }
    }
}
