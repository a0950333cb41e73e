import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pylo
import Pylo.Ui

// The Social tab's root: the own profile (or the call to set one up), friends and requests;
// signed out, what signing in gives and the sign-in button.
Rectangle {
    id: root
    objectName: "socialScreen"

    property QtObject nav
    property QtObject entry
    property string title

    readonly property SocialScreenState social: view.social
    readonly property var paint: PyloThemeScope.colours
    readonly property bool desktop: Window.window ? Breakpoints.desktopFor(Window.window.width) : true

    color: PageBackdrop.shown ? "transparent" : paint.bg
    Accessible.role: Accessible.Pane
    Accessible.name: (KitTexts.revision, KitTexts.text("navSocial"))

    SocialView { id: view }
    Component { id: signInSheet; SignInSheet {} }

    Connections {
        target: view
        function onSignInSheetAsked(sheet) { SheetStack.showPyloSheet(signInSheet, null, { properties: { chooser: sheet } }) }
    }

    Connections {
        target: root.social
        function onSetupAsked(sheet) { SheetStack.showPyloDialog(setupSheet, null, { profile: sheet }) }
        function onEditAsked(sheet) {
            SheetStack.showPyloSheet(editSheet, null, { properties: { profile: sheet }, heightFactor: 0.9 })
        }
        function onAddFriendAsked(sheet) { SheetStack.showPyloSheet(addFriendSheet, null, { properties: { adding: sheet } }) }
        function onBlockedAsked(sheet) {
            SheetStack.showPyloSheet(blockedSheet, null, { properties: { blocked: sheet }, heightFactor: 0.9 })
        }
        function onFailed(message) {
            KitDialogs.showPyloError((KitTexts.revision, KitTexts.text("errTitleFriends")), { message: message })
        }
    }

    Component { id: setupSheet; ProfileSetupSheet {} }
    Component { id: editSheet; ProfileEditSheet {} }
    Component { id: addFriendSheet; AddFriendSheet {} }
    Component { id: blockedSheet; BlockedUsersSheet {} }

    BottomChrome {
        id: chrome
        windowWidth: root.Window.window ? root.Window.window.width : root.width
        desktop: root.desktop
        textScale: PyloKit.textScale
    }

    component Line: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 14 * PyloKit.textScale
        color: root.paint.secondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // One person of a list, with the list's buttons.
    component PersonRow: RowLayout {
        id: row
        required property string uid
        required property string pairId
        required property string name
        required property string handleLine
        required property string initial
        required property string photoUrl
        required property bool incoming
        property bool friend: false
        // Under the name: the handle, or for a friend what they play or their status.
        property string secondLine: handleLine
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 10
        spacing: 12
        Accessible.role: Accessible.ListItem
        Accessible.name: name

        ProfileAvatar { size: 44; url: row.photoUrl; initial: row.initial }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 15 * PyloKit.textScale
                font.weight: Font.DemiBold
                color: root.paint.text
            }
            Text {
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.secondLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13 * PyloKit.textScale
                color: root.paint.secondary
            }
        }
        AccentButton {
            objectName: "acceptRequest"
            visible: row.incoming
            label: (KitTexts.revision, KitTexts.text("commonAccept"))
            onTapped: root.social.accept(row.pairId)
        }
        GhostButton {
            objectName: row.friend ? "unfriend" : (row.incoming ? "declineRequest" : "takeBackRequest")
            label: row.friend ? (KitTexts.revision, KitTexts.text("scUnfriend"))
                              : row.incoming ? (KitTexts.revision, KitTexts.text("cmnDecline"))
                                             : (KitTexts.revision, KitTexts.text("laTakeBack"))
            onTapped: {
                if (!row.friend) {
                    root.social.remove(row.pairId)
                    return
                }
                KitDialogs.showPyloConfirm((KitTexts.revision, KitTexts.text("scUnfriend")),
                    KitTexts.text("scUnfriendBody"), root.social.unfriendTitle(row.name),
                    function(confirmed) { if (confirmed && root.social) root.social.remove(row.pairId) }, true)
            }
        }
        GhostButton {
            objectName: "blockPerson"
            visible: row.friend
            destructive: true
            label: (KitTexts.revision, KitTexts.text("blkBlock"))
            onTapped: KitDialogs.showPyloConfirm((KitTexts.revision, KitTexts.text("blkBlock")),
                KitTexts.text("blkBlockUserBody"), KitTexts.text("blkBlockUserTitle"),
                function(confirmed) { if (confirmed && root.social) root.social.block(row.uid) }, true)
        }
    }

    // A friend under their tier's header (on the tier's first row), with what they play.
    component FriendEntry: ColumnLayout {
        id: entry
        required property string uid
        required property string pairId
        required property string name
        required property string handleLine
        required property string initial
        required property string photoUrl
        required property bool incoming
        required property bool tierHead
        required property string tierTitle
        required property string tierCount
        required property string statusLine
        required property bool listening
        required property string trackTitle
        required property string artist
        required property real progress
        required property string elapsed
        required property string duration
        Layout.fillWidth: true
        spacing: 0

        RowLayout {
            objectName: "friendTier"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 14
            visible: entry.tierHead
            spacing: 10
            Accessible.role: Accessible.Heading
            Accessible.name: entry.tierTitle + ", " + entry.tierCount
            Text {
                text: entry.tierTitle
                textFormat: Text.PlainText
                font: PyloType.eyebrow
                color: PyloContext.accentText
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: root.paint.fill14 }
            Text {
                text: entry.tierCount
                textFormat: Text.PlainText
                font.pixelSize: 12 * PyloKit.textScale
                color: root.paint.tertiary
            }
        }
        PersonRow {
            uid: entry.uid
            pairId: entry.pairId
            name: entry.name
            handleLine: entry.handleLine
            initial: entry.initial
            photoUrl: entry.photoUrl
            incoming: entry.incoming
            friend: true
            secondLine: entry.listening ? "" : entry.statusLine
        }
        ListeningNowCard {
            objectName: "listeningNowCard"
            Layout.fillWidth: true
            Layout.leftMargin: 80
            Layout.rightMargin: 24
            Layout.topMargin: 6
            visible: entry.listening
            trackTitle: entry.trackTitle
            artist: entry.artist
            progress: entry.progress
            elapsed: entry.elapsed
            duration: entry.duration
        }
    }

    Flickable {
        id: scroller
        objectName: "socialScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight + chrome.clearPlayer
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: 0

            PyloHeader {
                objectName: "socialHeader"
                Layout.fillWidth: true
                bottomSpace: 16
                title: ScreenTitle {
                    text: (KitTexts.revision, KitTexts.text("navSocial"))
                    font: PyloType.display
                }
            }

            // Signed out: what signing in gives.
            ColumnLayout {
                objectName: "socialSignedOut"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                visible: root.social !== null && !root.social.signedIn
                spacing: 10
                Text {
                    Layout.fillWidth: true
                    visible: root.social !== null && !root.social.cloudMissing
                    text: (KitTexts.revision, KitTexts.text("socialSignIn"))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: root.paint.headingFamily
                    font.pixelSize: 17 * PyloKit.textScale
                    font.weight: Font.Bold
                    color: root.paint.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                // Without a cloud there is nothing to sign in to: a plain note, not a call.
                Line {
                    visible: root.social !== null && root.social.cloudMissing
                    text: (KitTexts.revision, KitTexts.text("scSignInUnavailable"))
                }
                Line {
                    visible: root.social !== null && !root.social.cloudMissing
                    text: (KitTexts.revision, KitTexts.text("scAddByHandleSub"))
                }
                AccentButton {
                    objectName: "socialSignIn"
                    visible: root.social !== null && !root.social.cloudMissing
                    label: root.social && root.social.signingIn ? KitTexts.text("setSigningIn")
                                                                 : (KitTexts.revision, KitTexts.text("setSignInGoogle"))
                    onTapped: root.social.signIn()
                }
            }

            // Signed in without a profile: the call to set one up.
            ColumnLayout {
                objectName: "socialSetUp"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                visible: root.social !== null && root.social.needsSetup
                spacing: 10
                Text {
                    Layout.fillWidth: true
                    text: (KitTexts.revision, KitTexts.text("socialPickHandle"))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: root.paint.headingFamily
                    font.pixelSize: 17 * PyloKit.textScale
                    font.weight: Font.Bold
                    color: root.paint.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Line { text: (KitTexts.revision, KitTexts.text("scHandleSub")) }
                AccentButton {
                    objectName: "socialSetUpProfile"
                    label: (KitTexts.revision, KitTexts.text("scSetUpProfile"))
                    onTapped: root.social.openProfile()
                }
            }

            // The own profile.
            Pressable {
                objectName: "socialOwnProfile"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                implicitHeight: own.implicitHeight + 16
                visible: root.social !== null && root.social.hasProfile
                radius: PyloRadius.card
                semanticLabel: root.social ? root.social.displayName : ""
                Accessible.role: Accessible.Button
                onTapped: root.social.openProfile()
                RowLayout {
                    id: own
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 8; rightMargin: 8 }
                    spacing: 14
                    ProfileAvatar {
                        size: 56
                        url: root.social ? root.social.photoUrl : ""
                        initial: root.social ? root.social.initial : "?"
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "socialOwnName"
                            Layout.fillWidth: true
                            text: root.social ? root.social.displayName : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 17 * PyloKit.textScale
                            font.weight: Font.Bold
                            color: root.paint.text
                        }
                        Text {
                            objectName: "socialOwnHandle"
                            Layout.fillWidth: true
                            text: root.social ? root.social.handleLine : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 13 * PyloKit.textScale
                            color: root.paint.secondary
                        }
                        Text {
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: root.social ? root.social.statusLine : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 13 * PyloKit.textScale
                            color: root.paint.tertiary
                        }
                    }
                }
            }

            AccentButton {
                objectName: "socialAddFriend"
                Layout.leftMargin: 24
                Layout.topMargin: 12
                visible: root.social !== null && root.social.hasProfile
                label: (KitTexts.revision, KitTexts.text("scAddFriend"))
                onTapped: root.social.addFriend("")
            }

            SectionLabel {
                Layout.leftMargin: 24
                Layout.topMargin: 24
                visible: root.social !== null && root.social.requestCount > 0
                text: (KitTexts.revision, KitTexts.text("scRequests"))
            }
            Repeater {
                objectName: "socialIncoming"
                model: root.social ? root.social.incoming : null
                delegate: PersonRow {}
            }
            Repeater {
                objectName: "socialOutgoing"
                model: root.social ? root.social.outgoing : null
                delegate: PersonRow {}
            }

            SectionLabel {
                Layout.leftMargin: 24
                Layout.topMargin: 24
                visible: root.social !== null && root.social.hasProfile
                text: (KitTexts.revision, KitTexts.text("setFriends"))
            }
            Line {
                objectName: "socialNoFriends"
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                visible: root.social !== null && root.social.hasProfile && root.social.friendCount === 0
                text: (KitTexts.revision, KitTexts.text("socialNoFriends")) + "\n" + KitTexts.text("scAskHandle")
            }
            Repeater {
                objectName: "socialFriends"
                model: root.social ? root.social.friends : null
                delegate: FriendEntry {}
            }

            GhostButton {
                objectName: "socialBlocked"
                Layout.leftMargin: 24
                Layout.topMargin: 24
                visible: root.social !== null && root.social.hasProfile
                label: (KitTexts.revision, KitTexts.text("blkBlockedUsers"))
                onTapped: root.social.openBlocked()
            }
        }
    }
}
