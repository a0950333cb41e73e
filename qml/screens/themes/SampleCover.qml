import QtQuick
import Pylo.Ui

// A sample song's cover: its fallback gradient at the theme's thumbnail radius.
Rectangle {
    property var song
    property real size: 40

    width: size
    height: size
    radius: PyloRadius.thumb
    gradient: Gradient {
        GradientStop { position: 0; color: song ? song.start : "#555555" }
        GradientStop { position: 1; color: song ? song.end : "#333333" }
    }
    Accessible.ignored: true
}
