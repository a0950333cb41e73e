import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The home tab's page: the header with the greeting and its three buttons, the update card
// and the what's new card, then the user's sections in their order, or the start-here card
// while the library is empty.
Rectangle {
    id: root
    objectName: "homeScreen"

    property QtObject nav
    property QtObject entry
    // Set by the page stack, in the interface language.
    property string title

    readonly property HomeScreenState home: view.home
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: paint.bg
    Accessible.role: Accessible.Pane
    Accessible.name: title

    HomeView { id: view }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    // The rails are computed while the page is in sight; changes heard while covered wait.
    onVisibleChanged: if (root.home) root.home.setShown(root.visible)

    Component { id: layoutSheet; HomeLayoutSheet {} }

    PyloHeader {
        id: header
        objectName: "homeHeader"
        width: parent.width
        title: Column {
            readonly property real leastWidth: greeting.leastWidth
            spacing: 0
            Text {
                text: "PYLO"
                font.pixelSize: 12
                font.weight: Font.DemiBold
                font.letterSpacing: 1.0
                color: root.paint.tertiary
                Accessible.ignored: true
            }
            ScreenTitle {
                id: greeting
                objectName: "homeGreeting"
                text: root.home ? (KitTexts.revision, root.home.greeting) : ""
                font.pixelSize: 26
            }
        }
        actions: Row {
            CircleIconButton {
                objectName: "homeLayout"
                icon: "glyphs/sliders.svg"
                label: (KitTexts.revision, KitTexts.text("a11yHomeLayout"))
                tooltip: label
                circleFill: "transparent"
                onTapped: SheetStack.showPyloSheet(layoutSheet, null, { heightFactor: 0.9 })
            }
            CircleIconButton {
                objectName: "homeInbox"
                visible: root.home !== null && root.home.inboxShown
                icon: "glyphs/bell.svg"
                label: (KitTexts.revision, KitTexts.text("inboxTitle"))
                tooltip: label
                circleFill: "transparent"
                onTapped: if (root.home) root.home.openInbox()
            }
            CircleIconButton {
                objectName: "homeSettings"
                icon: "glyphs/settings.svg"
                label: (KitTexts.revision, KitTexts.text("screenSettings"))
                tooltip: label
                circleFill: "transparent"
                onTapped: if (root.home) root.home.openSettings()
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "homeBody"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + chrome.clearNav
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: 0

            GamesTip {
                Layout.fillWidth: true
            }
            UpdateCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }
            WhatsNewCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 12
            }

            HomeContinueCard {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: visible ? 16 : 0
                nav: root.nav
                screen: root.home
                desktop: root.desktop
            }

            LibraryBusyState {
                objectName: "homeBusy"
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? 320 : 0
                visible: root.home !== null && root.home.body === "busy"
                songsFound: root.home ? root.home.songsFound : 0
            }

            EmptyState {
                objectName: "homeNoAccess"
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? 320 : 0
                visible: root.home !== null && root.home.body === "noAccess"
                icon: "♪"
                title: (KitTexts.revision, KitTexts.text("homeNoAccess"))
                body: (KitTexts.revision, KitTexts.text("libNoAccessSub"))
                actionLabel: (KitTexts.revision, KitTexts.text("libAllowAccess"))
                action: function() { if (root.home) root.home.allowAccess() }
                textScale: PyloKit.textScale
            }

            HomeStartCard {
                Layout.fillWidth: true
                visible: root.home !== null && root.home.body === "start"
                line: root.home ? (KitTexts.revision, root.home.startLine) : ""
                onOpenLibrary: if (root.home) root.home.openLibrary()
            }

            HomeSetupTip {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8
                visible: root.home !== null && root.home.setupTipOnStart
                home: root.home
            }

            Repeater {
                model: root.home && (root.home.body === "sections" || root.home.body === "start") ? root.home.sections : []
                delegate: HomeSection {
                    required property var modelData
                    Layout.fillWidth: true
                    section: modelData
                    home: root.home
                    desktop: root.desktop
                }
            }
        }
    }

    ScrollToTop {
        nav: root.nav
        entry: root.entry
        flickable: scroller
    }
}
