#include "state/social/presence_controller.h"

#include <QDebug>

#include "data/cloud/cloud_auth.h"
#include "data/cloud/listener_stream.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using std::chrono::duration_cast;
using std::chrono::milliseconds;

constexpr qint64 kExpireAfterSeconds = 7 * 24 * 3600;

void logLine(const QString& what, const QString& error) {
  qWarning().noquote() << u"Pylo: "_s + what + u" ("_s + error + u')';
}

template <typename T>
T ask(const std::function<T()>& source, T otherwise = T()) {
  return source ? source() : otherwise;
}

std::optional<CloudFields> documentOf(const QList<CloudDoc>& docs) {
  if (docs.isEmpty() || !docs.first().exists) return std::nullopt;
  return docs.first().data;
}

}  // namespace

PresenceController::PresenceController(Ports ports, QObject* parent) : QObject(parent), ports_(std::move(ports)) {
  connect(&ports_.auth, &CloudAuth::userChanged, this, &PresenceController::stateChanged);
  stateChanged();
}

PresenceController::~PresenceController() { *alive_ = false; }

QString PresenceController::path(const QString& uid) { return u"users/"_s + uid + u"/presence/now"_s; }

QString PresenceController::uid() const {
  const auto user = ports_.auth.currentUser();
  return user ? user->uid : QString();
}

bool PresenceController::active() const {
  return !uid().isEmpty() && ask(ports_.sources.historyShare, u"nobody"_s) != u"nobody"_s &&
         !ask(ports_.sources.privateListening, false);
}

PresenceController::Key PresenceController::keyNow() const {
  return {ask(ports_.sources.title), ask(ports_.sources.artist), ask(ports_.sources.playing, false)};
}

bool PresenceController::drifted(qint64 position) const {
  if (!lastPosition_ || !lastPositionAt_.isValid()) return false;
  const qint64 projected = *lastPosition_ + (lastPlaying_ ? lastPositionAt_.msecsTo(ports_.now()) : 0);
  return std::abs(position - projected) > kDriftMs;
}

void PresenceController::playerChanged() {
  if (!active() || ask(ports_.sources.title).isEmpty()) return;
  const Key key = keyNow();
  if (lastKey_ && key == *lastKey_) {
    if (drifted(ask(ports_.sources.positionMs, qint64{0}))) maybeWrite(key, true);
    return;
  }
  maybeWrite(key, false);
  settleTimer_ = ports_.timers->start(kSettle, [this] {
    settleTimer_.reset();
    if (active() && !ask(ports_.sources.title).isEmpty()) maybeWrite(keyNow(), true);
  });
}

void PresenceController::stateChanged() {
  const bool now = active();
  if (now == wasActive_) {
    if (now && lastKey_ && lastListenAlong_ && ask(ports_.sources.listenAlong) != *lastListenAlong_)
      maybeWrite(*lastKey_, true);
    return;
  }
  wasActive_ = now;
  if (now) {
    suspended_ = false;
    touch();
    armHeartbeat();
  } else {
    writeTimer_.reset();
    heartbeat_.reset();
    QCoro::Task<> deleting = deleteOwn();
  }
}

void PresenceController::armHeartbeat() {
  heartbeat_ = ports_.timers->start(duration_cast<milliseconds>(kHeartbeat), [this] {
    armHeartbeat();
    if (active() && ask(ports_.sources.playing, false)) touch();
  });
}

void PresenceController::touch() {
  if (!active()) return;
  const Key key = keyNow();
  if (lastKey_ && key == *lastKey_ && lastWriteAt_.msecsTo(ports_.now()) < duration_cast<milliseconds>(kUnchangedGap).count())
    return;
  maybeWrite(key, true);
}

void PresenceController::maybeWrite(Key key, bool force) {
  if (suspended_) return;
  if (!force && lastKey_ && key == *lastKey_) return;
  const qint64 since = lastWriteAt_.msecsTo(ports_.now());
  const qint64 gap = duration_cast<milliseconds>(kWriteGap).count();
  if (since < gap) {
    writeTimer_ = ports_.timers->start(milliseconds(gap - since), [this, key, force] {
      writeTimer_.reset();
      maybeWrite(key, force);
    });
    return;
  }
  write(key);
}

void PresenceController::write(Key key) {
  const QString owner = uid();
  if (owner.isEmpty() || suspended_) return;
  const QDateTime at = ports_.now();
  lastKey_ = key;
  lastWriteAt_ = at;
  const bool loaded = !key.title.isEmpty();
  const qint64 position = ask(ports_.sources.positionMs, qint64{0});
  const qint64 duration = ask(ports_.sources.durationMs, qint64{0});
  lastPosition_ = position;
  lastPositionAt_ = at;
  lastPlaying_ = key.playing;
  const QString listenAlong = ask(ports_.sources.listenAlong, u"friends"_s) == u"nobody"_s ? u"nobody"_s : u"friends"_s;
  lastListenAlong_ = ask(ports_.sources.listenAlong);
  CloudFields fields{{u"trackTitle"_s, key.title},
                     {u"artist"_s, key.artist},
                     {u"playing"_s, key.playing},
                     {u"platform"_s, QVariant()},
                     {u"posMs"_s, loaded ? QVariant(position) : QVariant()},
                     {u"durMs"_s, duration > 0 ? QVariant(duration) : QVariant()},
                     {u"artUrl"_s, QVariant()},
                     {u"album"_s, loaded ? ask(ports_.sources.album) : QString()},
                     {u"trackUri"_s, QString()},
                     {u"ref"_s, QString()},
                     {u"listenAlong"_s, listenAlong},
                     {u"updatedAt"_s, FieldOp::serverTimestamp()},
                     {u"expireAt"_s, at.addSecs(kExpireAfterSeconds)}};
  QCoro::Task<> sending = send(owner, std::move(fields));
}

QCoro::Task<> PresenceController::send(QString owner, CloudFields fields) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const auto alive = alive_;
  const auto written = co_await ports_.db.set(path(owner), std::move(fields));
  if (!*alive || written) co_return;
  logLine(u"presence write failed"_s, errorShape(written.error()));
  lastKey_.reset();
}

QCoro::Task<> PresenceController::deleteOwn() {
  const InFlight::Hold held = inFlightCalls_.hold();
  lastKey_.reset();
  const QString owner = uid();
  if (owner.isEmpty()) co_return;
  const auto removed = co_await ports_.db.remove(path(owner));
  if (!removed) logLine(u"presence delete failed"_s, errorShape(removed.error()));
}

void PresenceController::suspend() {
  suspended_ = true;
  writeTimer_.reset();
  settleTimer_.reset();
  lastKey_.reset();
}

QCoro::Task<> PresenceController::cleanUp() { co_await deleteOwn(); }

void PresenceController::resume() {
  suspended_ = false;
  touch();
}

void PresenceController::endWatching() {
  watchers_ = std::max(0, watchers_ - 1);
  if (watchers_ == 0) stopWatching();
}

void PresenceController::stopWatching() {
  pages_.clear();
  singles_.clear();
  singleSet_.clear();
  wanted_.clear();
  if (presences_.empty()) return;
  presences_.clear();
  emit changed();
}

std::optional<FriendPresence> PresenceController::presenceOf(const QString& uid) const {
  const auto found = presences_.find(uid);
  if (found == presences_.end()) return std::nullopt;
  return found->second;
}

QList<QStringList> PresenceController::watchedPages() const {
  QList<QStringList> uids;
  for (const auto& page : pages_) uids.append(page->uids);
  return uids;
}

QStringList PresenceController::watchedSingles() const {
  QStringList uids;
  for (const auto& [friendUid, watch] : singles_) uids.append(friendUid);
  return uids;
}

void PresenceController::watchFriends(const QStringList& uids) {
  wanted_ = QSet<QString>(uids.begin(), uids.end());
  singleSet_.intersect(wanted_);
  const PresenceWatchPlan plan = planPresenceWatch(watchedPages(), grouped_, singleSet_, wanted_);

  std::vector<std::unique_ptr<Page>> pages;
  for (const QStringList& planned : plan.pages) {
    const auto same = std::find_if(pages_.begin(), pages_.end(), [&](const auto& page) { return page && page->uids == planned; });
    pages.push_back(same != pages_.end() ? std::move(*same) : startPage(planned));
  }
  pages_ = std::move(pages);

  const QSet<QString> plannedSingles(plan.singles.begin(), plan.singles.end());
  for (auto it = singles_.begin(); it != singles_.end();)
    it = plannedSingles.contains(it->first) ? std::next(it) : singles_.erase(it);
  for (const QString& friendUid : plan.singles)
    if (!singles_.count(friendUid)) watchOne(friendUid);

  bool removed = false;
  for (auto it = presences_.begin(); it != presences_.end();) {
    if (wanted_.contains(it->first)) {
      ++it;
      continue;
    }
    it = presences_.erase(it);
    removed = true;
  }
  if (removed) emit changed();
}

PageRefusal presencePageRefusal(std::optional<CloudFailure> failure, int pageSize, int refusalsInARow) {
  if (failure == CloudFailure::failedPrecondition) return PageRefusal::stopPaging;
  if (failure == CloudFailure::permissionDenied && pageSize > 1 && refusalsInARow >= 2) return PageRefusal::split;
  return PageRefusal::retry;
}

std::unique_ptr<PresenceController::Page> PresenceController::startPage(QStringList uids) {
  auto page = std::make_unique<Page>();
  page->uids = std::move(uids);
  page->serial = ++pageSerial_;
  page->watch = std::make_unique<RetryWatch<QList<CloudDoc>>>(u"presence"_s, *ports_.timers);
  QVariantList paths;
  for (const QString& friendUid : page->uids) paths.append(path(friendUid));
  CloudDb* db = &ports_.db;
  Page* raw = page.get();
  raw->watch->listen(
      [db, raw, paths](OnStreamEvent<QList<CloudDoc>> onData, OnStreamError onError) {
        return streamOf(
            db->listen(CloudQuery::groupOf(u"presence"_s).where(CloudFilter::documentId(), FilterOp::in, paths)),
            std::move(onData), std::move(onError), [raw](const CloudError& error) { raw->lastFailure = error.kind; });
      },
      [this, raw](const QList<CloudDoc>& docs) { pageSnapshot(*raw, docs); },
      // Deciding may drop this page: that waits until the watch is done with the error.
      [this, serial = page->serial](const QString&) {
        QMetaObject::invokeMethod(
            this,
            [this, serial] {
              for (const auto& kept : pages_)
                if (kept->serial == serial) return pageRefused(*kept);
            },
            Qt::QueuedConnection);
      });
  return page;
}

void PresenceController::pageSnapshot(Page& page, const QList<CloudDoc>& docs) {
  page.refusals = 0;
  QSet<QString> seen;
  for (const CloudDoc& doc : docs) {
    // users/{uid}/presence/now
    const QString friendUid = doc.path.section(u'/', 1, 1);
    if (!doc.exists || !page.uids.contains(friendUid)) continue;
    presences_[friendUid] = FriendPresence::fromDoc(doc.data);
    seen.insert(friendUid);
  }
  for (const QString& friendUid : page.uids)
    if (!seen.contains(friendUid)) presences_.erase(friendUid);
  emit changed();
}

void PresenceController::pageRefused(Page& page) {
  bool removed = false;
  for (const QString& friendUid : page.uids) removed = presences_.erase(friendUid) > 0 || removed;
  ++page.refusals;
  switch (presencePageRefusal(page.lastFailure, int(page.uids.size()), page.refusals)) {
    case PageRefusal::stopPaging:
      grouped_ = false;
      watchFriends(QStringList(wanted_.begin(), wanted_.end()));
      break;
    case PageRefusal::split:
      for (const QString& friendUid : page.uids) singleSet_.insert(friendUid);
      watchFriends(QStringList(wanted_.begin(), wanted_.end()));
      break;
    case PageRefusal::retry:
      break;
  }
  if (removed) emit changed();
}

void PresenceController::watchOne(const QString& friendUid) {
  auto watch = std::make_unique<RetryWatch<QList<CloudDoc>>>(u"presence"_s, *ports_.timers);
  CloudDb* db = &ports_.db;
  watch->listen(
      [db, friendUid](OnStreamEvent<QList<CloudDoc>> onData, OnStreamError onError) {
        return streamOf(db->listenDocument(path(friendUid)), std::move(onData), std::move(onError));
      },
      [this, friendUid](const QList<CloudDoc>& docs) {
        if (const std::optional<CloudFields> data = documentOf(docs)) {
          presences_[friendUid] = FriendPresence::fromDoc(*data);
        } else {
          presences_.erase(friendUid);
        }
        emit changed();
      },
      // A refusal (the friend blocked this user) hides what was seen.
      [this, friendUid](const QString&) {
        if (presences_.erase(friendUid) > 0) emit changed();
      });
  singles_[friendUid] = std::move(watch);
}

}  // namespace pylo
