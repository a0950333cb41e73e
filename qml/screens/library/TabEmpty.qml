import QtQuick
import Pylo
import Pylo.Ui

// A library tab without songs at all: the title and the way to the music folders.
EmptyState {
    id: root
    objectName: "tabEmpty"

    property QtObject nav

    icon: "\u266B"
    actionLabel: (KitTexts.revision, KitTexts.text("libChooseFolders"))
    action: function() { if (root.nav) root.nav.openUtil("folders") }
    textScale: PyloKit.textScale
}
