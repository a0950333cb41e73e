import QtQuick
import Pylo
import Pylo.Ui

// One row of a song's sheets, from its C++ row ({label, icon, danger, accent, chevron}):
// a button named by its label.
SheetOption {
    id: root

    required property var row

    objectName: "songSheetRow:" + row.action
    label: row.label
    destructive: row.danger
    selected: row.accent
    Accessible.role: Accessible.Button
    Accessible.name: row.label
    leading: Component {
        Item {
            implicitWidth: 34
            implicitHeight: 20
            BundledSvgView {
                width: 20
                height: 20
                asset: root.row.icon
                tint: root.row.danger ? PyloThemeScope.colours.dangerText
                                      : (root.row.accent ? PyloContext.accentGlyph : PyloThemeScope.colours.ops.dim(0.7))
            }
        }
    }
    trailing: row.chevron ? chevron : null

    Component {
        id: chevron
        SheetChevron {}
    }
}
