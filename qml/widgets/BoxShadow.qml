import QtQuick
import Qt5Compat.GraphicalEffects

// The box shadows of a rounded box, as a paint lists them ({color, blur, spread, dx, dy}).
// Fill the box with it and put it beneath the box: before it as a sibling, or as its child
// with a negative z.
Item {
    id: root

    property var shadows: []
    property real radius: 0

    Accessible.ignored: true

    Repeater {
        model: root.shadows
        RectangularGlow {
            required property var modelData
            x: modelData.dx - modelData.spread
            y: modelData.dy - modelData.spread
            width: root.width + 2 * modelData.spread
            height: root.height + 2 * modelData.spread
            // The blur reaches that far past the box's edge, fading out.
            glowRadius: modelData.blur
            spread: 0
            color: modelData.color
            cornerRadius: root.radius + modelData.spread + glowRadius
            cached: true
        }
    }
}
