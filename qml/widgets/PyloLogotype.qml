import QtQuick
import Pylo.Ui

// The product's name: the letter form of the mark, then the rest of the name in capitals.
Row {
    Accessible.role: Accessible.StaticText
    Accessible.name: "Pylo"

    PyloInitial {
        anchors.verticalCenter: parent.verticalCenter
        height: 20.8
    }
    Item {
        width: 3.12
        height: 1
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "YLO"
        textFormat: Text.PlainText
        color: PyloColors.text
        font.family: PyloThemeScope.colours.headingFamily
        font.pixelSize: 26
        font.weight: Font.Bold
        font.letterSpacing: 5.2
        Accessible.ignored: true
    }
}
