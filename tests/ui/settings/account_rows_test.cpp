#include <gtest/gtest.h>

#include "l10n/lookup.h"
#include "state/account/auth_controller.h"
#include "support/async.h"
#include "ui/folders/folders_fixture.h"
#include "ui/settings/delete_account_sheet_state.h"
#include "ui/settings/settings_rows.h"
#include "ui/settings/settings_screen_state.h"
#include "ui/settings/sign_in_sheet_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QStringList keysOf(const QList<SettingsElement>& elements) {
  QStringList keys;
  for (const SettingsElement& element : elements) keys << element.key;
  return keys;
}

class AccountRowsTest : public test::FoldersLibrary {
 protected:
  SettingsCatalogue catalogue(const SettingsFacts& facts) { return settingsCatalogue(L::of(), settings, facts); }
  QList<SettingsElement> accountRows(const SettingsFacts& facts) {
    return settingsSectionRows(catalogue(facts), u"account"_s);
  }
};

TEST_F(AccountRowsTest, EachStateOfTheAccountHasItsRows) {
  struct Case {
    const char* name;
    SettingsFacts facts;
    QStringList keys;
  };
  SettingsFacts unsettled;
  SettingsFacts missing;
  missing.account = missing.cloudMissing = true;
  SettingsFacts signedOut;
  signedOut.account = signedOut.canSignIn = true;
  SettingsFacts noGoogle;
  noGoogle.account = true;
  SettingsFacts signedIn;
  signedIn.account = signedIn.canSignIn = signedIn.signedIn = true;
  signedIn.accountName = u"Ada"_s;
  signedIn.accountEmail = u"ada@example.org"_s;
  SettingsFacts googleUser = signedIn;
  googleUser.linkApple = true;
  SettingsFacts appleUser = signedIn;
  appleUser.linkGoogle = appleUser.connectDrive = true;
  const Case cases[] = {
      {"before start-up settled", unsettled, {}},
      {"no cloud", missing, {u"cloudNotSetUp"_s}},
      {"signed out", signedOut, {u"signIn"_s}},
      // A cloud without a Google client offers nothing to sign in with.
      {"no sign-in", noGoogle, {}},
      {"signed in", signedIn, {u"accountUser"_s, u"signOut"_s, u"downloadData"_s, u"deleteAccount"_s}},
      {"signed in with Google only", googleUser,
       {u"accountUser"_s, u"linkApple"_s, u"signOut"_s, u"downloadData"_s, u"deleteAccount"_s}},
      {"signed in with Apple only", appleUser,
       {u"accountUser"_s, u"linkGoogle"_s, u"connectDrive"_s, u"signOut"_s, u"downloadData"_s, u"deleteAccount"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keysOf(accountRows(c.facts)), c.keys);
    // Where it is shown, the account comes first.
    EXPECT_EQ(keysOf(settingsSections(catalogue(c.facts))).first() == u"account"_s, !c.keys.isEmpty());
  }
}

TEST_F(AccountRowsTest, TheUsersRowShowsTheNameOverTheEmailOrTheEmailAlone) {
  SettingsFacts facts;
  facts.account = facts.signedIn = true;
  facts.accountName = u"Ada"_s;
  facts.accountEmail = u"ada@example.org"_s;
  EXPECT_EQ(accountRows(facts).first().title, u"Ada"_s);
  EXPECT_EQ(accountRows(facts).first().subtitle, u"ada@example.org"_s);
  facts.accountName.clear();
  EXPECT_EQ(accountRows(facts).first().title, u"ada@example.org"_s);
  EXPECT_EQ(accountRows(facts).first().subtitle, QString());
}

TEST_F(AccountRowsTest, TheSignInRowSaysWhileASignInRuns) {
  SettingsFacts facts;
  facts.account = facts.canSignIn = facts.canSignInWithGoogle = facts.signingIn = true;
  EXPECT_EQ(accountRows(facts).first().title, L::of().setSigningIn());
  facts.signingIn = false;
  EXPECT_EQ(accountRows(facts).first().title, L::of().setSignInGoogle());
  // Without Google's sign-in the row names Apple's.
  facts.canSignInWithGoogle = false;
  facts.canSignInWithApple = true;
  EXPECT_EQ(accountRows(facts).first().title, L::of().setSignInApple());
}

TEST_F(AccountRowsTest, TheDriveRowNamesTheAccountOnceOneIsPicked) {
  SettingsFacts facts;
  facts.account = facts.signedIn = facts.connectDrive = true;
  const auto drive = [&] {
    for (const SettingsElement& row : accountRows(facts))
      if (row.key == u"connectDrive"_s) return row;
    return SettingsElement{};
  };
  EXPECT_EQ(drive().subtitle, L::of().setConnectDriveSub());
  facts.driveAccount = u"ada.drive@example.org"_s;
  EXPECT_EQ(drive().subtitle, L::of().setDriveConnectedSub(u"ada.drive@example.org"_s));
}

TEST(SignInButtonsTest, EachProviderThereHasItsButtonInItsState) {
  const L& words = L::of();
  using B = SignInButton;
  using S = SignInButtonState;
  const SignInProvider google = SignInProvider::google, apple = SignInProvider::apple;
  struct Case {
    const char* name;
    SignInChoices choices;
    QList<SignInButton> buttons;
    SignInStart start;
  };
  const Case cases[] = {
      {"neither", {false, false, false, {}}, {}, SignInStart::google},
      {"Google only", {true, false, false, {}}, {B{google, words.setSignInGoogle(), S::ready}}, SignInStart::google},
      {"Apple only", {false, true, false, {}}, {B{apple, words.setSignInApple(), S::ready}}, SignInStart::apple},
      {"both", {true, true, false, {}},
       {B{google, words.setSignInGoogle(), S::ready}, B{apple, words.setSignInApple(), S::ready}}, SignInStart::chooser},
      {"signing in with Google", {true, true, true, google},
       {B{google, words.setSigningIn(), S::signingIn}, B{apple, words.setSignInApple(), S::disabled}},
       SignInStart::chooser},
      // A link or a re-proof runs: every button rests.
      {"linking", {true, true, true, {}},
       {B{google, words.setSignInGoogle(), S::disabled}, B{apple, words.setSignInApple(), S::disabled}},
       SignInStart::chooser},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(signInButtons(words, c.choices), c.buttons);
    EXPECT_EQ(signInStart(c.choices), c.start);
  }
}

TEST_F(AccountRowsTest, ARunWithoutACloudSaysSoOnceTheAccountSettled) {
  Completion<bool> cloudReady;
  AuthController auth(AuthController::Ports{cloudReady, {}, {}, nullptr, nullptr});
  SettingsScreenState::Ports ports{settings, library};
  ports.account.auth = &auth;
  SettingsScreenState state(std::move(ports));
  EXPECT_FALSE(keysOf(settingsSections(state.catalogue())).contains(u"account"_s));
  cloudReady.complete(false);
  ASSERT_TRUE(test::spinUntil([&] { return auth.settled(); }));
  test::settle();
  const QList<SettingsElement> rows = settingsSectionRows(state.catalogue(), u"account"_s);
  ASSERT_EQ(keysOf(rows), QStringList{u"cloudNotSetUp"_s});
  EXPECT_EQ(rows.first().title, L::of().setCloudNotSetUp());
  // Nothing to tap there.
  state.activate(u"cloudNotSetUp"_s);
  EXPECT_FALSE(auth.busy());
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST(DeleteAccountSheetTest, TheWordArmsTheButtonInAnyCase) {
  for (const char* armed : {"delete", "DELETE", "Delete", " delete "})
    EXPECT_TRUE(DeleteAccountSheetState::armed(QString::fromLatin1(armed))) << armed;
  for (const char* not_armed : {"", "deleted", "de lete", "delete it"})
    EXPECT_FALSE(DeleteAccountSheetState::armed(QString::fromLatin1(not_armed))) << not_armed;
}

TEST(DeleteAccountSheetTest, WithoutASignedInUserNothingRuns) {
  DeleteAccountSheetState sheet({});
  sheet.setTyped(QStringLiteral("delete"));
  EXPECT_TRUE(sheet.canDelete());
  sheet.run();
  EXPECT_FALSE(sheet.running());
  EXPECT_EQ(sheet.songsShare(), -1);
  EXPECT_EQ(sheet.songsLine(), QString());
}

}  // namespace
}  // namespace pylo
