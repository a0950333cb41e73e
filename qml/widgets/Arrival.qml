import QtQuick
import Pylo.Ui

// The placeholder while `loading`, else the content. Parts of the content wrapped in
// `RiseIn { arrived: <this>.arrived; index: n }` fade and rise in when the content replaces
// a placeholder, one after another; content ready at once shows without motion.
ArrivalState {
    id: root

    property Component placeholder
    property Component content

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Loader {
        id: shown
        width: root.width
        sourceComponent: root.loading ? root.placeholder : root.content
    }
}
