import QtQuick
import Pylo
import Pylo.Ui

// A one-line field for an address or a search, with its action button beside it.
Rectangle {
    id: root

    property string hint
    property string actionLabel
    property bool busy: false
    readonly property string text: field.text
    readonly property var paint: PyloThemeScope.colours
    readonly property real textScale: PyloKit.textScale

    // A clear button follows the field while it holds text.
    property bool clearable: false

    signal edited(string text)
    signal submitted()
    signal cleared()

    function clear() { field.clear() }
    function setText(value) {
        if (field.text === value) return
        field.text = value
        field.cursorPosition = value.length
    }

    height: Math.max(44, field.implicitHeight)
    radius: PyloRadius.control
    color: paint.fill8

    TextInput {
        id: field
        objectName: root.objectName + "Field"
        anchors { left: parent.left; leftMargin: 16; right: clearButton.visible ? clearButton.left : action.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        topPadding: 12
        bottomPadding: 12
        clip: true
        font.pixelSize: 14 * root.textScale
        color: root.paint.text
        selectByMouse: true
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
        Accessible.role: Accessible.EditableText
        Accessible.name: root.hint
        onTextEdited: root.edited(text)
        onAccepted: root.submitted()

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: field.text === ""
            text: root.hint
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: field.font
            color: root.paint.placeholder
            Accessible.ignored: true
        }
    }
    CircleIconButton {
        id: clearButton
        objectName: root.objectName + "Clear"
        anchors { right: action.left; verticalCenter: parent.verticalCenter }
        visible: root.clearable && field.text !== ""
        icon: "glyphs/close.svg"
        size: 36
        tapSize: 36
        label: (KitTexts.revision, KitTexts.text("pcClear"))
        onTapped: {
            field.clear()
            root.cleared()
        }
    }
    GhostButton {
        id: action
        objectName: root.objectName + "Action"
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        enabled: field.text.trim() !== "" && !root.busy
        label: root.actionLabel
        onTapped: root.submitted()
    }
}
