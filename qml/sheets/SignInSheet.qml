import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// "Sign in to Pylo": one button per provider that can be used. A tap closes the sheet before
// the browser opens.
SheetShell {
    id: root
    objectName: "signInSheet"

    readonly property var props: sheetId > 0 ? SheetStack.propertiesOf(sheetId) : ({})
    readonly property SignInSheetState chooser: props.chooser || null
    readonly property var paint: PyloThemeScope.colours
    readonly property bool light: root.paint.isLight

    Connections {
        target: root.chooser
        function onCloseAsked() { SheetStack.close(root.sheetId, null) }
    }

    // One provider's button in its brand's colours, with its mark or the turning ring.
    component ProviderButton: Pressable {
        id: button
        required property var modelData
        readonly property bool google: modelData.provider === "google"
        readonly property bool ready: modelData.state === "ready"
        readonly property bool resting: modelData.state === "disabled"
        readonly property color ink: google ? (root.light ? "#1F1F1F" : "#E3E3E3") : (root.light ? "#FFFFFF" : "#000000")
        objectName: google ? "signInGoogle" : "signInApple"
        Layout.fillWidth: true
        implicitHeight: Math.max(48, label.implicitHeight + 16)
        radius: PyloRadius.control
        pressedScale: 0.98
        semanticLabel: modelData.label
        Accessible.role: Accessible.Button
        Accessible.name: modelData.label
        opacity: !google && resting ? 0.4 : 1
        onTapped: if (root.chooser) root.chooser.tap(modelData.provider)

        Rectangle {
            anchors.fill: parent
            radius: PyloRadius.control
            color: button.google ? Qt.alpha(root.light ? "#FFFFFF" : "#131314", button.resting ? 0.38 : 1)
                                 : (root.light ? "#000000" : "#FFFFFF")
            border.width: button.google ? 1 : 0
            border.color: !button.resting ? (root.light ? "#747775" : "#8E918F")
                        : Qt.alpha(root.light ? button.ink : "#8E918F", 0.12)
        }
        RowLayout {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 32)
            spacing: 8
            Item {
                implicitWidth: 20
                implicitHeight: 20
                Accessible.ignored: true
                // Google's mark keeps its four colours; Apple's takes the text colour.
                BundledSvgView {
                    objectName: "googleG"
                    anchors.fill: parent
                    visible: button.google && button.modelData.state !== "signingIn"
                    asset: "glyphs/google_g.svg"
                    opacity: button.resting ? 0.38 : 1
                }
                BundledSvgView {
                    anchors.fill: parent
                    visible: !button.google && button.modelData.state !== "signingIn"
                    asset: "glyphs/apple.svg"
                    tint: button.ink
                }
                Canvas {
                    objectName: "signInSpinner"
                    anchors.fill: parent
                    anchors.margins: 2
                    visible: button.modelData.state === "signingIn"
                    onVisibleChanged: if (visible) requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.lineWidth = 2
                        ctx.strokeStyle = button.ink
                        ctx.beginPath()
                        ctx.arc(width / 2, height / 2, width / 2 - 1, 0, Math.PI * 1.5)
                        ctx.stroke()
                    }
                    RotationAnimation on rotation {
                        running: parent.visible
                        from: 0; to: 360
                        duration: PyloMotion.ambient
                        loops: Animation.Infinite
                    }
                }
            }
            Text {
                id: label
                Layout.fillWidth: true
                text: button.modelData.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                horizontalAlignment: Text.AlignHCenter
                font.family: root.paint.headingFamily
                font.pixelSize: 15 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: Qt.alpha(button.ink, button.google && button.resting ? 0.38 : 1)
                Accessible.ignored: true
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: (KitTexts.revision, KitTexts.text("siChooseTitle"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: root.paint.headingFamily
            font.pixelSize: 22 * PyloKit.textScale
            font.weight: Font.Bold
            color: root.paint.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 16
            spacing: 8
            Repeater {
                model: root.chooser ? root.chooser.buttons : []
                ProviderButton {}
            }
        }
    }
}
