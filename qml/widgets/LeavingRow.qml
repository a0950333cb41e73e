import QtQuick
import QtQuick.Window
import Pylo.Ui

// A row that folds shut, fading as its height shrinks, before the action that takes it out of
// its list runs. The action returns false when it kept the row: the row opens again.
// Code deeper in the row reaches the nearest one with `LeavingFold.around(item)`; a row that
// has a `leave` of its own calls `foldThen`.
LeavingFold {
    id: root
    objectName: "leavingRow"

    default property alias content: body.data
    property real rowHeight: body.childrenRect.height
    property var pending: null

    function leave(action) { foldThen(action) }
    function foldThen(action) {
        const onScreen = root.visible && !!root.Window.window
        const how = root.start(onScreen, PyloMotion.reduced)
        if (how === LeavingFold.Ignore) return
        if (how === LeavingFold.Now) {
            action()
            return
        }
        pending = action
        fold.from = root.open
        fold.start()
    }

    implicitWidth: body.childrenRect.width
    implicitHeight: rowHeight * open
    opacity: open
    clip: folding

    Item {
        id: body
        width: root.width
        height: root.rowHeight
    }

    NumberAnimation {
        id: fold
        target: root
        property: "open"
        to: 0
        duration: 260
        easing.type: Easing.InOutCubic
        onFinished: {
            const action = root.pending
            root.pending = null
            if (action && action() === false) root.reopen()
        }
    }

    // Gone before the fold ended: the action still runs.
    Component.onDestruction: {
        if (!root.pending) return
        const action = root.pending
        root.pending = null
        Qt.callLater(action)
    }
}
