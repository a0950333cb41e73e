import QtQuick
import Pylo.Ui

// The letter form of the mark that begins the logotype; never living. Set `height`.
PyloMarkItem {
    form: PyloMarkItem.Letter
    width: aspect * height
    color: PyloColors.text
    Accessible.ignored: true
}
