import QtQuick
import Pylo.Ui

// A person's round avatar: their picture, or the initial of their name on a filled circle.
Rectangle {
    id: root

    property string url
    property string initial: "?"
    property real size: 44
    readonly property var paint: PyloThemeScope.colours

    width: size
    height: size
    radius: size / 2
    color: paint.fill14
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        width: root.size * 0.64
        height: width
        visible: !art.shown
        text: root.initial
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        font.family: root.paint.headingFamily
        font.pixelSize: root.size * 0.4
        font.weight: Font.Bold
        color: root.paint.text
    }

    RemoteArt {
        id: art
        anchors.fill: parent
        size: root.size
        radius: root.size / 2
        url: root.url
        visible: root.url.length > 0
    }
}
