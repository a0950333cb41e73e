import QtQuick
import Pylo
import Pylo.Ui

// The actions of the song now playing, in the order the model gives for its kind; they wrap
// into centred runs when the row is narrow.
Item {
    id: root

    property QtObject nav
    property NowPlayingModel now
    property bool compact: false
    // The side pane stands beside the page: up next toggles it instead of opening the queue.
    property bool paneFits: false

    implicitHeight: 8 + flow.implicitHeight

    Component {
        id: sleepSheet
        SleepDialSheet { nav: root.nav }
    }
    Component {
        id: lyricsSheet
        LyricsSheet { nav: root.nav }
    }
    Component {
        id: speedSheet
        SpeedSheet {}
    }
    Component {
        id: chaptersSheet
        ChaptersSheet {}
    }
    Component {
        id: trimSheet
        TrimSheet {}
    }
    HeardSaveView {
        id: heard
    }

    Flow {
        id: flow
        y: 8
        x: Math.max(16, (root.width - width) / 2)
        width: Math.min(root.width - 32, runWidth)
        spacing: 12
        readonly property real runWidth: {
            let sum = 0
            for (let i = 0; i < repeater.count; ++i)
                sum += (i > 0 ? 12 : 0) + (repeater.itemAt(i) ? repeater.itemAt(i).implicitWidth : 44)
            return sum
        }

        Repeater {
            id: repeater
            model: root.now ? root.now.actionSlots : []
            delegate: NowPlayingAction {
                required property string modelData
                objectName: "npAction_" + modelData
                compact: root.compact
                icon: modelData === "like" ? (root.now.liked ? "glyphs/heart.svg" : "glyphs/heart_outline.svg")
                    : modelData === "sleep" ? "glyphs/night.svg"
                    : modelData === "lyrics" ? "glyphs/mic.svg"
                    : modelData === "speed" ? "glyphs/speed.svg"
                    : modelData === "chapters" ? "glyphs/checklist.svg"
                    : modelData === "save" ? "glyphs/bookmark_add.svg"
                    : modelData === "trim" ? "glyphs/scissors.svg"
                    : "glyphs/queue_music.svg"
                label: KitTexts.revision, modelData === "like" ? KitTexts.text("npLike")
                    : modelData === "sleep" ? root.now.sleepLabel
                    : modelData === "lyrics" ? KitTexts.text("lyLyrics")
                    : modelData === "speed" ? root.now.speedLabel
                    : modelData === "chapters" ? KitTexts.text("pcChapters")
                    : modelData === "save" ? (heard.saving ? KitTexts.text("raSaving") : KitTexts.text("raSave"))
                    : modelData === "trim" ? (root.now.looping ? KitTexts.text("npLooping") : KitTexts.text("npTrim"))
                    : KitTexts.text("npUpNext")
                on: modelData === "sleep" ? root.now.sleepActive
                    : modelData === "speed" ? root.now.speedOn
                    : modelData === "upNext" ? root.paneFits && root.now.nowPane === "queue"
                    : modelData === "lyrics" ? root.paneFits && root.now.nowPane === "lyrics"
                    : modelData === "trim" ? root.now.looping
                    : false
                coloured: modelData === "like" ? root.now.liked
                    : modelData === "save" ? heard.saving
                    : on
                // A station that says nothing of what plays leaves save dim; a tap still tells why.
                dimmed: modelData === "save" && !heard.hasLine
                onLongPressed: if (modelData === "save") heard.save(true)
                onTapped: {
                    if (modelData === "like") {
                        PyloHaptics.select()
                        root.now.toggleLike()
                    } else if (modelData === "sleep") {
                        SheetStack.showPyloSheet(sleepSheet)
                    } else if (modelData === "lyrics") {
                        if (root.paneFits)
                            root.now.toggleNowPane("lyrics")
                        else
                            SheetStack.showPyloSheet(lyricsSheet, undefined, { properties: { trackId: root.now.trackId } })
                    } else if (modelData === "speed") {
                        SheetStack.showPyloSheet(speedSheet)
                    } else if (modelData === "chapters") {
                        SheetStack.showPyloSheet(chaptersSheet)
                    } else if (modelData === "save") {
                        heard.save(false)
                    } else if (modelData === "trim") {
                        SheetStack.showPyloSheet(trimSheet, undefined, { properties: { trackId: root.now.trackId } })
                    } else if (root.paneFits) {
                        root.now.toggleNowPane("queue")
                    } else if (root.nav) {
                        root.nav.openQueue()
                    }
                }
            }
        }
    }
}
