import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The square crop: the picture in a 320 px area, a square frame the user drags to move and
// pulls by its corner to resize, the rest dimmed. The crop state keeps the frame and crops.
SheetShell {
    id: root
    objectName: "imageCropSheet"

    readonly property ImageCropState crop: SheetStack.propertiesOf(sheetId).crop || null
    readonly property var paint: PyloThemeScope.colours
    readonly property rect frame: crop ? crop.frameRect : Qt.rect(0, 0, 0, 0)

    heightFactor: 0.9
    scrollable: false
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 0

        Text {
            id: title
            Layout.fillWidth: true
            text: (KitTexts.revision, KitTexts.text("sheetCropPhoto"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: root.crop ? root.crop.hint : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.paint.secondary
        }

        Rectangle {
            id: area
            objectName: "cropArea"
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.preferredHeight: 320
            radius: PyloRadius.control
            color: root.paint.fill8
            clip: true

            Binding {
                target: root.crop; property: "areaSize"; value: Qt.size(area.width, area.height)
                when: root.crop !== null
            }
            CropPictureItem {
                anchors.fill: parent
                crop: root.crop
            }
            // The dimmed picture around the frame.
            Rectangle { x: 0; y: 0; width: parent.width; height: root.frame.y; color: root.paint.barrier }
            Rectangle {
                x: 0; y: root.frame.y + root.frame.height; width: parent.width
                height: Math.max(0, parent.height - y); color: root.paint.barrier
            }
            Rectangle { x: 0; y: root.frame.y; width: root.frame.x; height: root.frame.height; color: root.paint.barrier }
            Rectangle {
                x: root.frame.x + root.frame.width; y: root.frame.y
                width: Math.max(0, parent.width - x); height: root.frame.height; color: root.paint.barrier
            }
            Rectangle {
                id: frameBox
                objectName: "cropFrame"
                x: root.frame.x
                y: root.frame.y
                width: root.frame.width
                height: root.frame.height
                color: "transparent"
                border.width: 2
                border.color: "white"
                Accessible.role: Accessible.Graphic
                Accessible.name: root.crop ? root.crop.hint : ""
                // The keyboard moves the frame with the arrows and resizes it with + and -.
                activeFocusOnTab: true
                Keys.onLeftPressed: if (root.crop) root.crop.moveFrame(-8, 0)
                Keys.onRightPressed: if (root.crop) root.crop.moveFrame(8, 0)
                Keys.onUpPressed: if (root.crop) root.crop.moveFrame(0, -8)
                Keys.onDownPressed: if (root.crop) root.crop.moveFrame(0, 8)
                Keys.onPressed: (event) => {
                    if (!root.crop) return
                    if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal) root.crop.resizeFrame(8)
                    else if (event.key === Qt.Key_Minus) root.crop.resizeFrame(-8)
                    else return
                    event.accepted = true
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -3
                    visible: frameBox.activeFocus
                    color: "transparent"
                    border.width: 2
                    border.color: PyloContext.accent
                }
                DragHandler {
                    id: moveDrag
                    target: null
                    property point last
                    onActiveChanged: last = Qt.point(0, 0)
                    onTranslationChanged: {
                        if (!root.crop) return
                        root.crop.moveFrame(translation.x - last.x, translation.y - last.y)
                        last = Qt.point(translation.x, translation.y)
                    }
                }
                Rectangle {
                    objectName: "cropCorner"
                    width: 22
                    height: 22
                    radius: 11
                    x: parent.width - width / 2 - 2
                    y: parent.height - height / 2 - 2
                    color: "white"
                    DragHandler {
                        target: null
                        property real last: 0
                        onActiveChanged: last = 0
                        onTranslationChanged: {
                            if (!root.crop) return
                            const grown = Math.max(translation.x, translation.y)
                            root.crop.resizeFrame(grown - last)
                            last = grown
                        }
                    }
                }
            }
        }

        ButtonPair {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.bottomMargin: 8
            labels: [KitTexts.text("commonCancelAlt"), root.crop ? root.crop.actionLabel : ""]
            GhostButton {
                objectName: "cropCancel"
                weight: Font.DemiBold
                label: (KitTexts.revision, KitTexts.text("commonCancelAlt"))
                onTapped: if (root.crop) root.crop.cancel()
            }
            AccentButton {
                objectName: "cropUse"
                label: root.crop && root.crop.cropping ? (KitTexts.revision, KitTexts.text("pfCropping"))
                                                       : (root.crop ? root.crop.actionLabel : "")
                onTapped: if (root.crop) root.crop.crop()
            }
        }
    }
}
