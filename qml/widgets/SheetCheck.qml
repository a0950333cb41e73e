import QtQuick
import Pylo.Ui

// The check mark of a chosen row, in the accent as text, scaled with the text.
BundledSvgView {
    width: 16 * PyloKit.textScale
    height: width
    asset: "glyphs/check.svg"
    tint: PyloContext.accentText
    Accessible.ignored: true
}
