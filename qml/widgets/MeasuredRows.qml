import QtQuick
import Pylo.Ui

// A long list whose rows have measured heights: every row's extent is known before it is
// built, so scrolling far and jumping to any offset do not build the rows in between. Rows
// are made from `delegate`, which is given `index` (and `key` when it declares one).
Flickable {
    id: root

    property alias delegate: rows.delegate
    property alias keys: rows.keys
    property alias kinds: rows.kinds
    property alias layoutKey: rows.layoutKey
    property alias textScale: rows.textScale
    property alias pageKey: rows.pageKey
    property real bottomInset: 0
    readonly property alias view: rows

    contentWidth: width
    contentHeight: rows.implicitHeight + bottomInset
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Accessible.role: Accessible.List

    MeasuredRowsView {
        id: rows
        width: root.width
        height: implicitHeight
        flickable: root
    }
}
