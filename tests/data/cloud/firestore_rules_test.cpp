// The security rules on the real engine: three signed-in users and an anonymous caller try
// every access the rules must refuse, and every access the app needs.
#include <gtest/gtest.h>

#include <ostream>

#include "data/cloud/cloud_fixture.h"
#include "data/cloud/firestore_rest.h"
#include "data/cloud/identity_rest.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

enum class Who { ada, bo, cy, anonymous };
enum class Access { get, set, merge, update, create, remove, friendshipsOfMine, everyFriendship, commit, query };

// Ada and Bo are friends; Ada blocked Cy; Cy asked Bo to be friends. Bo hosts a session with Ada
// in it and Cy invited; Ada hosts one with Cy invited.
struct Uids {
  QString ada, bo, cy;

  QString of(Who who) const { return who == Who::ada ? ada : who == Who::bo ? bo : who == Who::cy ? cy : QString(); }
  static QString pair(const QString& x, const QString& y) { return x < y ? x + u'_' + y : y + u'_' + x; }
  QVariantList sorted(const QString& x, const QString& y) const {
    return x < y ? QVariantList{x, y} : QVariantList{y, x};
  }
};

struct RuleCase {
  const char* name;
  Who who;
  Access access;
  std::function<QString(const Uids&)> path;
  std::function<CloudFields(const Uids&)> fields;
  bool allowed;
  std::function<QList<CloudWrite>(const Uids&)> writes = {};  // Access::commit
  std::function<CloudQuery(const Uids&)> query = {};          // Access::query
};

// A failing case names itself.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

using PathOf = std::function<QString(const Uids&)>;
using FieldsOf = std::function<CloudFields(const Uids&)>;
using WritesOf = std::function<QList<CloudWrite>(const Uids&)>;
using QueryOf = std::function<CloudQuery(const Uids&)>;

RuleCase reading(const char* name, Who who, PathOf path, bool allowed) {
  return {name, who, Access::get, std::move(path), {}, allowed};
}
RuleCase writing(const char* name, Who who, Access access, PathOf path, FieldsOf fields, bool allowed) {
  return {name, who, access, std::move(path), std::move(fields), allowed};
}
RuleCase removing(const char* name, Who who, PathOf path, bool allowed) {
  return {name, who, Access::remove, std::move(path), {}, allowed};
}
RuleCase committing(const char* name, Who who, WritesOf writes, bool allowed) {
  return {name, who, Access::commit, {}, {}, allowed, std::move(writes)};
}
RuleCase querying(const char* name, Who who, QueryOf query, bool allowed) {
  return {name, who, Access::query, {}, {}, allowed, {}, std::move(query)};
}

QVariant stamp() { return FieldOp::serverTimestamp(); }
QDateTime fromNow(qint64 seconds) { return QDateTime::currentDateTimeUtc().addSecs(seconds); }
QString longText(int n) { return QString(n, u'x'); }
QString userPath(const QString& uid, const QString& rest) { return u"users/"_s + uid + u'/' + rest; }

CloudQuery presencePage(const QStringList& uids) {
  QVariantList paths;
  for (const QString& uid : uids) paths.append(userPath(uid, u"presence/now"_s));
  return CloudQuery::groupOf(u"presence"_s).where(CloudFilter::documentId(), FilterOp::in, paths);
}
QString sessionPath(const QString& host, const QString& rest = {}) {
  return rest.isEmpty() ? u"sessions/"_s + host : u"sessions/"_s + host + u'/' + rest;
}

// What a host publishes as playing.
QVariantMap playing(QVariant updatedAt = stamp()) {
  return {{u"title"_s, u"Song"_s}, {u"artist"_s, u"Band"_s}, {u"key"_s, u"k1"_s}, {u"art"_s, u""_s},
          {u"durationMs"_s, 200000LL}, {u"url"_s, QVariant()}, {u"positionMs"_s, 1000LL},
          {u"playing"_s, true}, {u"updatedAt"_s, std::move(updatedAt)}};
}

QVariantMap song(const QString& title, const QString& byUid) {
  return {{u"title"_s, title}, {u"artist"_s, u"Band"_s}, {u"durationMs"_s, 185000LL}, {u"byUid"_s, byUid},
          {u"byName"_s, u"Someone"_s}};
}

const QString kLink = u"AAAAAAAAAAAAAAAAAAAAAA"_s;
const QString kExpiredLink = u"BBBBBBBBBBBBBBBBBBBBBB"_s;
const QString kBlockersLink = u"CCCCCCCCCCCCCCCCCCCCCC"_s;
const QString kCode = u"abcdefghijklmnopqrstuvwxyz012345"_s;
const QString kCommit = QString(64, u'a');


QList<CloudWrite> arrangement(const Uids& u) {
  const QDateTime old = fromNow(-2 * 86400);
  return {
      CloudWrite::set(u"users/"_s + u.ada + u"/profile/public"_s, {{u"displayName"_s, u"Ada"_s}, {u"handle"_s, u"ada"_s}}),
      CloudWrite::set(u"users/"_s + u.bo + u"/profile/public"_s, {{u"displayName"_s, u"Bo"_s}}),
      CloudWrite::set(u"users/"_s + u.ada + u"/history/top"_s, {{u"share"_s, u"friends"_s}, {u"streak"_s, 3LL}}),
      CloudWrite::set(u"users/"_s + u.bo + u"/history/top"_s, {{u"share"_s, u"everyone"_s}, {u"streak"_s, 1LL}}),
      CloudWrite::set(u"users/"_s + u.ada + u"/presence/now"_s, {{u"title"_s, u"Song"_s}}),
      CloudWrite::set(u"users/"_s + u.ada + u"/devices/d1"_s, {{u"name"_s, u"Desk"_s}}),
      CloudWrite::set(u"users/"_s + u.ada + u"/blocks/"_s + u.cy, {{u"at"_s, 1LL}}),
      CloudWrite::set(u"handles/ada"_s, {{u"uid"_s, u.ada}}),
      CloudWrite::set(u"friendships/"_s + Uids::pair(u.ada, u.bo),
                      {{u"users"_s, u.sorted(u.ada, u.bo)}, {u"requestedBy"_s, u.ada}, {u"status"_s, u"accepted"_s}}),
      CloudWrite::set(u"friendships/"_s + Uids::pair(u.bo, u.cy),
                      {{u"users"_s, u.sorted(u.bo, u.cy)}, {u"requestedBy"_s, u.cy}, {u"status"_s, u"pending"_s}}),
      CloudWrite::set(userPath(u.ada, u"libraryPrint/current"_s), {{u"fp"_s, u"AAAAAA=="_s}, {u"n"_s, 1LL}, {u"v"_s, 1LL}}),
      CloudWrite::set(userPath(u.ada, u"settings/telegram"_s), {{u"telegramUserId"_s, u"42"_s}}),

      // Ada asked Bo for a song; Bo asked Ada to listen along; Ada reacted to Bo's song and
      // added one to Bo's open playlist in this bucket.
      CloudWrite::set(userPath(u.bo, u"inbox/sr123"_s), {{u"type"_s, u"syncRequest"_s}, {u"from"_s, u.ada},
                                                         {u"to"_s, u.bo}, {u"title"_s, u"Song"_s}, {u"at"_s, old}}),
      CloudWrite::set(userPath(u.ada, u"outbox/sr123"_s), {{u"type"_s, u"syncRequest"_s}, {u"from"_s, u.ada},
                                                           {u"to"_s, u.bo}, {u"title"_s, u"Song"_s}, {u"at"_s, old}}),
      CloudWrite::set(userPath(u.ada, u"inbox/la-"_s + u.bo), {{u"type"_s, u"listenAlong"_s}, {u"from"_s, u.bo},
                                                               {u"to"_s, u.ada}, {u"at"_s, old}}),
      CloudWrite::set(userPath(u.bo, u"outbox/la-"_s + u.ada), {{u"type"_s, u"listenAlong"_s}, {u"from"_s, u.bo},
                                                               {u"to"_s, u.ada}, {u"at"_s, old}}),
      CloudWrite::set(userPath(u.bo, u"inbox/r1"_s), {{u"type"_s, u"reaction"_s}, {u"from"_s, u.ada},
                                                      {u"to"_s, u.bo}, {u"emoji"_s, u"fire"_s}, {u"at"_s, old}}),
      CloudWrite::set(userPath(u.bo, u"inbox/pl-add-1-"_s + u.ada + u"-100"_s),
                      {{u"type"_s, u"playlistAdd"_s}, {u"from"_s, u.ada}, {u"to"_s, u.bo}, {u"title"_s, u"Song"_s},
                       {u"playlist"_s, u"Open"_s}, {u"playlistId"_s, u"1"_s}, {u"count"_s, 1LL}, {u"at"_s, old}}),

      // Bo's playlists: open without approval, invited (Ada) with approval, closed. Cy's is open
      // (and Ada and Cy have no friendship document); Ada's is open, but Ada blocked Cy.
      CloudWrite::set(userPath(u.bo, u"playlists/1"_s),
                      {{u"name"_s, u"Open"_s}, {u"collab"_s, true}, {u"collabMode"_s, u"open"_s},
                       {u"collabApproval"_s, false}, {u"songs"_s, QVariantList{}},
                       {u"extras"_s, QVariantList{song(u"Cy's"_s, u.cy), song(u"Ada's"_s, u.ada)}}}),
      CloudWrite::set(userPath(u.bo, u"playlists/2"_s),
                      {{u"name"_s, u"Invited"_s}, {u"collab"_s, true}, {u"collabMode"_s, u"invited"_s},
                       {u"collaborators"_s, QVariantList{u.ada}}, {u"songs"_s, QVariantList{}}}),
      CloudWrite::set(userPath(u.bo, u"playlists/3"_s),
                      {{u"name"_s, u"Closed"_s}, {u"collab"_s, false}, {u"collabMode"_s, u"open"_s}}),
      CloudWrite::set(userPath(u.cy, u"playlists/5"_s),
                      {{u"name"_s, u"Cy's"_s}, {u"collab"_s, true}, {u"collabMode"_s, u"open"_s},
                       {u"collabApproval"_s, false}}),
      CloudWrite::set(userPath(u.ada, u"playlists/4"_s),
                      {{u"name"_s, u"Ada's"_s}, {u"collab"_s, true}, {u"collabMode"_s, u"open"_s},
                       {u"collabApproval"_s, false}}),

      // Bo's session: Ada joined, Cy invited. Ada's: Cy invited.
      CloudWrite::set(sessionPath(u.bo), {{u"hostUid"_s, u.bo}, {u"members"_s, QVariantList{u.bo, u.ada, u.cy}},
                                          {u"joined"_s, QVariantList{u.bo, u.ada}}, {u"now"_s, playing(old)},
                                          {u"createdAt"_s, old}, {u"have"_s, QVariantMap{{u.ada, u"AAAA"_s}}}}),
      CloudWrite::set(sessionPath(u.ada), {{u"hostUid"_s, u.ada}, {u"members"_s, QVariantList{u.ada, u.cy}},
                                           {u"joined"_s, QVariantList{u.ada}}, {u"now"_s, playing(old)},
                                           {u"createdAt"_s, old}}),
      CloudWrite::set(sessionPath(u.bo, u"chat/m1"_s), {{u"from"_s, u.ada}, {u"text"_s, u"hi"_s}, {u"at"_s, old}}),
      CloudWrite::set(sessionPath(u.bo, u"chat/m2"_s), {{u"from"_s, u.bo}, {u"text"_s, u"hello"_s}, {u"at"_s, old}}),
      CloudWrite::set(sessionPath(u.bo, u"queue/q1"_s), {{u"from"_s, u.ada}, {u"title"_s, u"Song"_s},
                                                         {u"votes"_s, QVariantList{u.ada}}, {u"at"_s, old}}),
      CloudWrite::set(sessionPath(u.bo, u"queue/q2"_s), {{u"from"_s, u.bo}, {u"title"_s, u"Other"_s},
                                                         {u"votes"_s, QVariantList{u.bo}}, {u"at"_s, old}}),
      CloudWrite::set(sessionPath(u.bo, u"party/round"_s),
                      {{u"n"_s, 1LL}, {u"step"_s, 0LL}, {u"commit"_s, kCommit}, {u"clip"_s, u"https://files.example.org/p"_s},
                       {u"choices"_s, QVariantList{QVariantMap{{u"title"_s, u"A"_s}}, QVariantMap{{u"title"_s, u"B"_s}}}},
                       {u"revealed"_s, false}, {u"at"_s, old}}),
      CloudWrite::set(sessionPath(u.bo, u"party/"_s + u.ada), {{u"score"_s, 1LL}}),
      CloudWrite::set(sessionPath(u.bo, u"partyPicks/"_s + u.ada), {{u"round"_s, 1LL}, {u"pick"_s, 0LL}}),
      CloudWrite::set(sessionPath(u.bo, u"fingerprints/"_s + u.ada), {{u"fp"_s, u"AAAA"_s}}),

      CloudWrite::set(u"listenLinks/"_s + kLink, {{u"host"_s, u.bo}, {u"song"_s, false}, {u"expireAt"_s, fromNow(3600)}}),
      CloudWrite::set(u"listenLinks/"_s + kExpiredLink, {{u"host"_s, u.bo}, {u"song"_s, false}, {u"expireAt"_s, old}}),
      CloudWrite::set(u"listenLinks/"_s + kBlockersLink, {{u"host"_s, u.ada}, {u"song"_s, false}, {u"expireAt"_s, fromNow(3600)}}),
      CloudWrite::set(u"telegramLinks/"_s + kCode, {{u"uid"_s, u.ada}}),

      // Ada reported Cy's message; two of Ada's developer report slots are taken, one today.
      CloudWrite::set(u"reports/"_s + u.ada + u'_' + u.cy + u"_message"_s, {{u"from"_s, u.ada}, {u"about"_s, u.cy}}),
      CloudWrite::set(u"reports/app_"_s + u.ada + u"_0"_s, {{u"from"_s, u.ada}, {u"at"_s, fromNow(-3600)}}),
      CloudWrite::set(u"reports/app_"_s + u.ada + u"_1"_s, {{u"from"_s, u.ada}, {u"at"_s, old}}),
  };
}

CloudFields request(const Uids& u, const QString& from, const QString& to) {
  return {{u"users"_s, u.sorted(from, to)},
          {u"requestedBy"_s, from},
          {u"status"_s, u"pending"_s},
          {u"createdAt"_s, FieldOp::serverTimestamp()}};
}

class FirestoreRulesTest : public test::CloudTest, public ::testing::WithParamInterface<RuleCase> {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (auto [who, subject] : {std::pair{Who::ada, u"ada"_s}, {Who::bo, u"bo"_s}, {Who::cy, u"cy"_s}}) {
      auto auth = std::make_unique<IdentityRest>(options_);
      auto user = await(auth->signInWithCredential(test::providerCredential(subject, subject + u"@example.org"_s)));
      ASSERT_TRUE(user) << user.error().message.toStdString();
      (who == Who::ada ? uids_.ada : who == Who::bo ? uids_.bo : uids_.cy) = user->uid;
      accounts_[int(who)] = std::move(auth);
    }
    FirestoreRest admin(options_, &admin_);
    ASSERT_TRUE(await(admin.commit(arrangement(uids_))));
  }

  CloudDb& as(Who who) {
    if (!dbs_[int(who)]) dbs_[int(who)] = std::make_unique<FirestoreRest>(options_, accounts_[int(who)].get());
    return *dbs_[int(who)];
  }

  Expected<void, CloudError> attempt(const RuleCase& c) {
    CloudDb& db = as(c.who);
    const QString path = c.path ? c.path(uids_) : QString();
    const CloudFields fields = c.fields ? c.fields(uids_) : CloudFields{};
    const auto ended = [](const auto& answer) -> Expected<void, CloudError> {
      if (answer) return {};
      return Unexpected{answer.error()};
    };
    switch (c.access) {
      case Access::get: return ended(await(db.get(path)));
      case Access::set: return await(db.set(path, fields));
      case Access::merge: return await(db.merge(path, fields));
      case Access::update: return await(db.update(path, fields));
      case Access::create: return await(db.commit({CloudWrite::create(path, fields)}));
      case Access::remove: return await(db.remove(path));
      case Access::friendshipsOfMine:
        return ended(await(db.query(CloudQuery::of(u"friendships"_s).where(u"users"_s, FilterOp::arrayContains, uids_.of(c.who)))));
      case Access::everyFriendship: return ended(await(db.query(CloudQuery::of(u"friendships"_s))));
      case Access::commit: return await(db.commit(c.writes(uids_)));
      case Access::query: return ended(await(db.query(c.query(uids_))));
    }
    return {};
  }

  test::AdminAuth admin_;
  Uids uids_;
  std::unique_ptr<IdentityRest> accounts_[4];
  std::unique_ptr<FirestoreRest> dbs_[4];
};

TEST_P(FirestoreRulesTest, AllowsOnlyWhatTheAppNeeds) {
  const auto outcome = attempt(GetParam());
  if (GetParam().allowed) {
    EXPECT_TRUE(outcome) << outcome.error().message.toStdString();
  } else {
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, CloudFailure::permissionDenied) << outcome.error().message.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Accesses, FirestoreRulesTest,
    ::testing::Values(
        // The own tree.
        RuleCase{"ownDevice", Who::ada, Access::get, [](auto& u) { return userPath(u.ada, u"devices/d1"_s); }, {}, true},
        RuleCase{"ownNewDevice", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"devices/d2"_s); },
                 [](auto&) { return CloudFields{{u"name"_s, u"Laptop"_s}, {u"at"_s, FieldOp::serverTimestamp()}}; }, true},
        RuleCase{"friendsDevice", Who::bo, Access::get, [](auto& u) { return userPath(u.ada, u"devices/d1"_s); }, {}, false},
        RuleCase{"commandToOthersDevice", Who::bo, Access::update, [](auto& u) { return userPath(u.ada, u"devices/d1"_s); },
                 [](auto&) { return CloudFields{{u"command"_s, u"pause"_s}}; }, false},
        RuleCase{"anonymousUserDocument", Who::anonymous, Access::set, [](auto& u) { return u"users/"_s + u.ada; },
                 [](auto&) { return CloudFields{{u"x"_s, 1LL}}; }, false},
        RuleCase{"othersBlocks", Who::cy, Access::get, [](auto& u) { return userPath(u.ada, u"blocks/"_s + u.cy); }, {}, false},
        RuleCase{"unknownTopLevel", Who::ada, Access::set, [](auto&) { return u"anything/x"_s; },
                 [](auto&) { return CloudFields{{u"x"_s, 1LL}}; }, false},

        // The public profile.
        RuleCase{"profileByFriend", Who::bo, Access::get, [](auto& u) { return userPath(u.ada, u"profile/public"_s); }, {}, true},
        RuleCase{"profileByBlocked", Who::cy, Access::get, [](auto& u) { return userPath(u.ada, u"profile/public"_s); }, {}, false},
        RuleCase{"profileByAnonymous", Who::anonymous, Access::get, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                 {}, false},
        RuleCase{"profileOwnEdit", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                 [](auto&) { return CloudFields{{u"status"_s, u"Hi"_s}, {u"updatedAt"_s, FieldOp::serverTimestamp()}}; }, true},
        RuleCase{"profileOthersEdit", Who::bo, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                 [](auto&) { return CloudFields{{u"status"_s, u"Hi"_s}}; }, false},
        RuleCase{"profileNameTooLong", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                 [](auto&) { return CloudFields{{u"displayName"_s, longText(41)}}; }, false},
        RuleCase{"profileUnknownField", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                 [](auto&) { return CloudFields{{u"admin"_s, true}}; }, false},
        RuleCase{"profileOthersAvatar", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                 [](auto& u) { return CloudFields{{u"photoPath"_s, u"avatars/"_s + u.bo}}; }, false},
        writing("profileStatusTooLong", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                [](auto&) { return CloudFields{{u"status"_s, longText(141)}}; }, false),
        writing("profileBioTooLong", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                [](auto&) { return CloudFields{{u"bio"_s, longText(601)}}; }, false),
        writing("profileLongestTexts", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                [](auto&) {
                  return CloudFields{{u"displayName"_s, longText(40)}, {u"status"_s, longText(140)}, {u"bio"_s, longText(600)}};
                },
                true),
        writing("profileOwnAvatar", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                [](auto& u) { return CloudFields{{u"photoPath"_s, u"avatars/"_s + u.ada}}; }, true),
        writing("profileAvatarElsewhere", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                [](auto& u) { return CloudFields{{u"photoPath"_s, u"avatars/"_s + u.ada + u"/x"_s}}; }, false),

        // The listening summary and presence.
        RuleCase{"historyFriendsOnlyByFriend", Who::bo, Access::get, [](auto& u) { return userPath(u.ada, u"history/top"_s); },
                 {}, true},
        RuleCase{"historyFriendsOnlyByStranger", Who::cy, Access::get,
                 [](auto& u) { return userPath(u.ada, u"history/top"_s); }, {}, false},
        RuleCase{"historyForEveryone", Who::cy, Access::get, [](auto& u) { return userPath(u.bo, u"history/top"_s); }, {}, true},
        RuleCase{"historyBadShare", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"history/top"_s); },
                 [](auto&) { return CloudFields{{u"share"_s, u"all"_s}}; }, false},
        RuleCase{"presenceByFriend", Who::bo, Access::get, [](auto& u) { return userPath(u.ada, u"presence/now"_s); }, {}, true},
        RuleCase{"presenceByBlocked", Who::cy, Access::get, [](auto& u) { return userPath(u.ada, u"presence/now"_s); }, {}, false},
        reading("presenceByNonFriend", Who::bo, [](auto& u) { return userPath(u.cy, u"presence/now"_s); }, false),
        reading("presenceByOwner", Who::ada, [](auto& u) { return userPath(u.ada, u"presence/now"_s); }, true),
        RuleCase{"presenceWrittenByOther", Who::bo, Access::set, [](auto& u) { return userPath(u.ada, u"presence/now"_s); },
                 [](auto&) { return CloudFields{{u"title"_s, u"x"_s}}; }, false},

        // Handles.
        RuleCase{"handleLookUp", Who::bo, Access::get, [](auto&) { return u"handles/ada"_s; }, {}, true},
        RuleCase{"handleLookUpAnonymous", Who::anonymous, Access::get, [](auto&) { return u"handles/ada"_s; }, {}, false},
        committing("handleClaim", Who::bo,
                   [](auto& u) {
                     return QList<CloudWrite>{
                         CloudWrite::create(u"handles/bo_1"_s, {{u"uid"_s, u.bo}}),
                         CloudWrite::merge(userPath(u.bo, u"profile/public"_s),
                                           {{u"handle"_s, u"bo_1"_s}, {u"updatedAt"_s, stamp()}})};
                   },
                   true),
        RuleCase{"handleClaimWithoutProfile", Who::bo, Access::create, [](auto&) { return u"handles/bo_1"_s; },
                 [](auto& u) { return CloudFields{{u"uid"_s, u.bo}}; }, false},
        committing("handleChange", Who::ada,
                   [](auto& u) {
                     return QList<CloudWrite>{
                         CloudWrite::create(u"handles/ada_2"_s, {{u"uid"_s, u.ada}}), CloudWrite::remove(u"handles/ada"_s),
                         CloudWrite::merge(userPath(u.ada, u"profile/public"_s),
                                           {{u"handle"_s, u"ada_2"_s}, {u"updatedAt"_s, stamp()}})};
                   },
                   true),
        committing("handleChangeKeepingTheOld", Who::ada,
                   [](auto& u) {
                     return QList<CloudWrite>{CloudWrite::create(u"handles/ada_2"_s, {{u"uid"_s, u.ada}}),
                                              CloudWrite::merge(userPath(u.ada, u"profile/public"_s),
                                                                {{u"handle"_s, u"ada_2"_s}})};
                   },
                   false),
        writing("profileNamesOthersHandle", Who::bo, Access::merge, [](auto& u) { return userPath(u.bo, u"profile/public"_s); },
                [](auto&) { return CloudFields{{u"handle"_s, u"ada"_s}}; }, false),
        writing("profileNamesUnclaimedHandle", Who::bo, Access::merge,
                [](auto& u) { return userPath(u.bo, u"profile/public"_s); },
                [](auto&) { return CloudFields{{u"handle"_s, u"free_one"_s}}; }, false),
        reading("handleLookUpByBlocked", Who::cy, [](auto&) { return u"handles/ada"_s; }, false),
        querying("handleOfMine", Who::ada,
                 [](auto& u) { return CloudQuery::of(u"handles"_s).where(u"uid"_s, FilterOp::equal, u.ada).limitTo(1); }, true),
        querying("everyHandle", Who::ada, [](auto&) { return CloudQuery::of(u"handles"_s); }, false),
        RuleCase{"handleTooLong", Who::bo, Access::create, [](auto&) { return u"handles/abcdefghijklmnopqrstu"_s; },
                 [](auto& u) { return CloudFields{{u"uid"_s, u.bo}}; }, false},
        RuleCase{"handleClaimForAnother", Who::bo, Access::create, [](auto&) { return u"handles/cy"_s; },
                 [](auto& u) { return CloudFields{{u"uid"_s, u.cy}}; }, false},
        RuleCase{"handleBadPattern", Who::bo, Access::create, [](auto&) { return u"handles/Bo Bo"_s; },
                 [](auto& u) { return CloudFields{{u"uid"_s, u.bo}}; }, false},
        RuleCase{"handleTakeover", Who::bo, Access::set, [](auto&) { return u"handles/ada"_s; },
                 [](auto& u) { return CloudFields{{u"uid"_s, u.bo}}; }, false},
        RuleCase{"handleRemovedByOther", Who::bo, Access::remove, [](auto&) { return u"handles/ada"_s; }, {}, false},
        RuleCase{"handleRemovedByOwner", Who::ada, Access::remove, [](auto&) { return u"handles/ada"_s; }, {}, true},
        // A block of someone with no friendship document: the block alone passes, deleting the
        // missing friendship with it does not.
        committing("blockWithoutFriendship", Who::cy,
                   [](auto& u) {
                     return QList<CloudWrite>{CloudWrite::set(userPath(u.cy, u"blocks/"_s + u.ada), {{u"at"_s, stamp()}})};
                   },
                   true),
        committing("blockDeletingAMissingFriendship", Who::cy,
                   [](auto& u) {
                     return QList<CloudWrite>{CloudWrite::set(userPath(u.cy, u"blocks/"_s + u.ada), {{u"at"_s, stamp()}}),
                                              CloudWrite::remove(u"friendships/"_s + Uids::pair(u.ada, u.cy))};
                   },
                   false),
        committing("blockEndingAFriendship", Who::ada,
                   [](auto& u) {
                     return QList<CloudWrite>{CloudWrite::set(userPath(u.ada, u"blocks/"_s + u.bo), {{u"at"_s, stamp()}}),
                                              CloudWrite::remove(u"friendships/"_s + Uids::pair(u.ada, u.bo))};
                   },
                   true),

        // Friendships.
        RuleCase{"friendshipByMember", Who::ada, Access::get, [](auto& u) { return u"friendships/"_s + Uids::pair(u.ada, u.bo); },
                 {}, true},
        RuleCase{"friendshipByOutsider", Who::cy, Access::get,
                 [](auto& u) { return u"friendships/"_s + Uids::pair(u.ada, u.bo); }, {}, false},
        RuleCase{"friendshipNotYetThere", Who::ada, Access::get,
                 [](auto& u) { return u"friendships/"_s + Uids::pair(u.ada, u.cy); }, {}, true},
        RuleCase{"friendshipsOfMine", Who::bo, Access::friendshipsOfMine, {}, {}, true},
        RuleCase{"everyFriendship", Who::bo, Access::everyFriendship, {}, {}, false},
        RuleCase{"acceptByReceiver", Who::bo, Access::update, [](auto& u) { return u"friendships/"_s + Uids::pair(u.bo, u.cy); },
                 [](auto&) { return CloudFields{{u"status"_s, u"accepted"_s}}; }, true},
        RuleCase{"acceptByAsker", Who::cy, Access::update, [](auto& u) { return u"friendships/"_s + Uids::pair(u.bo, u.cy); },
                 [](auto&) { return CloudFields{{u"status"_s, u"accepted"_s}}; }, false},
        RuleCase{"acceptAndRewrite", Who::bo, Access::update, [](auto& u) { return u"friendships/"_s + Uids::pair(u.bo, u.cy); },
                 [](auto& u) { return CloudFields{{u"status"_s, u"accepted"_s}, {u"requestedBy"_s, u.bo}}; }, false},
        RuleCase{"declineByReceiver", Who::bo, Access::remove, [](auto& u) { return u"friendships/"_s + Uids::pair(u.bo, u.cy); },
                 {}, true},
        RuleCase{"removeByOutsider", Who::ada, Access::remove, [](auto& u) { return u"friendships/"_s + Uids::pair(u.bo, u.cy); },
                 {}, false},
        RuleCase{"requestToBlocker", Who::cy, Access::create, [](auto& u) { return u"friendships/"_s + Uids::pair(u.cy, u.ada); },
                 [](auto& u) { return request(u, u.cy, u.ada); }, false},
        RuleCase{"requestInAnothersName", Who::cy, Access::create,
                 [](auto& u) { return u"friendships/"_s + Uids::pair(u.cy, u.ada); },
                 [](auto& u) { return request(u, u.ada, u.cy); }, false},
        RuleCase{"requestAlreadyAccepted", Who::ada, Access::create,
                 [](auto& u) { return u"friendships/"_s + Uids::pair(u.ada, u.cy); },
                 [](auto& u) {
                   CloudFields fields = request(u, u.ada, u.cy);
                   fields.insert(u"status"_s, u"accepted"_s);
                   return fields;
                 },
                 false},
        RuleCase{"requestUnderAnotherPair", Who::ada, Access::create, [](auto& u) { return u"friendships/"_s + u.ada; },
                 [](auto& u) { return request(u, u.ada, u.cy); }, false},
        RuleCase{"requestAllowed", Who::ada, Access::create, [](auto& u) { return u"friendships/"_s + Uids::pair(u.ada, u.cy); },
                 [](auto& u) { return request(u, u.ada, u.cy); }, true}),
    [](const auto& info) { return std::string(info.param.name); });


// The account's own documents that nobody else reads, and what friends read of them.
INSTANTIATE_TEST_SUITE_P(
    OwnDocuments, FirestoreRulesTest,
    ::testing::Values(
        writing("songOwnWrite", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"songs/k1"_s); },
                [](auto&) {
                  return CloudFields{{u"title"_s, u"Song"_s}, {u"artist"_s, u"Band"_s}, {u"driveId"_s, u"d1"_s},
                                     {u"ext"_s, u".flac"_s}, {u"durationMs"_s, 1000LL}, {u"sizeBytes"_s, 10LL},
                                     {u"localId"_s, u"local|/m/a.flac"_s}, {u"uploadedAt"_s, stamp()}};
                },
                true),
        writing("songUnknownField", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"songs/k1"_s); },
                [](auto&) { return CloudFields{{u"title"_s, u"Song"_s}, {u"owner"_s, u"x"_s}}; }, false),
        reading("songOfAFriend", Who::bo, [](auto& u) { return userPath(u.ada, u"songs/k1"_s); }, false),
        writing("deviceOwnBeat", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"devices/d3"_s); },
                [](auto&) {
                  return CloudFields{{u"name"_s, u"Linux"_s}, {u"platform"_s, u"linux"_s}, {u"title"_s, u"Song"_s},
                                     {u"artist"_s, u"Band"_s}, {u"trackKey"_s, u"local|/m/a.flac"_s},
                                     {u"positionMs"_s, 1000LL}, {u"durationMs"_s, 200000LL}, {u"playing"_s, true},
                                     {u"at"_s, stamp()}, {u"expireAt"_s, fromNow(7 * 86400)}};
                },
                true),
        writing("deviceUnknownField", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"devices/d1"_s); },
                [](auto&) { return CloudFields{{u"queue"_s, QVariantList{u"k1"_s}}}; }, false),
        writing("deviceUnknownPlatform", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"devices/d1"_s); },
                [](auto&) { return CloudFields{{u"platform"_s, u"toaster"_s}}; }, false),
        writing("deviceOfAnotherAccount", Who::bo, Access::merge, [](auto& u) { return userPath(u.ada, u"devices/d9"_s); },
                [](auto&) { return CloudFields{{u"name"_s, u"Mine now"_s}, {u"at"_s, stamp()}}; }, false),
        reading("deviceAnonymous", Who::anonymous, [](auto& u) { return userPath(u.ada, u"devices/d1"_s); }, false),
        removing("deviceOwnRetired", Who::ada, [](auto& u) { return userPath(u.ada, u"devices/d1"_s); }, true),
        removing("deviceRemovedByAnother", Who::cy, [](auto& u) { return userPath(u.ada, u"devices/d1"_s); }, false),
        querying("devicesOfMine", Who::ada, [](auto& u) { return CloudQuery::of(userPath(u.ada, u"devices"_s)); }, true),
        querying("devicesOfAFriend", Who::bo, [](auto& u) { return CloudQuery::of(userPath(u.ada, u"devices"_s)); },
                 false),
        writing("deviceUnknownCommand", Who::ada, Access::update, [](auto& u) { return userPath(u.ada, u"devices/d1"_s); },
                [](auto&) { return CloudFields{{u"command"_s, u"format"_s}}; }, false),
        writing("deviceCommandFromOwnDevice", Who::ada, Access::update,
                [](auto& u) { return userPath(u.ada, u"devices/d1"_s); },
                [](auto&) {
                  return CloudFields{{u"command"_s, u"seek"_s}, {u"commandArg"_s, 5000LL}, {u"commandBy"_s, u"d2"_s},
                                     {u"commandId"_s, u"5f0c1e4e-3b7a-4d2e-9a61-0c2b8e7d9f10"_s}};
                },
                true),
        reading("pushTokensOfOther", Who::bo, [](auto& u) { return userPath(u.ada, u"fcmTokens/t1"_s); }, false),
        writing("pushTokenWrite", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"fcmTokens/t1"_s); },
                [](auto&) { return CloudFields{{u"token"_s, u"t"_s}}; }, false),
        writing("shareLedgerOwn", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"shares/s1"_s); },
                [](auto& u) {
                  return CloudFields{{u"to"_s, u.bo}, {u"title"_s, u"Song"_s}, {u"artist"_s, u"Band"_s},
                                     {u"path"_s, u"shares/"_s + u.ada + u'/' + u.bo + u"/s1.mp3"_s}, {u"at"_s, stamp()}};
                },
                true),
        writing("shareLedgerOthersFile", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"shares/s1"_s); },
                [](auto& u) {
                  return CloudFields{{u"to"_s, u.bo}, {u"path"_s, u"shares/"_s + u.bo + u'/' + u.ada + u"/s1.mp3"_s}};
                },
                false),
        reading("shareLedgerOfOther", Who::bo, [](auto& u) { return userPath(u.ada, u"shares/s1"_s); }, false),
        writing("blockOwn", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"blocks/"_s + u.bo); },
                [](auto&) { return CloudFields{{u"at"_s, stamp()}}; }, true),
        writing("blockSelf", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"blocks/"_s + u.ada); },
                [](auto&) { return CloudFields{{u"at"_s, stamp()}}; }, false),
        writing("blockInAnothersName", Who::cy, Access::remove, [](auto& u) { return userPath(u.ada, u"blocks/"_s + u.cy); },
                {}, false),
        writing("unknownCollection", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"anything/x"_s); },
                [](auto&) { return CloudFields{{u"x"_s, 1LL}}; }, false),

        // Settings: the notification switches; the messaging link only the back end writes.
        writing("notifsOwn", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"settings/notifs"_s); },
                [](auto&) {
                  return CloudFields{{u"friendReq"_s, true}, {u"syncReq"_s, false}, {u"playlist"_s, true}};
                },
                true),
        writing("notifsNotASwitch", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"settings/notifs"_s); },
                [](auto&) { return CloudFields{{u"friendReq"_s, u"yes"_s}}; }, false),
        reading("notifsOfOther", Who::bo, [](auto& u) { return userPath(u.ada, u"settings/notifs"_s); }, false),
        reading("telegramLinkOwn", Who::ada, [](auto& u) { return userPath(u.ada, u"settings/telegram"_s); }, true),
        writing("telegramLinkFaked", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"settings/telegram"_s); },
                [](auto&) { return CloudFields{{u"telegramUserId"_s, u"7"_s}}; }, false),
        removing("telegramUnlink", Who::ada, [](auto& u) { return userPath(u.ada, u"settings/telegram"_s); }, true),
        // Deleting the account pages through each of its collections.
        querying("ownProfileListed", Who::ada, [](auto& u) { return CloudQuery::of(userPath(u.ada, u"profile"_s)).limitTo(100); },
                 true),
        querying("ownPresenceListed", Who::ada,
                 [](auto& u) { return CloudQuery::of(userPath(u.ada, u"presence"_s)).limitTo(100); }, true),
        querying("ownSettingsListed", Who::ada,
                 [](auto& u) { return CloudQuery::of(userPath(u.ada, u"settings"_s)).limitTo(100); }, true),
        querying("ownPrintListed", Who::ada,
                 [](auto& u) { return CloudQuery::of(userPath(u.ada, u"libraryPrint"_s)).limitTo(100); }, true),
        querying("othersPresenceListed", Who::bo,
                 [](auto& u) { return CloudQuery::of(userPath(u.ada, u"presence"_s)).limitTo(100); }, false),
        writing("otherSettingsDocument", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"settings/other"_s); },
                [](auto&) { return CloudFields{{u"x"_s, true}}; }, false),

        // The library print: friends only.
        reading("printByFriend", Who::bo, [](auto& u) { return userPath(u.ada, u"libraryPrint/current"_s); }, true),
        reading("printByBlocked", Who::cy, [](auto& u) { return userPath(u.ada, u"libraryPrint/current"_s); }, false),
        reading("printByAnonymous", Who::anonymous, [](auto& u) { return userPath(u.ada, u"libraryPrint/current"_s); },
                false),
        writing("printOwn", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"libraryPrint/current"_s); },
                [](auto&) {
                  return CloudFields{{u"fp"_s, u"AAAAAA=="_s}, {u"n"_s, 1LL}, {u"v"_s, 1LL}, {u"at"_s, stamp()},
                                     {u"expireAt"_s, fromNow(45 * 86400)}};
                },
                true),
        writing("printTooLong", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"libraryPrint/current"_s); },
                [](auto&) { return CloudFields{{u"fp"_s, longText(220001)}}; }, false),
        writing("printOtherDocument", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"libraryPrint/old"_s); },
                [](auto&) { return CloudFields{{u"fp"_s, u"AAAA"_s}}; }, false),

        // Presence and the listening summary.
        writing("presenceOwn", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"presence/now"_s); },
                [](auto&) {
                  return CloudFields{{u"trackTitle"_s, u"Song"_s}, {u"artist"_s, u"Band"_s}, {u"playing"_s, true},
                                     {u"platform"_s, QVariant()}, {u"posMs"_s, 1000LL}, {u"durMs"_s, 2000LL},
                                     {u"artUrl"_s, QVariant()}, {u"album"_s, u"Album"_s}, {u"trackUri"_s, u""_s},
                                     {u"ref"_s, u""_s}, {u"listenAlong"_s, u"friends"_s}, {u"updatedAt"_s, stamp()},
                                     {u"expireAt"_s, fromNow(7 * 86400)}};
                },
                true),
        writing("presenceUnknownListenAlong", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"presence/now"_s); },
                [](auto&) { return CloudFields{{u"trackTitle"_s, u"Song"_s}, {u"listenAlong"_s, u"everyone"_s}}; }, false),
        reading("presenceByStranger", Who::cy, [](auto& u) { return userPath(u.bo, u"presence/now"_s); }, false),
        querying("presenceOfEveryone", Who::bo, [](auto&) { return CloudQuery::groupOf(u"presence"_s); }, false),
        // Friends' presence read a page at a time: every document of the page must be readable.
        querying("presencePageOfFriends", Who::bo, [](auto& u) { return presencePage({u.ada}); }, true),
        querying("presencePageWithAStranger", Who::bo, [](auto& u) { return presencePage({u.ada, u.cy}); }, false),
        querying("presencePageByBlocked", Who::cy, [](auto& u) { return presencePage({u.ada}); }, false),
        querying("presencePageOfOwn", Who::ada, [](auto& u) { return presencePage({u.ada}); }, true),
        writing("historyOwn", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"history/top"_s); },
                [](auto&) {
                  return CloudFields{{u"share"_s, u"friends"_s}, {u"streak"_s, 3LL}, {u"week"_s, u"2026-W51"_s},
                                     {u"weekMinutes"_s, 90LL}, {u"topTracks"_s, QVariantList{}}, {u"updatedAt"_s, stamp()}};
                },
                true),
        writing("historyNobodyWithSongs", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"history/top"_s); },
                [](auto&) {
                  return CloudFields{{u"share"_s, u"nobody"_s}, {u"topTracks"_s, QVariantList{QVariantMap{{u"title"_s, u"S"_s}}}}};
                },
                false),
        reading("historyForEveryoneByAnonymous", Who::anonymous, [](auto& u) { return userPath(u.bo, u"history/top"_s); },
                false),
        reading("profileByStranger", Who::cy, [](auto& u) { return userPath(u.bo, u"profile/public"_s); }, true),
        writing("profileOldStamp", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"profile/public"_s); },
                [](auto&) { return CloudFields{{u"status"_s, u"Hi"_s}, {u"updatedAt"_s, fromNow(-86400)}}; }, false)),
    [](const auto& info) { return std::string(info.param.name); });

CloudFields sentRequest(const QString& from, const QString& to, QVariant at = stamp()) {
  return {{u"type"_s, u"syncRequest"_s}, {u"from"_s, from}, {u"fromName"_s, u"Ada"_s}, {u"fromHandle"_s, u"ada"_s},
          {u"to"_s, to}, {u"toName"_s, u"Bo"_s}, {u"title"_s, u"Song"_s}, {u"artist"_s, u"Band"_s}, {u"at"_s, std::move(at)}};
}
CloudFields sentShare(const Uids& u, const QString& path) {
  return {{u"type"_s, u"songShared"_s}, {u"from"_s, u.bo}, {u"fromName"_s, u"Bo"_s}, {u"fromHandle"_s, u""_s},
          {u"to"_s, u.ada}, {u"title"_s, u"Song"_s}, {u"artist"_s, u"Band"_s}, {u"path"_s, path}, {u"at"_s, stamp()}};
}
CloudFields sentReaction(const QString& from, const QString& to, const QString& emoji) {
  return {{u"type"_s, u"reaction"_s}, {u"from"_s, from}, {u"fromName"_s, u""_s}, {u"fromHandle"_s, u""_s},
          {u"to"_s, to}, {u"emoji"_s, emoji}, {u"title"_s, u"Song"_s}, {u"artist"_s, u"Band"_s}, {u"at"_s, stamp()}};
}
CloudFields sentListenAlong(const QString& from, const QString& to) {
  return {{u"type"_s, u"listenAlong"_s}, {u"from"_s, from}, {u"fromName"_s, u"Bo"_s}, {u"fromHandle"_s, u""_s},
          {u"to"_s, to}, {u"at"_s, stamp()}};
}
CloudFields sentNotice(const QString& from, const QString& to, const QString& playlistId, QVariant count) {
  return {{u"type"_s, u"playlistAdd"_s}, {u"from"_s, from}, {u"fromName"_s, u""_s}, {u"fromHandle"_s, u""_s},
          {u"to"_s, to}, {u"title"_s, u"New"_s}, {u"playlist"_s, u"Open"_s}, {u"playlistId"_s, playlistId},
          {u"count"_s, std::move(count)}, {u"at"_s, stamp()}};
}
QString noticePath(const Uids& u, const QString& playlistId, const QString& bucket) {
  return userPath(u.bo, u"inbox/pl-add-"_s + playlistId + u'-' + u.ada + u'-' + bucket);
}

// Inbox and outbox: who drops what into whose inbox, and who takes it back.
INSTANTIATE_TEST_SUITE_P(
    Inbox, FirestoreRulesTest,
    ::testing::Values(
        querying("inboxOwn", Who::bo,
                 [](auto& u) { return CloudQuery::of(userPath(u.bo, u"inbox"_s)).orderBy(u"at"_s, true).limitTo(60); }, true),
        reading("inboxOfOther", Who::ada, [](auto& u) { return userPath(u.bo, u"inbox/sr123"_s); }, false),
        reading("outboxOfOther", Who::bo, [](auto& u) { return userPath(u.ada, u"outbox/sr123"_s); }, false),
        committing("songRequestSent", Who::ada,
                   [](auto& u) {
                     return QList<CloudWrite>{CloudWrite::set(userPath(u.bo, u"inbox/sr42"_s), sentRequest(u.ada, u.bo)),
                                              CloudWrite::set(userPath(u.ada, u"outbox/sr42"_s), sentRequest(u.ada, u.bo))};
                   },
                   true),
        writing("songRequestAskedAgain", Who::ada, Access::set, [](auto& u) { return userPath(u.bo, u"inbox/sr123"_s); },
                [](auto& u) { return sentRequest(u.ada, u.bo); }, true),
        writing("songRequestToStranger", Who::cy, Access::set, [](auto& u) { return userPath(u.bo, u"inbox/sr42"_s); },
                [](auto& u) { return sentRequest(u.cy, u.bo); }, false),
        writing("songRequestWithoutAnyPair", Who::ada, Access::set, [](auto& u) { return userPath(u.cy, u"inbox/sr42"_s); },
                [](auto& u) { return sentRequest(u.ada, u.cy); }, false),
        writing("songRequestToBlocker", Who::cy, Access::set, [](auto& u) { return userPath(u.ada, u"inbox/sr42"_s); },
                [](auto& u) { return sentRequest(u.cy, u.ada); }, false),
        writing("songRequestInAnothersName", Who::bo, Access::set, [](auto& u) { return userPath(u.ada, u"inbox/sr42"_s); },
                [](auto& u) { return sentRequest(u.cy, u.ada); }, false),
        writing("songRequestOldStamp", Who::ada, Access::set, [](auto& u) { return userPath(u.bo, u"inbox/sr42"_s); },
                [](auto& u) { return sentRequest(u.ada, u.bo, fromNow(-86400)); }, false),
        writing("songRequestOtherId", Who::ada, Access::set, [](auto& u) { return userPath(u.bo, u"inbox/x42"_s); },
                [](auto& u) { return sentRequest(u.ada, u.bo); }, false),
        writing("songRequestOverAnothersItem", Who::bo, Access::set,
                [](auto& u) { return userPath(u.ada, u"inbox/la-"_s + u.bo); },
                [](auto& u) { return sentRequest(u.bo, u.ada); }, false),
        writing("itemIntoOwnInbox", Who::bo, Access::set, [](auto& u) { return userPath(u.bo, u"inbox/sr42"_s); },
                [](auto& u) { return sentRequest(u.bo, u.bo); }, false),
        writing("botFileFromAUser", Who::ada, Access::set, [](auto& u) { return userPath(u.bo, u"inbox/t1"_s); },
                [](auto& u) {
                  return CloudFields{{u"type"_s, u"telegramFile"_s}, {u"from"_s, u.ada}, {u"to"_s, u.bo},
                                     {u"path"_s, u"telegram/"_s + u.bo + u"/x.mp3"_s}, {u"at"_s, stamp()}};
                },
                false),
        committing("songRequestAnswered", Who::bo,
                   [](auto& u) {
                     return QList<CloudWrite>{
                         CloudWrite::remove(userPath(u.bo, u"inbox/sr123"_s)), CloudWrite::remove(userPath(u.ada, u"outbox/sr123"_s)),
                         CloudWrite::set(userPath(u.ada, u"inbox/sssr123"_s),
                                         sentShare(u, u"shares/"_s + u.bo + u'/' + u.ada + u"/5f0c1e4e.mp3"_s))};
                   },
                   true),
        writing("songSharedUnasked", Who::ada, Access::set, [](auto& u) { return userPath(u.bo, u"inbox/sssr123"_s); },
                [](auto& u) {
                  CloudFields fields = sentShare(u, u"shares/"_s + u.ada + u'/' + u.bo + u"/x.mp3"_s);
                  fields[u"from"_s] = u.ada;
                  fields[u"to"_s] = u.bo;
                  return fields;
                },
                false),
        writing("songSharedOthersFile", Who::bo, Access::set, [](auto& u) { return userPath(u.ada, u"inbox/sssr123"_s); },
                [](auto& u) { return sentShare(u, u"shares/"_s + u.ada + u'/' + u.bo + u"/x.mp3"_s); }, false),
        committing("songRequestWithdrawn", Who::ada,
                   [](auto& u) {
                     return QList<CloudWrite>{CloudWrite::remove(userPath(u.ada, u"outbox/sr123"_s)),
                                              CloudWrite::remove(userPath(u.bo, u"inbox/sr123"_s))};
                   },
                   true),
        removing("songRequestWithdrawnByOther", Who::cy, [](auto& u) { return userPath(u.bo, u"inbox/sr123"_s); }, false),
        removing("outboxCopyRemovedByOther", Who::cy, [](auto& u) { return userPath(u.ada, u"outbox/sr123"_s); }, false),
        writing("outboxInAnothersName", Who::ada, Access::set, [](auto& u) { return userPath(u.ada, u"outbox/sr42"_s); },
                [](auto& u) { return sentRequest(u.bo, u.ada); }, false),
        writing("reactionSent", Who::ada, Access::create, [](auto& u) { return userPath(u.bo, u"inbox/r2"_s); },
                [](auto& u) { return sentReaction(u.ada, u.bo, u"heart"_s); }, true),
        writing("reactionUnknown", Who::ada, Access::create, [](auto& u) { return userPath(u.bo, u"inbox/r2"_s); },
                [](auto& u) { return sentReaction(u.ada, u.bo, u"<script>"_s); }, false),
        writing("reactionToStranger", Who::cy, Access::create, [](auto& u) { return userPath(u.bo, u"inbox/r2"_s); },
                [](auto& u) { return sentReaction(u.cy, u.bo, u"heart"_s); }, false),
        writing("reactionRewritten", Who::ada, Access::set, [](auto& u) { return userPath(u.bo, u"inbox/r1"_s); },
                [](auto& u) { return sentReaction(u.ada, u.bo, u"heart"_s); }, false),
        removing("reactionTakenBack", Who::ada, [](auto& u) { return userPath(u.bo, u"inbox/r1"_s); }, false),

        // Listen-along requests.
        committing("listenAlongAsked", Who::bo,
                   [](auto& u) {
                     return QList<CloudWrite>{
                         CloudWrite::set(userPath(u.ada, u"inbox/la-"_s + u.bo), sentListenAlong(u.bo, u.ada)),
                         CloudWrite::set(userPath(u.bo, u"outbox/la-"_s + u.ada),
                                         {{u"type"_s, u"listenAlong"_s}, {u"from"_s, u.bo}, {u"to"_s, u.ada},
                                          {u"toName"_s, u"Ada"_s}, {u"at"_s, stamp()}})};
                   },
                   true),
        writing("listenAlongUnderAnothersId", Who::ada, Access::set,
                [](auto& u) { return userPath(u.bo, u"inbox/la-"_s + u.cy); },
                [](auto& u) { return sentListenAlong(u.ada, u.bo); }, false),
        writing("listenAlongAnsweredBySender", Who::bo, Access::set,
                [](auto& u) { return userPath(u.ada, u"inbox/la-"_s + u.bo); },
                [](auto& u) {
                  CloudFields fields = sentListenAlong(u.bo, u.ada);
                  fields.insert(u"answer"_s, u"accepted"_s);
                  return fields;
                },
                false),
        writing("listenAlongAccepted", Who::ada, Access::update, [](auto& u) { return userPath(u.ada, u"inbox/la-"_s + u.bo); },
                [](auto&) { return CloudFields{{u"answer"_s, u"accepted"_s}}; }, true),
        writing("listenAlongAcceptedAndRewritten", Who::ada, Access::update,
                [](auto& u) { return userPath(u.ada, u"inbox/la-"_s + u.bo); },
                [](auto& u) { return CloudFields{{u"answer"_s, u"accepted"_s}, {u"from"_s, u.ada}}; }, false),
        writing("listenAlongWithdrawn", Who::bo, Access::update, [](auto& u) { return userPath(u.ada, u"inbox/la-"_s + u.bo); },
                [](auto&) { return CloudFields{{u"answer"_s, u"withdrawn"_s}}; }, true),
        writing("listenAlongAcceptedByAsker", Who::bo, Access::update,
                [](auto& u) { return userPath(u.ada, u"inbox/la-"_s + u.bo); },
                [](auto&) { return CloudFields{{u"answer"_s, u"accepted"_s}}; }, false),
        committing("listenAlongDeclined", Who::ada,
                   [](auto& u) {
                     return QList<CloudWrite>{
                         CloudWrite::update(userPath(u.ada, u"inbox/la-"_s + u.bo), {{u"answer"_s, u"declined"_s}}),
                         CloudWrite::remove(userPath(u.bo, u"outbox/la-"_s + u.ada))};
                   },
                   true),

        // Playlist notices, written with the contribution they tell of.
        committing("playlistNoticeWithSong", Who::ada,
                   [](auto& u) {
                     return QList<CloudWrite>{
                         CloudWrite::update(userPath(u.bo, u"playlists/1"_s),
                                            {{u"extras"_s, FieldOp::arrayUnion({song(u"New"_s, u.ada)})}}),
                         CloudWrite::merge(noticePath(u, u"1"_s, u"101"_s), sentNotice(u.ada, u.bo, u"1"_s, FieldOp::increment(1)))};
                   },
                   true),
        writing("playlistNoticeCountsOnMore", Who::ada, Access::merge, [](auto& u) { return noticePath(u, u"1"_s, u"100"_s); },
                [](auto& u) { return sentNotice(u.ada, u.bo, u"1"_s, FieldOp::increment(1)); }, true),
        writing("playlistNoticeCountJumps", Who::ada, Access::merge, [](auto& u) { return noticePath(u, u"1"_s, u"100"_s); },
                [](auto& u) { return sentNotice(u.ada, u.bo, u"1"_s, FieldOp::increment(5)); }, false),
        writing("playlistNoticeOfClosedPlaylist", Who::ada, Access::merge,
                [](auto& u) { return noticePath(u, u"3"_s, u"101"_s); },
                [](auto& u) { return sentNotice(u.ada, u.bo, u"3"_s, FieldOp::increment(1)); }, false),
        writing("playlistNoticeUnderOtherId", Who::ada, Access::merge,
                [](auto& u) { return userPath(u.bo, u"inbox/pl-add-2-"_s + u.ada + u"-101"_s); },
                [](auto& u) { return sentNotice(u.ada, u.bo, u"1"_s, FieldOp::increment(1)); }, false)),
    [](const auto& info) { return std::string(info.param.name); });

CloudFields newSession(const QString& host, QVariantList members, QVariantList joined) {
  return {{u"hostUid"_s, host}, {u"members"_s, std::move(members)}, {u"joined"_s, std::move(joined)},
          {u"now"_s, playing()}, {u"createdAt"_s, stamp()}};
}
CloudFields chatLine(const QString& from, const QString& text) {
  return {{u"from"_s, from}, {u"fromName"_s, u"Ada"_s}, {u"text"_s, text}, {u"at"_s, stamp()}};
}
CloudFields songAsked(const QString& from, QVariantList votes) {
  return {{u"from"_s, from}, {u"fromName"_s, u""_s}, {u"title"_s, u"Song"_s}, {u"artist"_s, u"Band"_s},
          {u"durationMs"_s, 1000LL}, {u"votes"_s, std::move(votes)}, {u"at"_s, stamp()}};
}
CloudFields partyRound(QVariantList choices) {
  return {{u"n"_s, 2LL}, {u"step"_s, 0LL}, {u"choices"_s, std::move(choices)}, {u"commit"_s, kCommit},
          {u"clip"_s, u"https://files.example.org/party.wav"_s}, {u"from"_s, 0LL}, {u"revealed"_s, false},
          {u"at"_s, stamp()}};
}
QVariantMap choice(const QString& title) { return {{u"title"_s, title}, {u"artist"_s, u"Band"_s}}; }
CloudFields pick(qint64 index) {
  return {{u"round"_s, 1LL}, {u"pick"_s, index}, {u"step"_s, 0LL}, {u"at"_s, stamp()}};
}
CloudFields listenLink(const QString& host, qint64 expiresIn) {
  return {{u"host"_s, host}, {u"song"_s, false}, {u"at"_s, stamp()}, {u"expireAt"_s, fromNow(expiresIn)}};
}

// Listening together: the host's session, its room, its party and its links.
INSTANTIATE_TEST_SUITE_P(
    Sessions, FirestoreRulesTest,
    ::testing::Values(
        reading("sessionByJoinedFriend", Who::ada, [](auto& u) { return sessionPath(u.bo); }, true),
        reading("sessionByInvitedStranger", Who::cy, [](auto& u) { return sessionPath(u.bo); }, true),
        reading("sessionByBlocked", Who::cy, [](auto& u) { return sessionPath(u.ada); }, false),
        reading("sessionByAnonymous", Who::anonymous, [](auto& u) { return sessionPath(u.bo); }, false),
        reading("sessionOfStranger", Who::ada, [](auto& u) { return sessionPath(u.ada + u"x"_s); }, false),
        writing("sessionStarted", Who::cy, Access::set, [](auto& u) { return sessionPath(u.cy); },
                [](auto& u) { return newSession(u.cy, {u.cy, u.bo}, {u.cy}); }, true),
        writing("sessionStartedInAnothersName", Who::cy, Access::set, [](auto& u) { return sessionPath(u.cy); },
                [](auto& u) { return newSession(u.bo, {u.bo, u.cy}, {u.bo}); }, false),
        writing("sessionStartedWithOthersJoined", Who::cy, Access::set, [](auto& u) { return sessionPath(u.cy); },
                [](auto& u) { return newSession(u.cy, {u.cy, u.bo}, {u.cy, u.bo}); }, false),
        writing("sessionOfAnother", Who::cy, Access::set, [](auto& u) { return sessionPath(u.bo); },
                [](auto& u) { return newSession(u.bo, {u.bo, u.cy}, {u.bo}); }, false),
        writing("sessionPublished", Who::bo, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto&) { return CloudFields{{u"now"_s, playing()}}; }, true),
        writing("sessionPublishedWithOldStamp", Who::bo, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto&) { return CloudFields{{u"now"_s, playing(fromNow(-600))}}; }, false),
        writing("sessionInviteByHost", Who::bo, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto&) { return CloudFields{{u"members"_s, FieldOp::arrayUnion({u"someone"_s})}}; }, true),
        writing("sessionFingerprintEntryByHost", Who::bo, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto& u) { return CloudFields{{u"have."_s + u.cy, u"AAAA"_s}}; }, false),
        writing("sessionJoinedWhenInvited", Who::cy, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto& u) { return CloudFields{{u"joined"_s, FieldOp::arrayUnion({u.cy})}}; }, true),
        writing("sessionJoinedUninvited", Who::bo, Access::update, [](auto& u) { return sessionPath(u.ada); },
                [](auto& u) { return CloudFields{{u"joined"_s, FieldOp::arrayUnion({u.bo})}}; }, false),
        writing("sessionJoinedByBlocked", Who::cy, Access::update, [](auto& u) { return sessionPath(u.ada); },
                [](auto& u) { return CloudFields{{u"joined"_s, FieldOp::arrayUnion({u.cy})}}; }, false),
        writing("sessionJoinsAnother", Who::ada, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto& u) { return CloudFields{{u"joined"_s, FieldOp::arrayUnion({u.cy})}}; }, false),
        writing("sessionInviteByMember", Who::ada, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto&) { return CloudFields{{u"members"_s, FieldOp::arrayUnion({u"someone"_s})}}; }, false),
        writing("sessionLeft", Who::ada, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto& u) {
                  return CloudFields{{u"members"_s, FieldOp::arrayRemove({u.ada})},
                                     {u"joined"_s, FieldOp::arrayRemove({u.ada})}, {u"have."_s + u.ada, FieldOp::deleteField()}};
                },
                true),
        writing("sessionInviteDeclined", Who::cy, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto& u) {
                  return CloudFields{{u"members"_s, FieldOp::arrayRemove({u.cy})}, {u"joined"_s, FieldOp::arrayRemove({u.cy})}};
                },
                true),
        writing("sessionMemberRemovesAnother", Who::ada, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto& u) { return CloudFields{{u"joined"_s, FieldOp::arrayRemove({u.bo})}}; }, false),
        writing("sessionMemberDropsOthersEntry", Who::cy, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto& u) { return CloudFields{{u"have."_s + u.ada, FieldOp::deleteField()}}; }, false),
        writing("sessionMemberPublishes", Who::ada, Access::update, [](auto& u) { return sessionPath(u.bo); },
                [](auto&) { return CloudFields{{u"now"_s, playing()}}; }, false),
        removing("sessionEndedByMember", Who::ada, [](auto& u) { return sessionPath(u.bo); }, false),
        removing("sessionEndedByHost", Who::bo, [](auto& u) { return sessionPath(u.bo); }, true),

        // Fingerprints: each participant's own; the host reads them all.
        writing("fingerprintOwn", Who::ada, Access::set, [](auto& u) { return sessionPath(u.bo, u"fingerprints/"_s + u.ada); },
                [](auto&) { return CloudFields{{u"fp"_s, u"AAAA"_s}, {u"at"_s, stamp()}}; }, true),
        writing("fingerprintForAnother", Who::ada, Access::set,
                [](auto& u) { return sessionPath(u.bo, u"fingerprints/"_s + u.cy); },
                [](auto&) { return CloudFields{{u"fp"_s, u"AAAA"_s}, {u"at"_s, stamp()}}; }, false),
        writing("fingerprintBeforeJoining", Who::cy, Access::set,
                [](auto& u) { return sessionPath(u.bo, u"fingerprints/"_s + u.cy); },
                [](auto&) { return CloudFields{{u"fp"_s, u"AAAA"_s}, {u"at"_s, stamp()}}; }, false),
        querying("fingerprintsByHost", Who::bo, [](auto& u) { return CloudQuery::of(sessionPath(u.bo, u"fingerprints"_s)); },
                 true),
        querying("fingerprintsByMember", Who::ada,
                 [](auto& u) { return CloudQuery::of(sessionPath(u.bo, u"fingerprints"_s)); }, false),

        // The room.
        querying("chatReadByMember", Who::ada,
                 [](auto& u) { return CloudQuery::of(sessionPath(u.bo, u"chat"_s)).orderBy(u"at"_s).limitTo(60); }, true),
        querying("chatReadByInvited", Who::cy,
                 [](auto& u) { return CloudQuery::of(sessionPath(u.bo, u"chat"_s)).orderBy(u"at"_s).limitTo(60); }, false),
        writing("chatSaid", Who::ada, Access::create, [](auto& u) { return sessionPath(u.bo, u"chat/m3"_s); },
                [](auto& u) { return chatLine(u.ada, u"hello"_s); }, true),
        writing("chatTooLong", Who::ada, Access::create, [](auto& u) { return sessionPath(u.bo, u"chat/m3"_s); },
                [](auto& u) { return chatLine(u.ada, longText(301)); }, false),
        writing("chatLongest", Who::ada, Access::create, [](auto& u) { return sessionPath(u.bo, u"chat/m3"_s); },
                [](auto& u) { return chatLine(u.ada, longText(300)); }, true),
        writing("chatEmpty", Who::ada, Access::create, [](auto& u) { return sessionPath(u.bo, u"chat/m3"_s); },
                [](auto& u) { return chatLine(u.ada, u""_s); }, false),
        writing("chatInAnothersName", Who::ada, Access::create, [](auto& u) { return sessionPath(u.bo, u"chat/m3"_s); },
                [](auto& u) { return chatLine(u.bo, u"hello"_s); }, false),
        writing("chatByInvited", Who::cy, Access::create, [](auto& u) { return sessionPath(u.bo, u"chat/m3"_s); },
                [](auto& u) { return chatLine(u.cy, u"hello"_s); }, false),
        writing("chatEdited", Who::ada, Access::update, [](auto& u) { return sessionPath(u.bo, u"chat/m1"_s); },
                [](auto&) { return CloudFields{{u"text"_s, u"changed"_s}}; }, false),
        removing("chatTakenBackByAuthor", Who::ada, [](auto& u) { return sessionPath(u.bo, u"chat/m1"_s); }, true),
        removing("chatTakenBackByHost", Who::bo, [](auto& u) { return sessionPath(u.bo, u"chat/m1"_s); }, true),
        removing("chatTakenBackByOther", Who::ada, [](auto& u) { return sessionPath(u.bo, u"chat/m2"_s); }, false),
        writing("songAsked", Who::ada, Access::create, [](auto& u) { return sessionPath(u.bo, u"queue/q3"_s); },
                [](auto& u) { return songAsked(u.ada, {u.ada}); }, true),
        writing("songAskedWithOthersVotes", Who::ada, Access::create, [](auto& u) { return sessionPath(u.bo, u"queue/q3"_s); },
                [](auto& u) { return songAsked(u.ada, {u.ada, u.bo}); }, false),
        writing("songVoted", Who::bo, Access::update, [](auto& u) { return sessionPath(u.bo, u"queue/q1"_s); },
                [](auto& u) { return CloudFields{{u"votes"_s, QVariantList{u.ada, u.bo}}}; }, true),
        writing("songVotedForAnother", Who::bo, Access::update, [](auto& u) { return sessionPath(u.bo, u"queue/q1"_s); },
                [](auto& u) { return CloudFields{{u"votes"_s, QVariantList{u.ada, u.cy}}}; }, false),
        writing("songVoteOfAnotherTaken", Who::bo, Access::update, [](auto& u) { return sessionPath(u.bo, u"queue/q1"_s); },
                [](auto&) { return CloudFields{{u"votes"_s, QVariantList{}}}; }, false),
        writing("songRequestRetitled", Who::ada, Access::update, [](auto& u) { return sessionPath(u.bo, u"queue/q1"_s); },
                [](auto&) { return CloudFields{{u"title"_s, u"Other"_s}}; }, false),
        removing("songRequestDroppedByAuthor", Who::ada, [](auto& u) { return sessionPath(u.bo, u"queue/q1"_s); }, true),
        removing("songRequestDroppedByOther", Who::ada, [](auto& u) { return sessionPath(u.bo, u"queue/q2"_s); }, false),

        // Party rounds.
        writing("partyRoundByHost", Who::bo, Access::set, [](auto& u) { return sessionPath(u.bo, u"party/round"_s); },
                [](auto&) { return partyRound({choice(u"A"_s), choice(u"B"_s), choice(u"C"_s)}); }, true),
        writing("partyRoundByMember", Who::ada, Access::set, [](auto& u) { return sessionPath(u.bo, u"party/round"_s); },
                [](auto&) { return partyRound({choice(u"A"_s), choice(u"B"_s)}); }, false),
        writing("partyRoundOneChoice", Who::bo, Access::set, [](auto& u) { return sessionPath(u.bo, u"party/round"_s); },
                [](auto&) { return partyRound({choice(u"A"_s)}); }, false),
        writing("partyRoundBadChoice", Who::bo, Access::set, [](auto& u) { return sessionPath(u.bo, u"party/round"_s); },
                [](auto&) { return partyRound({choice(u"A"_s), choice(u"B"_s), choice(u""_s)}); }, false),
        writing("partyRoundRevealed", Who::bo, Access::update, [](auto& u) { return sessionPath(u.bo, u"party/round"_s); },
                [](auto&) {
                  return CloudFields{{u"revealed"_s, true}, {u"answer"_s, 1LL}, {u"secret"_s, u"s3cr3t"_s}};
                },
                true),
        writing("partyRoundRevealedByMember", Who::ada, Access::update,
                [](auto& u) { return sessionPath(u.bo, u"party/round"_s); },
                [](auto&) {
                  return CloudFields{{u"revealed"_s, true}, {u"answer"_s, 0LL}, {u"secret"_s, u"guess"_s}};
                },
                false),
        writing("partyRoundUnknownField", Who::bo, Access::update, [](auto& u) { return sessionPath(u.bo, u"party/round"_s); },
                [](auto&) { return CloudFields{{u"winner"_s, u"me"_s}}; }, false),
        writing("partyScoreOwn", Who::ada, Access::merge, [](auto& u) { return sessionPath(u.bo, u"party/"_s + u.ada); },
                [](auto&) { return CloudFields{{u"score"_s, 3LL}, {u"round"_s, 1LL}, {u"last"_s, 2LL}}; }, true),
        writing("partyScoreOfAnother", Who::ada, Access::merge, [](auto& u) { return sessionPath(u.bo, u"party/"_s + u.cy); },
                [](auto&) { return CloudFields{{u"score"_s, 0LL}}; }, false),
        writing("partyScoreByHost", Who::bo, Access::merge, [](auto& u) { return sessionPath(u.bo, u"party/"_s + u.bo); },
                [](auto&) { return CloudFields{{u"score"_s, 9LL}}; }, false),
        writing("partyScoreByInvited", Who::cy, Access::merge, [](auto& u) { return sessionPath(u.bo, u"party/"_s + u.cy); },
                [](auto&) { return CloudFields{{u"score"_s, 1LL}}; }, false),
        querying("partyScoresByMember", Who::ada, [](auto& u) { return CloudQuery::of(sessionPath(u.bo, u"party"_s)); }, true),
        querying("partyScoresByInvited", Who::cy, [](auto& u) { return CloudQuery::of(sessionPath(u.bo, u"party"_s)); }, false),
        committing("partyPicked", Who::ada,
                   [](auto& u) {
                     return QList<CloudWrite>{
                         CloudWrite::set(sessionPath(u.bo, u"partyPicks/"_s + u.ada), pick(1)),
                         CloudWrite::merge(sessionPath(u.bo, u"party/"_s + u.ada), {{u"answered"_s, 1LL}})};
                   },
                   true),
        writing("partyPickOutOfRange", Who::ada, Access::set, [](auto& u) { return sessionPath(u.bo, u"partyPicks/"_s + u.ada); },
                [](auto&) { return pick(4); }, false),
        querying("partyPicksByMember", Who::ada, [](auto& u) { return CloudQuery::of(sessionPath(u.bo, u"partyPicks"_s)); },
                 false),
        reading("partyPickOwn", Who::ada, [](auto& u) { return sessionPath(u.bo, u"partyPicks/"_s + u.ada); }, true),

        // Listen links.
        writing("linkMade", Who::bo, Access::set, [](auto&) { return u"listenLinks/DDDDDDDDDDDDDDDDDDDDDD"_s; },
                [](auto& u) { return listenLink(u.bo, 86400); }, true),
        writing("linkWithoutSession", Who::cy, Access::set, [](auto&) { return u"listenLinks/DDDDDDDDDDDDDDDDDDDDDD"_s; },
                [](auto& u) { return listenLink(u.cy, 86400); }, false),
        writing("linkForAnother", Who::ada, Access::set, [](auto&) { return u"listenLinks/DDDDDDDDDDDDDDDDDDDDDD"_s; },
                [](auto& u) { return listenLink(u.bo, 86400); }, false),
        writing("linkLastingTwoDays", Who::bo, Access::set, [](auto&) { return u"listenLinks/DDDDDDDDDDDDDDDDDDDDDD"_s; },
                [](auto& u) { return listenLink(u.bo, 2 * 86400); }, false),
        writing("linkShortToken", Who::bo, Access::set, [](auto&) { return u"listenLinks/DDDD"_s; },
                [](auto& u) { return listenLink(u.bo, 86400); }, false),
        reading("linkOpenedByFriend", Who::ada, [](auto&) { return u"listenLinks/"_s + kLink; }, true),
        reading("linkOpenedByStranger", Who::cy, [](auto&) { return u"listenLinks/"_s + kLink; }, true),
        reading("linkOpenedByBlocked", Who::cy, [](auto&) { return u"listenLinks/"_s + kBlockersLink; }, false),
        reading("linkExpired", Who::ada, [](auto&) { return u"listenLinks/"_s + kExpiredLink; }, false),
        reading("linkOpenedByAnonymous", Who::anonymous, [](auto&) { return u"listenLinks/"_s + kLink; }, false),
        writing("linkSongShown", Who::bo, Access::update, [](auto&) { return u"listenLinks/"_s + kLink; },
                [](auto&) { return CloudFields{{u"song"_s, true}}; }, true),
        writing("linkSongShownByOther", Who::ada, Access::update, [](auto&) { return u"listenLinks/"_s + kLink; },
                [](auto&) { return CloudFields{{u"song"_s, true}}; }, false),
        writing("linkProlonged", Who::bo, Access::update, [](auto&) { return u"listenLinks/"_s + kLink; },
                [](auto&) { return CloudFields{{u"expireAt"_s, fromNow(365 * 86400)}}; }, false),
        querying("linksOfMine", Who::bo,
                 [](auto& u) { return CloudQuery::of(u"listenLinks"_s).where(u"host"_s, FilterOp::equal, u.bo); }, true),
        querying("everyLink", Who::bo, [](auto&) { return CloudQuery::of(u"listenLinks"_s); }, false),
        removing("linkStoppedByOther", Who::ada, [](auto&) { return u"listenLinks/"_s + kLink; }, false),
        removing("linkStoppedByHost", Who::bo, [](auto&) { return u"listenLinks/"_s + kLink; }, true)),
    [](const auto& info) { return std::string(info.param.name); });

CloudFields publication(int songs) {
  QVariantList list;
  for (int i = 0; i < songs; ++i) list.append(QVariantMap{{u"title"_s, u"S"_s}, {u"artist"_s, u"A"_s}, {u"durationMs"_s, 1LL}});
  return {{u"name"_s, u"Mix"_s}, {u"songCount"_s, qint64(songs)}, {u"songs"_s, list}, {u"collab"_s, false},
          {u"collabApproval"_s, true}, {u"collabMode"_s, u""_s}, {u"collaborators"_s, QVariantList{}},
          {u"updatedAt"_s, stamp()}};
}
CloudFields adding(const char* list, QVariantMap song) {
  return {{QString::fromLatin1(list), FieldOp::arrayUnion({std::move(song)})}};
}

// Published playlists: friends read them; contributors add and take back their own songs.
INSTANTIATE_TEST_SUITE_P(
    Playlists, FirestoreRulesTest,
    ::testing::Values(
        querying("playlistsByFriend", Who::ada, [](auto& u) { return CloudQuery::of(userPath(u.bo, u"playlists"_s)); }, true),
        querying("latestPlaylistByFriend", Who::ada,
                 [](auto& u) { return CloudQuery::of(userPath(u.bo, u"playlists"_s)).orderBy(u"updatedAt"_s, true).limitTo(1); },
                 true),
        querying("playlistsByStranger", Who::cy, [](auto& u) { return CloudQuery::of(userPath(u.bo, u"playlists"_s)); }, false),
        reading("openPlaylistByStranger", Who::cy, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); }, true),
        reading("invitedPlaylistByStranger", Who::cy, [](auto& u) { return userPath(u.bo, u"playlists/2"_s); }, false),
        reading("openPlaylistWithoutAnyPair", Who::ada, [](auto& u) { return userPath(u.cy, u"playlists/5"_s); }, true),
        writing("songAddedWithoutAnyPair", Who::ada, Access::update, [](auto& u) { return userPath(u.cy, u"playlists/5"_s); },
                [](auto& u) { return adding("extras", song(u"New"_s, u.ada)); }, true),
        reading("playlistByBlocked", Who::cy, [](auto& u) { return userPath(u.ada, u"playlists/4"_s); }, false),
        writing("playlistPublished", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"playlists/7-loyw3v28-09ix"_s); },
                [](auto&) { return publication(3); }, true),
        writing("playlistPublishedUnderBadId", Who::ada, Access::merge,
                [](auto& u) { return userPath(u.ada, u"playlists/seven"_s); }, [](auto&) { return publication(3); }, false),
        writing("playlistTooLong", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"playlists/7"_s); },
                [](auto&) { return publication(501); }, false),
        writing("playlistLongest", Who::ada, Access::merge, [](auto& u) { return userPath(u.ada, u"playlists/7"_s); },
                [](auto&) { return publication(500); }, true),
        writing("playlistOfAnother", Who::ada, Access::merge, [](auto& u) { return userPath(u.bo, u"playlists/2"_s); },
                [](auto&) { return CloudFields{{u"name"_s, u"Mine now"_s}}; }, false),
        writing("songAddedToOpenPlaylist", Who::cy, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); },
                [](auto& u) { return adding("extras", song(u"New"_s, u.cy)); }, true),
        writing("songAddedInAnothersName", Who::cy, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); },
                [](auto& u) { return adding("extras", song(u"New"_s, u.ada)); }, false),
        writing("songAddedTwice", Who::cy, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); },
                [](auto& u) { return adding("extras", song(u"Cy's"_s, u.cy)); }, false),
        writing("twoSongsAdded", Who::cy, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); },
                [](auto& u) {
                  return CloudFields{{u"extras"_s, FieldOp::arrayUnion({song(u"One"_s, u.cy), song(u"Two"_s, u.cy)})}};
                },
                false),
        writing("songWaitingWithoutApproval", Who::cy, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); },
                [](auto& u) { return adding("pending", song(u"New"_s, u.cy)); }, false),
        writing("songWaitingForApproval", Who::ada, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/2"_s); },
                [](auto& u) { return adding("pending", song(u"New"_s, u.ada)); }, true),
        writing("songSkippingApproval", Who::ada, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/2"_s); },
                [](auto& u) { return adding("extras", song(u"New"_s, u.ada)); }, false),
        writing("songAddedUninvited", Who::cy, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/2"_s); },
                [](auto& u) { return adding("pending", song(u"New"_s, u.cy)); }, false),
        writing("songAddedToClosedPlaylist", Who::ada, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/3"_s); },
                [](auto& u) { return adding("extras", song(u"New"_s, u.ada)); }, false),
        writing("songAddedForBlocker", Who::cy, Access::update, [](auto& u) { return userPath(u.ada, u"playlists/4"_s); },
                [](auto& u) { return adding("extras", song(u"New"_s, u.cy)); }, false),
        writing("songsRewrittenByContributor", Who::cy, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); },
                [](auto&) { return CloudFields{{u"songs"_s, QVariantList{}}}; }, false),
        writing("ownSongTakenBack", Who::cy, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); },
                [](auto& u) { return CloudFields{{u"extras"_s, FieldOp::arrayRemove({song(u"Cy's"_s, u.cy)})}}; }, true),
        writing("othersSongTakenBack", Who::cy, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); },
                [](auto& u) { return CloudFields{{u"extras"_s, FieldOp::arrayRemove({song(u"Ada's"_s, u.ada)})}}; }, false),
        writing("contributionModerated", Who::bo, Access::update, [](auto& u) { return userPath(u.bo, u"playlists/1"_s); },
                [](auto& u) { return CloudFields{{u"extras"_s, QVariantList{song(u"Ada's"_s, u.ada)}}, {u"pending"_s, QVariantList{}}}; },
                true)),
    [](const auto& info) { return std::string(info.param.name); });

CloudFields userReport(const QString& from, const QString& about, const QString& quote) {
  return {{u"from"_s, from}, {u"about"_s, about}, {u"kind"_s, u"profile"_s}, {u"quote"_s, quote}, {u"at"_s, stamp()}};
}
CloudFields devReport(const QString& from, qint64 slot) {
  return {{u"from"_s, from}, {u"kind"_s, u"app"_s}, {u"about"_s, u"error"_s}, {u"quote"_s, u"it broke"_s},
          {u"at"_s, stamp()}, {u"slot"_s, slot}, {u"code"_s, u""_s}, {u"tried"_s, u""_s}, {u"version"_s, u"1.0"_s},
          {u"platform"_s, u"windows"_s}, {u"os"_s, u"Debian 12"_s}, {u"cloudId"_s, u""_s}, {u"file"_s, u""_s},
          {u"fileBytes"_s, 0LL}, {u"fileNote"_s, u"none"_s}, {u"topic"_s, u"bug"_s}, {u"note"_s, u""_s},
          {u"shot"_s, u"reports/"_s + from + u'/' + QString::number(slot) + u"/shot.png"_s}};
}
QString reportId(const QString& from, const QString& about) { return u"reports/"_s + from + u'_' + about + u"_profile"_s; }

// Messaging-bot link codes and reports.
INSTANTIATE_TEST_SUITE_P(
    LinksAndReports, FirestoreRulesTest,
    ::testing::Values(
        writing("telegramCodeMade", Who::bo, Access::set, [](auto&) { return u"telegramLinks/ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"_s; },
                [](auto& u) { return CloudFields{{u"uid"_s, u.bo}, {u"createdAt"_s, stamp()}}; }, true),
        writing("telegramCodeForAnother", Who::bo, Access::set,
                [](auto&) { return u"telegramLinks/ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"_s; },
                [](auto& u) { return CloudFields{{u"uid"_s, u.ada}, {u"createdAt"_s, stamp()}}; }, false),
        writing("telegramCodeShort", Who::bo, Access::set, [](auto&) { return u"telegramLinks/ABC"_s; },
                [](auto& u) { return CloudFields{{u"uid"_s, u.bo}, {u"createdAt"_s, stamp()}}; }, false),
        writing("telegramCodeTakenOver", Who::bo, Access::set, [](auto&) { return u"telegramLinks/"_s + kCode; },
                [](auto& u) { return CloudFields{{u"uid"_s, u.bo}, {u"createdAt"_s, stamp()}}; }, false),
        reading("telegramCodeRead", Who::ada, [](auto&) { return u"telegramLinks/"_s + kCode; }, false),
        removing("telegramCodeDroppedByMaker", Who::ada, [](auto&) { return u"telegramLinks/"_s + kCode; }, true),
        removing("telegramCodeDroppedByOther", Who::bo, [](auto&) { return u"telegramLinks/"_s + kCode; }, false),
        writing("reportFiled", Who::bo, Access::set, [](auto& u) { return reportId(u.bo, u.cy); },
                [](auto& u) { return userReport(u.bo, u.cy, longText(400)); }, true),
        writing("reportFiledAgain", Who::ada, Access::set,
                [](auto& u) { return u"reports/"_s + u.ada + u'_' + u.cy + u"_message"_s; },
                [](auto& u) {
                  return CloudFields{{u"from"_s, u.ada}, {u"about"_s, u.cy}, {u"kind"_s, u"message"_s},
                                     {u"quote"_s, u"rude"_s}, {u"at"_s, stamp()}};
                },
                true),
        writing("reportAboutSelf", Who::bo, Access::set, [](auto& u) { return reportId(u.bo, u.bo); },
                [](auto& u) { return userReport(u.bo, u.bo, u"me"_s); }, false),
        writing("reportInAnothersName", Who::bo, Access::set, [](auto& u) { return reportId(u.cy, u.ada); },
                [](auto& u) { return userReport(u.cy, u.ada, u"x"_s); }, false),
        writing("reportQuoteTooLong", Who::bo, Access::set, [](auto& u) { return reportId(u.bo, u.cy); },
                [](auto& u) { return userReport(u.bo, u.cy, longText(401)); }, false),
        reading("reportReadBack", Who::ada, [](auto& u) { return u"reports/"_s + u.ada + u'_' + u.cy + u"_message"_s; }, false),
        reading("devReportOwnSlotRead", Who::ada, [](auto& u) { return u"reports/app_"_s + u.ada + u"_0"_s; }, true),
        reading("devReportOwnEmptySlotRead", Who::ada, [](auto& u) { return u"reports/app_"_s + u.ada + u"_7"_s; }, true),
        reading("devReportOthersSlotRead", Who::bo, [](auto& u) { return u"reports/app_"_s + u.ada + u"_0"_s; }, false),
        writing("devReportSent", Who::ada, Access::set, [](auto& u) { return u"reports/app_"_s + u.ada + u"_2"_s; },
                [](auto& u) { return devReport(u.ada, 2); }, true),
        writing("devReportUnderOtherSlot", Who::ada, Access::set, [](auto& u) { return u"reports/app_"_s + u.ada + u"_3"_s; },
                [](auto& u) { return devReport(u.ada, 2); }, false),
        writing("devReportBeyondTheRing", Who::ada, Access::set, [](auto& u) { return u"reports/app_"_s + u.ada + u"_20"_s; },
                [](auto& u) { return devReport(u.ada, 20); }, false),
        writing("devReportInAnothersName", Who::bo, Access::set, [](auto& u) { return u"reports/app_"_s + u.ada + u"_2"_s; },
                [](auto& u) { return devReport(u.ada, 2); }, false),
        writing("devReportSlotTakenToday", Who::ada, Access::set, [](auto& u) { return u"reports/app_"_s + u.ada + u"_0"_s; },
                [](auto& u) { return devReport(u.ada, 0); }, false),
        writing("devReportSlotFreeAgain", Who::ada, Access::set, [](auto& u) { return u"reports/app_"_s + u.ada + u"_1"_s; },
                [](auto& u) { return devReport(u.ada, 1); }, true),
        writing("devReportOthersFile", Who::ada, Access::set, [](auto& u) { return u"reports/app_"_s + u.ada + u"_2"_s; },
                [](auto& u) {
                  CloudFields fields = devReport(u.ada, 2);
                  fields[u"file"_s] = u"reports/"_s + u.bo + u"/2/song.mp3"_s;
                  return fields;
                },
                false)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
