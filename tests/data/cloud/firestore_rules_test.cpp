// The security rules on the real engine: three signed-in users and an anonymous caller try
// every access the rules must refuse, and every access the app needs.
#include <gtest/gtest.h>

#include "data/cloud/cloud_fixture.h"
#include "data/cloud/firestore_rest.h"
#include "data/cloud/identity_rest.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

enum class Who { ada, bo, cy, anonymous };
enum class Access { get, set, merge, update, create, remove, friendshipsOfMine, everyFriendship };

// Ada and Bo are friends; Ada blocked Cy; Cy asked Bo to be friends.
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
};

QList<CloudWrite> arrangement(const Uids& u) {
  return {
      CloudWrite::set(u"users/"_s + u.ada + u"/profile/public"_s, {{u"displayName"_s, u"Ada"_s}, {u"handle"_s, u"ada"_s}}),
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
  };
}

QString userPath(const QString& uid, const QString& rest) { return u"users/"_s + uid + u'/' + rest; }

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

QString longText(int n) { return QString(n, u'x'); }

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
        RuleCase{"presenceWrittenByOther", Who::bo, Access::set, [](auto& u) { return userPath(u.ada, u"presence/now"_s); },
                 [](auto&) { return CloudFields{{u"title"_s, u"x"_s}}; }, false},

        // Handles.
        RuleCase{"handleLookUp", Who::bo, Access::get, [](auto&) { return u"handles/ada"_s; }, {}, true},
        RuleCase{"handleLookUpAnonymous", Who::anonymous, Access::get, [](auto&) { return u"handles/ada"_s; }, {}, false},
        RuleCase{"handleClaim", Who::bo, Access::create, [](auto&) { return u"handles/bo_1"_s; },
                 [](auto& u) { return CloudFields{{u"uid"_s, u.bo}}; }, true},
        RuleCase{"handleClaimForAnother", Who::bo, Access::create, [](auto&) { return u"handles/cy"_s; },
                 [](auto& u) { return CloudFields{{u"uid"_s, u.cy}}; }, false},
        RuleCase{"handleBadPattern", Who::bo, Access::create, [](auto&) { return u"handles/Bo Bo"_s; },
                 [](auto& u) { return CloudFields{{u"uid"_s, u.bo}}; }, false},
        RuleCase{"handleTakeover", Who::bo, Access::set, [](auto&) { return u"handles/ada"_s; },
                 [](auto& u) { return CloudFields{{u"uid"_s, u.bo}}; }, false},
        RuleCase{"handleRemovedByOther", Who::bo, Access::remove, [](auto&) { return u"handles/ada"_s; }, {}, false},
        RuleCase{"handleRemovedByOwner", Who::ada, Access::remove, [](auto&) { return u"handles/ada"_s; }, {}, true},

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

}  // namespace
}  // namespace pylo
