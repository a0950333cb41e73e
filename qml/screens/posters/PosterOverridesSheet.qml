import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The poster's text and colour overrides; Apply writes them, closing otherwise changes nothing.
SheetShell {
    id: root
    objectName: "posterOverridesSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property PosterScreenState poster: props.poster || null
    readonly property var paint: PyloThemeScope.colours
    readonly property var fields: [["listenerName", "poListenerName"], ["genre", "poGenre"],
                                   ["numberOverride", "poGhostNumeral"], ["spineOverride", "poSpineText"],
                                   ["catalogOverride", "poCatalogText"], ["inkHex", "poInkHex"], ["subHex", "poSubHex"]]

    function t(key) { return (KitTexts.revision, KitTexts.text(key)) }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: root.t("poTextColors")
                font.family: root.paint.headingFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                color: root.paint.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AccentButton {
                objectName: "posterApply"
                label: root.t("commonApply")
                onTapped: {
                    const values = {}
                    for (let i = 0; i < root.fields.length; ++i) values[root.fields[i][0]] = inputs.itemAt(i).value
                    root.poster.applyOverrides(values)
                    SheetStack.close(root.sheetId, true)
                }
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 8
            text: root.t("tagEmptyFallback")
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.secondary
        }
        Repeater {
            id: inputs
            model: root.fields
            delegate: ColumnLayout {
                required property var modelData
                readonly property string value: field.text
                Layout.fillWidth: true
                Layout.topMargin: 10
                spacing: 4
                Text {
                    text: root.t(modelData[1])
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: root.paint.tertiary
                }
                PyloTextField {
                    id: field
                    objectName: "poster." + modelData[0]
                    Layout.fillWidth: true
                    text: root.poster ? root.poster.overrides[modelData[0]] : ""
                    Accessible.name: root.t(modelData[1])
                }
            }
        }
        Item { Layout.preferredHeight: 24 }
    }
}
