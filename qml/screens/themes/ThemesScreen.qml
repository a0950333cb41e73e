import QtQuick
import QtQuick.Layouts
import Pylo
import Pylo.Ui

// The themes page: the theme accent switch, the built-in presets and the user's own themes;
// a tap applies a theme, an own theme's menu edits, duplicates, copies, exports, renames or
// deletes it; new themes are made, pasted or imported below.
Rectangle {
    id: root
    objectName: "themesScreen"

    property QtObject nav
    property QtObject entry

    readonly property ThemesScreenState themes: view.themes
    readonly property var paint: PyloThemeScope.colours

    color: PageBackdrop.shown ? "transparent" : paint.bg

    ThemesView { id: view }

    function openMenu(theme) {
        const t = (k) => KitTexts.text(k)
        KitDialogs.showPyloActionSheet([
            { icon: "glyphs/check.svg", label: t("commonApply"), value: "apply" },
            { icon: "glyphs/edit.svg", label: t("plEdit"), value: "edit" },
            { icon: "glyphs/copy.svg", label: t("thmDuplicate"), value: "duplicate" },
            { icon: "glyphs/menu_note.svg", label: t("thmCopyText"), value: "copy" },
            { icon: "glyphs/share.svg", label: t("thmExportFile"), value: "export" },
            { icon: "glyphs/menu_pencil.svg", label: t("commonRename"), value: "rename" },
            { icon: "glyphs/trash.svg", label: t("commonDelete"), value: "delete", destructive: true }
        ], theme.title, function (action) {
            if (!root.themes || action === undefined)
                return
            switch (action) {
            case "apply": root.themes.apply(theme.id); break
            case "edit": root.themes.edit(theme.id); break
            case "duplicate": root.themes.duplicate(theme.id); break
            case "copy": root.themes.copyAsText(theme.id); break
            case "export": root.themes.exportFile(theme.id); break
            case "rename":
                KitDialogs.showPyloTextPrompt(t("commonSave"), t("commonRename"), function (name) {
                    if (name !== undefined && root.themes) root.themes.rename(theme.id, name)
                }, { hint: t("thmNameHint"), initial: theme.title })
                break
            case "delete":
                KitDialogs.showPyloConfirm(t("commonDelete"), root.themes.deleteBody(theme.id),
                                           root.themes.deleteTitle(theme.id), function (yes) {
                    if (yes && root.themes) root.themes.remove(theme.id)
                }, true)
                break
            }
        })
    }

    PyloHeader {
        id: header
        objectName: "themesHeader"
        width: parent.width
        back: PyloBackButton {
            objectName: "themesBack"
            onTapped: if (root.nav) root.nav.pop()
        }
        title: ScreenTitle {
            text: (KitTexts.revision, KitTexts.text("thmThemes"))
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 16 + 96
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: 0
            visible: root.themes !== null

            Pressable {
                objectName: "themes-accent-switch"
                Layout.fillWidth: true
                // Its texts take the width they are given, so it asks for none of its own.
                implicitWidth: 0
                implicitHeight: accentTexts.implicitHeight + 24
                pressedScale: 0.985
                semanticLabel: (KitTexts.revision, KitTexts.text("thmUseAccent"))
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: root.themes !== null && root.themes.themeAccentOn
                onTapped: root.themes.toggleThemeAccent()
                ColumnLayout {
                    id: accentTexts
                    anchors { left: parent.left; leftMargin: 24; right: accentSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: (KitTexts.revision, KitTexts.text("thmUseAccent"))
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 15 * PyloKit.textScale
                        font.weight: Font.Medium
                        color: root.paint.text
                        Accessible.ignored: true
                    }
                    Text {
                        Layout.fillWidth: true
                        text: (KitTexts.revision, KitTexts.text("thmUseAccentSub"))
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12 * PyloKit.textScale
                        color: root.paint.secondary
                        Accessible.ignored: true
                    }
                }
                PyloSwitch {
                    id: accentSwitch
                    anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                    value: root.themes !== null && root.themes.themeAccentOn
                    label: (KitTexts.revision, KitTexts.text("thmUseAccent"))
                    Accessible.ignored: true
                }
            }

            SectionLabel {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.topMargin: 16
                text: (KitTexts.revision, KitTexts.text("thmBuiltIn"))
            }
            Repeater {
                model: root.themes ? root.themes.presets : []
                ThemeRow {
                    required property var modelData
                    objectName: "theme-" + modelData.key
                    Layout.fillWidth: true
                    theme: modelData
                    onTapped: root.themes.apply(modelData.key)
                }
            }

            SectionLabel {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.topMargin: 16
                text: (KitTexts.revision, KitTexts.text("thmYours"))
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8
                visible: root.themes !== null && root.themes.own.length === 0
                text: (KitTexts.revision, KitTexts.text("thmNoneYet"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14 * PyloKit.textScale
                color: root.paint.secondary
            }
            Repeater {
                model: root.themes ? root.themes.own : []
                ThemeRow {
                    required property var modelData
                    objectName: "theme-" + modelData.id
                    Layout.fillWidth: true
                    theme: modelData
                    onTapped: root.themes.apply(modelData.id)
                    onMenuAsked: root.openMenu(modelData)
                }
            }

            AccentButton {
                objectName: "themes-create"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 20
                expand: true
                label: (KitTexts.revision, KitTexts.text("thmCreate"))
                onTapped: root.themes.create()
            }
            Flow {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 10
                Layout.bottomMargin: 24
                spacing: 8
                GhostButton {
                    objectName: "themes-paste"
                    label: (KitTexts.revision, KitTexts.text("thmPaste"))
                    onTapped: root.themes.paste()
                }
                GhostButton {
                    objectName: "themes-import-file"
                    label: (KitTexts.revision, KitTexts.text("thmImportFile"))
                    onTapped: root.themes.importFile()
                }
            }
        }
    }
}
