#include "ui/servers/media_server_sheet_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/secrets/secret_store.h"
#include "l10n/lookup.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/subsonic_controller.h"
#include "support/async.h"
#include "support/media_server_stand_ins.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::HttpRequest;
using test::HttpResponse;

struct JellyfinSheet {
  test::JellyfinStandIn stand{3};
  MemorySecretStore secrets;
  JellyfinController jellyfin{JellyfinSetup{&secrets, u"Linux"_s, JellyfinProfile::wide, {}, {}}};
  MediaServerSheetState sheet{jellyfin};
  QSignalSpy signedIn{&sheet, &MediaServerSheetState::signedIn};

  JellyfinSheet() { jellyfin.start(); }
  QString address() const { return u"127.0.0.1:%1"_s.arg(stand.server.baseUrl().port()); }
};

TEST(MediaServerSheetState, JellyfinNeedsAnAddressAndAUserButNotAPassword) {
  JellyfinSheet t;
  t.sheet.connectTo(u"  "_s, u"ann"_s, u"pw"_s);
  EXPECT_EQ(t.sheet.message(), u"The address and a username are needed."_s);
  t.stand.server.setHandler([&](const HttpRequest& r) {
    if (test::requestUrl(r).path() == u"/Users/AuthenticateByName"_s) return HttpResponse{401, "text/plain", {}};
    return t.stand.serve(r);
  });
  t.sheet.connectTo(t.address(), u"ann"_s, QString());
  EXPECT_TRUE(t.sheet.checking());
  EXPECT_EQ(t.sheet.connectLabel(), u"Checking…"_s);
  t.sheet.connectTo(t.address(), u"ann"_s, QString());
  ASSERT_TRUE(test::spinUntil([&] { return !t.sheet.checking(); }));
  EXPECT_EQ(t.stand.server.requests().size(), 1) << "a second press while checking does nothing";
  EXPECT_EQ(t.sheet.message(), u"Jellyfin didn’t accept that username and password."_s);
}

TEST(MediaServerSheetState, ABareAddressIsToldTheAddressThatAnswered) {
  JellyfinSheet t;
  t.sheet.connectTo(t.address(), u" ann "_s, u"pw"_s);
  ASSERT_TRUE(test::spinUntil([&] { return t.signedIn.size() == 1; }));
  EXPECT_EQ(t.signedIn[0][0].toString(), u"Server connected at %1."_s.arg(t.stand.server.baseUrl().toString()));
  EXPECT_TRUE(t.sheet.connected());
  EXPECT_EQ(t.sheet.signedInAs(), u"Signed in as Ann"_s);
  ASSERT_TRUE(test::spinUntil([&] { return !t.sheet.songs().isEmpty(); }));
  EXPECT_EQ(t.sheet.summary(), u"3 songs"_s);
  EXPECT_EQ(t.sheet.problem(), QString());
  t.stand.server.setHandler([](const HttpRequest&) { return HttpResponse{401, "text/plain", {}}; });
  t.sheet.refresh();
  EXPECT_EQ(t.sheet.refreshLabel(), u"Refreshing…"_s);
  EXPECT_EQ(t.sheet.problem(), QString()) << "hidden while the listing runs";
  ASSERT_TRUE(test::spinUntil([&] { return !t.jellyfin.refreshing(); }));
  EXPECT_EQ(t.sheet.problem(), u"The server no longer accepts this sign-in. Disconnect and connect again."_s);
}

TEST(MediaServerSheetState, AFullAddressIsToldOnlyThatItConnected) {
  JellyfinSheet t;
  t.sheet.connectTo(t.stand.server.baseUrl().toString(), u"ann"_s, u"pw"_s);
  ASSERT_TRUE(test::spinUntil([&] { return t.signedIn.size() == 1; }));
  EXPECT_EQ(t.signedIn[0][0].toString(), u"Server connected."_s);
  ASSERT_TRUE(test::spinUntil([&] { return !t.sheet.songs().isEmpty(); }));
}

TEST(MediaServerSheetState, SubsonicNeedsAllThreeAndSaysTheServersRefusal) {
  test::SubsonicStandIn stand(1);
  MemorySecretStore secrets;
  SubsonicController subsonic(&secrets);
  subsonic.start();
  MediaServerSheetState sheet(subsonic);
  EXPECT_EQ(sheet.title(), u"Your own server"_s);
  sheet.connectTo(stand.server.baseUrl().toString(), u"ann"_s, QString());
  EXPECT_EQ(sheet.message(), u"Address, username and password are all needed."_s);
  sheet.connectTo(stand.server.baseUrl().toString(), u"ann"_s, u"nope"_s);
  ASSERT_TRUE(test::spinUntil([&] { return !sheet.checking(); }));
  EXPECT_EQ(sheet.message(), u"The server didn’t accept that (Wrong username or password)."_s);
  EXPECT_EQ(sheet.summary(), u"Nothing loaded yet"_s);
}

TEST(MediaServerSheetState, TheSummaryNamesTheCap) {
  const L& words = L::of();
  EXPECT_EQ(serverSongsSummary(words, MediaServerKind::jellyfin, 10000, true),
            u"10000 songs · showing the first 10,000 songs"_s);
  EXPECT_EQ(serverSongsSummary(words, MediaServerKind::subsonic, 1, true), u"1 song · showing the first 500 albums"_s);
  EXPECT_EQ(serverSongsSummary(words, MediaServerKind::subsonic, 0, false), u"Nothing loaded yet"_s);
}

}  // namespace
}  // namespace pylo
