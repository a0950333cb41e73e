import QtQuick
import Pylo.Ui

// The chevron of a row that opens more, dimmed, scaled with the text.
BundledSvgView {
    width: 16 * PyloKit.textScale
    height: width
    asset: "glyphs/chevron.svg"
    tint: PyloThemeScope.colours.ops.dim(0.35)
    Accessible.ignored: true
}
