import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui
import Pylo.Desktop

// A page of the shell: every setting of this build. In a narrow window one list of
// collapsible sections under the search field; from 840 px the sections as tabs on the left
// and the chosen one (or the search's finds) on the right.
Rectangle {
    id: root
    objectName: "settingsScreen"

    property QtObject nav
    property QtObject entry

    readonly property SettingsScreenState settings: view.settings
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: PageBackdrop.shown ? "transparent" : paint.bg

    SettingsView { id: view }

    Binding {
        target: root.settings
        when: root.settings !== null
        property: "twoPane"
        value: root.desktop
    }
    Binding { target: root.settings; when: root.settings !== null; property: "desktopShell"; value: DesktopChrome.hasShell }
    Binding { target: root.settings; when: root.settings !== null; property: "fullScreen"; value: DesktopChrome.fullScreen }
    Binding { target: root.settings; when: root.settings !== null; property: "fullScreenKey"; value: DesktopChrome.fullScreenKey }
    Binding { target: root.settings; when: root.settings !== null; property: "keepPlayingSub"; value: DesktopChrome.keepPlayingSub }
    Binding { target: root.settings; when: root.settings !== null; property: "motionSystemHeard"; value: PyloMotion.systemHeard }
    Binding { target: root.settings; when: root.settings !== null; property: "glassHold"; value: DesktopChrome.glassHold }
    Binding { target: root.settings; when: root.settings !== null; property: "glassMaterial"; value: DesktopChrome.glassMaterial }

    Connections {
        target: root.settings
        function onLanguageSheetAsked() { SheetStack.showPyloSheet(languageSheet, null, { heightFactor: 0.9 }) }
        function onNeverPlaySheetAsked() { SheetStack.showPyloSheet(neverPlaySheet) }
        function onClearDeclinedAsked() {
            const state = root.settings
            KitDialogs.showPyloConfirm((KitTexts.revision, KitTexts.text("setClearList")),
                (KitTexts.revision, KitTexts.text("setShowAgainBody")), (KitTexts.revision, KitTexts.text("setShowAgainTitle")),
                function(confirmed) { if (confirmed && state) state.clearDeclined() }, false)
        }
        function onHomeLayoutSheetAsked() { SheetStack.showPyloSheet(homeLayoutSheet, null, { heightFactor: 0.9 }) }
        function onStreakReminderSheetAsked() { SheetStack.showPyloSheet(streakReminderSheet) }
        function onPodcastStorageSheetAsked() { SheetStack.showPyloSheet(podcastStorageSheet) }
        function onFullScreenAsked() { DesktopChrome.toggleFullScreen() }
        function onOutputPickerAsked() { SheetStack.showPyloSheet(outputSheet) }
        function onLevelModeSheetAsked() { SheetStack.showPyloSheet(levelModeSheet) }
        function onToastAsked(text) { ToastQueue.showPyloToast(text) }
        function onShortcutEditorAsked(editor) { SheetStack.showPyloDialog(shortcutEditor, null, { editor: editor }) }
        function onServiceKeySheetAsked(sheet) { SheetStack.showPyloDialog(serviceKeySheet, null, { editor: sheet }) }
        function onDeleteAccountSheetAsked(sheet) { SheetStack.showPyloDialog(deleteAccountSheet, null, { sheet: sheet }) }
        function onSignInSheetAsked(sheet) { SheetStack.showPyloSheet(signInSheet, null, { properties: { chooser: sheet } }) }
        function onDiscordSheetAsked(sheet) {
            SheetStack.showPyloSheet(discordSheet, null, { properties: { presence: sheet }, heightFactor: 0.9 })
        }
        function onScrobbleSheetAsked(sheet) {
            SheetStack.showPyloSheet(scrobbleSheet, null, { properties: { scrobble: sheet }, heightFactor: 0.9 })
        }
        function onMediaServerSheetAsked(sheet) {
            SheetStack.showPyloSheet(mediaServerSheet, null, { properties: { server: sheet }, heightFactor: 0.9 })
        }
        function onDevicesSheetAsked(sheet) {
            SheetStack.showPyloSheet(devicesSheet, null, { properties: { devices: sheet }, heightFactor: 0.7 })
        }
        function onBackdropEditorAsked(editor) {
            SheetStack.showPyloSheet(backdropEditor, function () { editor.flush() }, { properties: { editor: editor }, heightFactor: 0.9 })
        }
        function onColourPickerAsked(picker) { SheetStack.showPyloSheet(colourPicker, null, { properties: { picker: picker } }) }
    }

    Component { id: languageSheet; LanguageSheet { settings: root.settings } }
    Component { id: neverPlaySheet; NeverPlaySheet {} }
    Component { id: homeLayoutSheet; HomeLayoutSheet {} }
    Component { id: streakReminderSheet; StreakReminderSheet {} }
    Component { id: podcastStorageSheet; PodcastStorageSheet {} }
    Component { id: shortcutEditor; ShortcutEditorDialog {} }
    Component { id: serviceKeySheet; ServiceKeySheet {} }
    Component { id: deleteAccountSheet; DeleteAccountSheet {} }
    Component { id: signInSheet; SignInSheet {} }
    Component { id: scrobbleSheet; ScrobbleSheet {} }
    Component { id: discordSheet; DiscordSheet {} }
    Component { id: mediaServerSheet; MediaServerSheet {} }
    Component { id: devicesSheet; DevicesSheet {} }
    Component { id: outputSheet; OutputPickerSheet {} }
    Component { id: levelModeSheet; LevelModeSheet { settings: root.settings } }
    Component { id: colourPicker; ColourPickerSheet {} }
    Component { id: backdropEditor; BackdropEditorSheet {} }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    PyloHeader {
        id: header
        objectName: "settingsHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "settingsBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("screenSettings"))
        }
    }

    // One pane: the search field, then the sections.
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: !root.desktop
        spacing: 0

        SettingsSearchField {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
            settings: root.settings
        }
        ListView {
            id: single
            objectName: "settingsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.desktop || !root.settings ? null : root.settings.rows
            delegate: SettingsRow { settings: root.settings; preamp: view.preamp }
            footer: Item { width: 1; height: chrome.clearPlayer }
        }
    }

    // Two panes: the tabs of the sections on the left, the chosen one on the right.
    RowLayout {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: root.desktop
        spacing: 0

        ColumnLayout {
            id: sectionTabs
            objectName: "settingsSectionTabs"
            // Wide enough for the search hint and the longest section's name in this language,
            // within bounds that leave the section its room.
            readonly property real widestTab: {
                let widest = 0
                for (let i = 0; i < tabRepeater.count; ++i) {
                    const tab = tabRepeater.itemAt(i)
                    if (tab) widest = Math.max(widest, tab.naturalWidth)
                }
                return widest
            }
            Layout.preferredWidth: Math.min(320, Math.max(220, searchField.naturalWidth + 28, widestTab))
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: 4

            SettingsSearchField {
                id: searchField
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 12
                Layout.bottomMargin: 8
                settings: root.settings
            }
            Repeater {
                id: tabRepeater
                model: root.settings ? root.settings.sections : []
                Pressable {
                    id: tab
                    required property var modelData
                    // The name set in its chosen weight, with the tab's margins and padding.
                    readonly property real naturalWidth: chosenName.advanceWidth + 2 * 12 + 2 * 12
                    objectName: "settingsTab." + modelData.id
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    implicitHeight: 40
                    radius: PyloRadius.control
                    pressedScale: 0.98
                    semanticLabel: modelData.title
                    Accessible.role: Accessible.PageTab
                    Accessible.checkable: true
                    Accessible.checked: !!modelData.selected
                    onTapped: root.settings.chooseSection(modelData.id)
                    Rectangle {
                        anchors.fill: parent
                        radius: PyloRadius.control
                        color: tab.modelData.selected ? root.paint.ops.wash(PyloContext.accent, 0.14) : "transparent"
                    }
                    Text {
                        objectName: "settingsTabName"
                        anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        text: tab.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 14 * PyloKit.textScale
                        font.weight: tab.modelData.selected ? Font.DemiBold : Font.Normal
                        color: tab.modelData.selected ? PyloContext.accentText : root.paint.secondary
                        Accessible.ignored: true
                    }
                    TextMetrics {
                        id: chosenName
                        text: tab.modelData.title
                        font.pixelSize: 14 * PyloKit.textScale
                        font.weight: Font.DemiBold
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: root.paint.hairline
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: pane
                objectName: "settingsPane"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesktopChrome.readingWidth(parent.width)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.desktop && root.settings ? root.settings.rows : null
                delegate: SettingsRow { settings: root.settings; preamp: view.preamp }
                header: Item {
                    width: pane.width
                    height: root.settings && !root.settings.searching ? heading.implicitHeight + 20 : 0
                    Text {
                        id: heading
                        objectName: "settingsPaneHeading"
                        visible: root.settings !== null && !root.settings.searching
                        x: 24
                        y: 8
                        width: parent.width - 48
                        text: root.settings ? root.settings.selectedTitle : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: PyloType.headline
                        color: root.paint.text
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
                footer: Item { width: 1; height: chrome.clearPlayer }
            }
        }
    }
}
