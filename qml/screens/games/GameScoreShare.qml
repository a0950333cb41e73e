import QtQuick
import Pylo
import Pylo.Ui

// Opens the share-card sheet with a day's score card of name that tune or lyric gap. It
// belongs to what outlives the round page, so the sheet keeps its card when the page closes.
Item {
    id: root

    // `facts`: a state's `shareCard`.
    function open(facts) {
        if (!facts || !facts.shareText) return
        SheetStack.showPyloSheet(sheet, null, { "scrollable": true, "properties": {
            "stem": facts.stem, "shareText": facts.shareText, "card": card, "cardValues": { "facts": facts } } })
    }

    Component { id: sheet; ShareCardSheet {} }
    Component { id: card; TuneScoreCard {} }
}
