// The Social tab over the real profile and friends controllers on the cloud's engines: setting
// up the profile from the call to action, a request from another person turning up live, and
// accepting it from the requests list.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/theme/pylo_colors.h"
#include "state/wiring/app_services.h"
#include "support/app_scope_window.h"
#include "support/quick_items.h"
#include "support/social_copy.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::findItem;
using test::kHearMs;

class SocialScreenPage : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PyloColors::reset();
    cloud = std::make_unique<CloudClient>(options_);
    ASSERT_TRUE(await(cloud->auth().signInWithCredential(test::providerCredential(u"ada"_s, u"ada@example.org"_s))));
    engine.addImportPath(u"qrc:/qt/qml"_s);
    screens.provideTo(engine);
    Completion<bool> cloudReady;
    cloudReady.complete(true);
    ServicesInputs inputs{cloudReady, &preferences, std::nullopt};
    inputs.audioOutput = u"null"_s;
    inputs.supportFolder = support.path();
    inputs.cloud = [client = cloud.get()] { return client; };
    services = await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    ASSERT_NE(services->profile(), nullptr);
    screens.followSettings(services->settings());
    app = std::make_unique<PyloApp>(*services);
  }
  void TearDown() override {
    // The cloud client outlives every call the controllers started.
    if (services && services->profile()) {
      EXPECT_TRUE(QTest::qWaitFor([this] {
        return services->profile()->callsInFlight() + services->friends()->callsInFlight() +
                   services->blocks()->callsInFlight() + services->presence()->callsInFlight() ==
               0;
      }, kHearMs));
    }
    if (window) {
      while (screens.sheets.top() != 0) screens.sheets.dismiss(screens.sheets.top());
      test::settle();
      window.reset();
    }
    PyloColors::reset();
  }

  void show() {
    test::showInAppScope(engine, *app, "    SocialScreen { objectName: 'page'; anchors.fill: parent }\n"
                                       "    SheetHost { anchors.fill: parent }", window);
  }
  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }
  bool shown(const QString& name) {
    QQuickItem* found = item(name);
    return found && found->isVisible();
  }
  void click(QQuickItem* target) { test::clickCentre(window.get(), target); }

  QTemporaryDir support;
  Preferences preferences;
  std::unique_ptr<CloudClient> cloud;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(SocialScreenPage, SettingUpTheProfileThenAcceptingARequest) {
  show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return shown(u"socialSetUp"_s); }, kHearMs));
  EXPECT_FALSE(shown(u"socialSignedOut"_s));
  click(item(u"socialSetUpProfile"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return shown(u"profileSetupSheet"_s); }, 5000));
  // The handle field keeps only what a handle may hold.
  QQuickItem* handle = item(u"setupHandle"_s);
  handle->forceActiveFocus();
  for (const char typed : std::string("Ada-1")) QTest::keyClick(window.get(), typed);
  EXPECT_EQ(handle->property("text").toString(), u"ada1"_s);
  click(item(u"setupCreate"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return shown(u"socialOwnProfile"_s); }, kHearMs));
  EXPECT_EQ(item(u"socialOwnHandle"_s)->property("text").toString(), u"@ada1"_s);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !shown(u"profileSetupSheet"_s); }, 5000));
  EXPECT_TRUE(shown(u"socialNoFriends"_s));

  // Bea asks; the request turns up live and Ada accepts it from the list.
  test::SocialCopy bea(options_);
  bea.join(u"bea"_s);
  ASSERT_EQ(await(bea.friends->sendRequest(cloud->auth().currentUser()->uid)), std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([this] { return shown(u"acceptRequest"_s); }, kHearMs));
  click(item(u"acceptRequest"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return shown(u"unfriend"_s) && !shown(u"socialNoFriends"_s); }, kHearMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return bea.friends->friends().size() == 1; }, kHearMs));
}

// Bea, a friend, plays a song: her card on Ada's Social tab shows it. Ada blocks her, the card
// goes, and the blocked people sheet lists her until Ada unblocks her there.
TEST_F(SocialScreenPage, AFriendsSongShowsOnTheirCardUntilBlocked) {
  ASSERT_EQ(await(services->profile()->createProfile(u"Ada"_s, u"ada"_s)), std::nullopt);
  test::SocialCopy bea(options_);
  bea.join(u"bea"_s);
  ASSERT_EQ(await(bea.friends->sendRequest(cloud->auth().currentUser()->uid)), std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([this] { return services->friends()->incomingRequests().size() == 1; }, kHearMs));
  ASSERT_EQ(await(services->friends()->accept(services->friends()->incomingRequests().first().id)), std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bea.friends->friends().size() == 1; }, kHearMs));
  bea.listening.title = u"Tune"_s;
  bea.listening.playing = true;
  bea.listening.share = u"friends"_s;
  bea.presence->stateChanged();

  show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return shown(u"listeningNowCard"_s); }, kHearMs));
  EXPECT_EQ(item(u"listeningNowTitle"_s)->property("text").toString(), u"Tune"_s);
  EXPECT_TRUE(shown(u"listeningNowProgress"_s));
  EXPECT_TRUE(shown(u"friendTier"_s));

  ASSERT_EQ(await(services->blocks()->block(bea.uid)), std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !shown(u"listeningNowCard"_s) && shown(u"socialNoFriends"_s); }, kHearMs));

  click(item(u"socialBlocked"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return shown(u"blockedUsersSheet"_s); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([this] {
    QQuickItem* title = item(u"blockedTitle"_s);
    return title && title->property("text").toString() == u"bea"_s;
  }, kHearMs));
  EXPECT_FALSE(shown(u"blockedNobody"_s));
  click(item(u"unblockPerson"_s));
  EXPECT_TRUE(QTest::qWaitFor([this] { return shown(u"blockedNobody"_s); }, kHearMs));
  EXPECT_FALSE(services->blocks()->isBlocked(bea.uid));
}

TEST_F(SocialScreenPage, SignedOutItSaysWhatSigningInGives) {
  cloud->auth().signOut();
  show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return shown(u"socialSignedOut"_s); }, 5000));
  EXPECT_TRUE(shown(u"socialSignIn"_s));
  EXPECT_FALSE(shown(u"socialSetUp"_s));
  EXPECT_FALSE(shown(u"socialOwnProfile"_s));
}

}  // namespace
}  // namespace pylo
