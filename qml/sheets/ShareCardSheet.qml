import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// A share picture's preview with Close and Share. Its opener hands, as the sheet's properties,
// the card's component (`card`) with the values its picture takes (`cardValues`), the file
// name's stem and the text shared beside the picture. Share draws the card at 3.5 times its
// size into a PNG file of the run's private folder and hands it on; "Exporting…" while it runs.
SheetShell {
    id: root
    objectName: "shareCardSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property var paint: PyloThemeScope.colours

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 16

        ShareCardView {
            id: exporter
            stem: root.props.stem || ""
            shareText: root.props.shareText || ""
        }

        Loader {
            id: card
            objectName: "shareCardPreview"
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: root.props.card || null
            onLoaded: {
                const values = root.props.cardValues || {}
                for (const name in values) item[name] = values[name]
            }
        }

        ButtonPair {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            labels: [close.label, share.label]
            gap: 10
            GhostButton {
                id: close
                objectName: "shareCardClose"
                expand: true
                label: (KitTexts.revision, KitTexts.text("commonClose"))
                onTapped: SheetStack.dismiss(root.sheetId)
            }
            AccentButton {
                id: share
                objectName: "shareCardShare"
                expand: true
                label: (KitTexts.revision, KitTexts.text(exporter.exporting ? "stExporting" : "commonShare"))
                onTapped: {
                    if (exporter.exporting || !card.item) return
                    const ratio = exporter.pixelRatio
                    card.item.grabToImage(function(result) { exporter.share(result) },
                                          Qt.size(card.item.width * ratio, card.item.height * ratio))
                }
            }
        }
    }
}
