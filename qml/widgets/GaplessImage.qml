import QtQuick

// A picture that keeps the one on screen while the next one loads; one that fails to
// decode shows nothing. `ready` tells whether a picture is on screen.
Item {
    id: root

    property url source
    property int fillMode: Image.PreserveAspectCrop
    readonly property bool ready: next.status === Image.Ready || held.shown
    readonly property int status: next.status
    // The pixel size of the picture on screen.
    readonly property real pictureWidth: held.shown ? held.implicitWidth : next.implicitWidth
    readonly property real pictureHeight: held.shown ? held.implicitHeight : next.implicitHeight

    Accessible.ignored: true

    Image {
        id: held
        readonly property bool shown: next.status === Image.Loading && status === Image.Ready
        anchors.fill: parent
        visible: shown
        fillMode: root.fillMode
        asynchronous: true
    }
    Image {
        id: next
        anchors.fill: parent
        visible: status === Image.Ready
        source: root.source
        fillMode: root.fillMode
        asynchronous: true
        // The picture that arrived is the one to hold while the next loads.
        onStatusChanged: if (status === Image.Ready) held.source = source
    }
}
