#include "state/account/account_deletion.h"

#include <QDebug>

#include "core/async/within_limit.h"
#include "core/util/timer_source.h"
#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_files.h"
#include "l10n/lookup.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString deletionFailureWords(CloudFailure kind) {
  const L& words = L::of();
  switch (kind) {
    case CloudFailure::permissionDenied:
      return words.adServerRefused();
    case CloudFailure::unavailable:
    case CloudFailure::network:
      return words.adOffline();
    case CloudFailure::requiresRecentLogin:
      return words.adNeedsFreshSignIn();
    default:
      return words.adDeleteNotFinished() + u" ("_s + cloudCode(kind) + u")."_s;
  }
}

const QStringList& AccountDeletion::userCollections() {
  static const QStringList names = {u"presence"_s, u"libraryPrint"_s, u"fcmTokens"_s, u"devices"_s,
                                    u"playlists"_s, u"songs"_s,       u"shares"_s,    u"inbox"_s,
                                    u"outbox"_s,   u"history"_s,      u"settings"_s,  u"blocks"_s,
                                    u"profile"_s};
  return names;
}

const QStringList& AccountDeletion::sessionCollections() {
  static const QStringList names = {u"chat"_s, u"queue"_s, u"fingerprints"_s, u"party"_s, u"partyPicks"_s};
  return names;
}

AccountDeletion::AccountDeletion(Ports ports) : ports_(ports) {}

TimerSource& AccountDeletion::timers() const { return ports_.timers ? *ports_.timers : TimerSource::system(); }

void AccountDeletion::step(const QString& words) const {
  if (onStep) onStep(words);
}

template <typename T>
QCoro::Task<Expected<T, AccountDeletion::Stop>> AccountDeletion::op(QCoro::Task<Expected<T, CloudError>> call) {
  // The call is not cancelled at its limit; it may still land after the run ended.
  auto done = co_await withinLimit(timers(), kStepLimit, std::move(call));
  if (!done) co_return Unexpected{Stop{true, {}}};
  if (!*done) co_return Unexpected{Stop{false, done->error()}};
  if constexpr (std::is_void_v<T>)
    co_return {};
  else
    co_return std::move(**done);
}

QCoro::Task<std::optional<QString>> AccountDeletion::run(Prove prove, Suspend suspend, Reauth reauth, QString uid) {
  if (uid.isEmpty()) co_return L::of().adNotSignedIn();
  if (prove) {
    const std::optional<QString> refused = co_await prove();
    if (refused) co_return refused;
  }
  const std::optional<CloudUser> current = ports_.auth.currentUser();
  if (!current || current->uid != uid) co_return L::of().adWrongAccount();
  const std::function<void()> resume = suspend ? suspend() : std::function<void()>();
  const std::optional<QString> result = co_await deleteAll(uid, std::move(reauth));
  if (result && resume) resume();
  co_return result;
}

QString AccountDeletion::stopWords(const Stop& stop) {
  if (stop.tooLong) {
    qDebug().noquote() << u"Pylo: account delete stopped, a step had no answer"_s;
    return L::of().adTookTooLong();
  }
  qDebug().noquote() << u"Pylo: account delete failed ("_s + cloudCode(stop.error.kind) + u')';
  return deletionFailureWords(stop.error.kind);
}

QCoro::Task<std::optional<QString>> AccountDeletion::deleteAll(QString uid, Reauth reauth) {
  if (const Step deleted = co_await steps(uid); !deleted) co_return stopWords(deleted.error());
  step(L::of().adDeletingAccount());
  if (auto userDoc = co_await op(ports_.db.remove(u"users/"_s + uid)); !userDoc) co_return stopWords(userDoc.error());
  co_return co_await deleteAuthUser(uid, std::move(reauth));
}

QCoro::Task<AccountDeletion::Step> AccountDeletion::steps(QString uid) {
  const L& words = L::of();
  step(words.adTakingOffline());
  const QString session = u"sessions/"_s + uid;
  for (const QString& name : sessionCollections())
    if (Step done = co_await deleteCollection(session + u'/' + name); !done) co_return done;
  if (auto done = co_await op(ports_.db.remove(session)); !done) co_return Unexpected{done.error()};
  if (Step done = co_await deleteFound(CloudQuery::of(u"listenLinks"_s).where(u"host"_s, FilterOp::equal, uid)); !done)
    co_return done;
  step(words.adRemovingFriendships());
  if (Step done = co_await deleteFound(
          CloudQuery::of(u"friendships"_s).where(u"users"_s, FilterOp::arrayContains, uid));
      !done)
    co_return done;
  step(words.adReleasingHandle());
  if (Step done = co_await deleteFound(CloudQuery::of(u"handles"_s).where(u"uid"_s, FilterOp::equal, uid)); !done)
    co_return done;
  // The messaging bot's one-time codes name the user too.
  if (Step done = co_await deleteFound(CloudQuery::of(u"telegramLinks"_s).where(u"uid"_s, FilterOp::equal, uid));
      !done)
    co_return done;
  for (const QString& name : userCollections()) {
    step(words.alDeletingCollection(name));
    const Step done = name == u"songs"_s ? co_await deleteSongs(uid)
                                         : co_await deleteCollection(u"users/"_s + uid + u'/' + name);
    if (!done) co_return done;
  }
  step(words.adDeletingSongs());
  co_return co_await deleteStorage(uid);
}

QCoro::Task<AccountDeletion::Step> AccountDeletion::deleteCollection(QString path) {
  for (;;) {
    auto page = co_await op(ports_.db.query(CloudQuery::of(path).limitTo(kPage)));
    if (!page) co_return Unexpected{page.error()};
    if (page->isEmpty()) co_return {};
    QList<CloudWrite> removals;
    for (const CloudDoc& doc : *page) removals << CloudWrite::remove(doc.path);
    if (auto done = co_await op(ports_.db.commit(removals)); !done) co_return Unexpected{done.error()};
    if (page->size() < kPage) co_return {};
  }
}

QCoro::Task<AccountDeletion::Step> AccountDeletion::deleteSongs(QString uid) {
  const QString path = u"users/"_s + uid + u"/songs"_s;
  std::optional<qint64> total;
  auto counted = co_await op(ports_.db.count(CloudQuery::of(path)));
  if (counted)
    total = *counted;
  else
    qDebug().noquote() << u"Pylo: could not count the songs to delete ("_s +
                              (counted.error().tooLong ? u"timeout"_s : cloudCode(counted.error().error.kind)) + u')';
  qint64 done = 0;
  if (onSongs) onSongs(0, total);
  for (;;) {
    auto page = co_await op(ports_.db.query(CloudQuery::of(path).limitTo(kPage)));
    if (!page) co_return Unexpected{page.error()};
    if (page->isEmpty()) co_return {};
    QList<CloudWrite> removals;
    for (const CloudDoc& doc : *page) {
      removals << CloudWrite::remove(doc.path);
      if (onSongs) onSongs(++done, total);
    }
    if (auto committed = co_await op(ports_.db.commit(removals)); !committed) co_return Unexpected{committed.error()};
    if (page->size() < kPage) co_return {};
  }
}

QCoro::Task<AccountDeletion::Step> AccountDeletion::deleteFound(CloudQuery query) {
  auto found = co_await op(ports_.db.query(std::move(query)));
  if (!found) co_return Unexpected{found.error()};
  for (const CloudDoc& doc : *found)
    if (auto done = co_await op(ports_.db.remove(doc.path)); !done) co_return Unexpected{done.error()};
  co_return {};
}

QCoro::Task<AccountDeletion::Step> AccountDeletion::deleteStorage(QString uid) {
  for (const QString& prefix : {u"users/"_s + uid + u"/songs"_s, u"shares/"_s + uid, u"telegram/"_s + uid,
                                u"sessions/"_s + uid})
    if (Step done = co_await deletePrefix(prefix + u'/'); !done) co_return done;
  auto avatar = co_await op(ports_.files.remove(u"avatars/"_s + uid));
  if (!avatar && (avatar.error().tooLong || avatar.error().error.kind != CloudFailure::notFound))
    co_return Unexpected{avatar.error()};
  co_return {};
}

QCoro::Task<AccountDeletion::Step> AccountDeletion::deletePrefix(QString path) {
  const auto missing = [](const Stop& stop) { return !stop.tooLong && stop.error.kind == CloudFailure::notFound; };
  QString pageToken;
  do {
    auto listed = co_await op(ports_.files.list(path, kPage, pageToken));
    if (!listed) {
      if (missing(listed.error())) co_return {};
      co_return Unexpected{listed.error()};
    }
    for (const QString& item : listed->items) {
      auto removed = co_await op(ports_.files.remove(item));
      if (!removed && !missing(removed.error())) co_return Unexpected{removed.error()};
    }
    for (const QString& below : listed->prefixes)
      if (Step done = co_await deletePrefix(below); !done) co_return done;
    pageToken = listed->nextPageToken;
  } while (!pageToken.isEmpty());
  co_return {};
}

QCoro::Task<std::optional<QString>> AccountDeletion::deleteAuthUser(QString uid, Reauth reauth) {
  if (!ports_.auth.currentUser()) co_return std::nullopt;
  auto first = co_await op(ports_.auth.deleteUser());
  if (first) co_return std::nullopt;
  if (first.error().tooLong || first.error().error.kind != CloudFailure::requiresRecentLogin)
    co_return stopWords(first.error());
  if (!reauth || !co_await reauth()) co_return L::of().adDataGone();
  const std::optional<CloudUser> current = ports_.auth.currentUser();
  if (!current || current->uid != uid) co_return L::of().adWrongAccount();
  auto second = co_await op(ports_.auth.deleteUser());
  if (second) co_return std::nullopt;
  co_return stopWords(second.error());
}

}  // namespace pylo
