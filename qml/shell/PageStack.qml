import QtQuick
import QtQuick.Controls
import Pylo.Ui

// The navigator of full screens: a pushed page rises from 3.5 % of its height below and
// fades in; going back runs the same curve backwards; the page underneath stays still.
StackView {
    id: root

    PyloPageRoute {
        id: route
    }

    pushEnter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: route.transitionDuration
                easing.type: Easing.Bezier
                easing.bezierCurve: route.curve
            }
            NumberAnimation {
                property: "y"
                from: root.height * route.rise
                to: 0
                duration: route.transitionDuration
                easing.type: Easing.Bezier
                easing.bezierCurve: route.curve
            }
        }
    }
    pushExit: Transition {}
    popEnter: Transition {}
    popExit: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: route.reverseTransitionDuration
                easing.type: Easing.Bezier
                easing.bezierCurve: route.reverseCurve
            }
            NumberAnimation {
                property: "y"
                from: 0
                to: root.height * route.rise
                duration: route.reverseTransitionDuration
                easing.type: Easing.Bezier
                easing.bezierCurve: route.reverseCurve
            }
        }
    }
}
