import QtQuick
import Pylo
import Pylo.Ui

// The search box of the settings: every keystroke is the query at once; the clear button
// shows while there is any text.
Rectangle {
    id: root

    property SettingsScreenState settings
    readonly property var paint: PyloThemeScope.colours
    // The width that shows the whole hint: the glass, the hint and the clear slot.
    readonly property real naturalWidth: 14 + glass.width + 10 + hint.implicitWidth + 16

    implicitHeight: Math.max(44, field.implicitHeight)
    radius: PyloRadius.card
    color: paint.highContrast ? paint.fill14 : paint.fill8

    BundledSvgView {
        id: glass
        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        width: 15
        height: 15
        asset: "glyphs/search.svg"
        tint: root.paint.secondary
        Accessible.ignored: true
    }
    TextInput {
        id: field
        objectName: "settingsSearchField"
        anchors { left: glass.right; leftMargin: 10; right: clearSlot.left; verticalCenter: parent.verticalCenter }
        topPadding: 12
        bottomPadding: 12
        clip: true
        text: root.settings ? root.settings.query : ""
        font.pixelSize: 15 * PyloKit.textScale
        color: root.paint.text
        selectByMouse: true
        horizontalAlignment: TextInput.AlignLeft
        inputMethodHints: Qt.ImhNoPredictiveText
        Accessible.role: Accessible.EditableText
        Accessible.name: hint.text
        onTextEdited: if (root.settings) root.settings.query = text

        Text {
            id: hint
            objectName: "settingsSearchHint"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: field.text === ""
            text: (KitTexts.revision, KitTexts.text("setSearchHint"))
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font: field.font
            color: root.paint.tertiary
            Accessible.ignored: true
        }
    }
    Item {
        id: clearSlot
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: field.text !== "" ? 44 : 16
        height: 44
        CircleIconButton {
            objectName: "settingsSearchClear"
            visible: field.text !== ""
            anchors.centerIn: parent
            icon: "glyphs/close.svg"
            label: (KitTexts.revision, KitTexts.text("seClear"))
            tooltip: label
            circleFill: "transparent"
            iconSize: 16
            onTapped: {
                root.settings.query = ""
                field.forceActiveFocus()
            }
        }
    }
}
