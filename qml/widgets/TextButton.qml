import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo.Ui

// The frame of the accent and ghost buttons: a rounded fill around one centred label.
Pressable {
    id: root

    property string label
    property bool expand: false
    property bool wide: false
    property color fillColor
    property color inkColor
    property int weight: Font.DemiBold
    property real padLeft: 24
    property real padRight: 24
    property real padTop: 12
    property real padBottom: 12
    property real textSize: 14

    readonly property bool stretched: expand || wide
    // On desktop a stretched button grows to at most 360 px; a wide one is centred there.
    property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : false
    readonly property var paint: PyloThemeScope.colours

    pressedScale: 0.97
    radius: PyloRadius.control
    semanticLabel: label
    implicitWidth: text.implicitWidth + PyloKit.stretchedSide(padLeft, stretched) + PyloKit.stretchedSide(padRight, stretched)
    implicitHeight: text.implicitHeight + padTop + padBottom
    Layout.fillWidth: stretched
    Layout.maximumWidth: stretched && desktop ? 360 : Number.POSITIVE_INFINITY
    Layout.alignment: wide && desktop ? Qt.AlignHCenter : 0

    Rectangle {
        width: root.width
        height: root.height
        radius: PyloRadius.control
        color: root.fillColor
        Text {
            id: text
            anchors.fill: parent
            anchors.leftMargin: PyloKit.stretchedSide(root.padLeft, root.stretched)
            anchors.rightMargin: PyloKit.stretchedSide(root.padRight, root.stretched)
            anchors.topMargin: root.padTop
            anchors.bottomMargin: root.padBottom
            text: root.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: root.inkColor
            font.pixelSize: root.textSize * PyloKit.textScale
            font.weight: root.weight
        }
    }
}
