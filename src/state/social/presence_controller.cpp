#include "state/social/presence_controller.h"

#include <QDebug>

#include "data/cloud/cloud_auth.h"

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
  singles_.clear();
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

void PresenceController::watchFriends(const QStringList& uids) {
  wanted_ = QSet<QString>(uids.begin(), uids.end());
  bool removed = false;
  for (auto it = singles_.begin(); it != singles_.end();) {
    if (wanted_.contains(it->first)) {
      ++it;
      continue;
    }
    removed = presences_.erase(it->first) > 0 || removed;
    it = singles_.erase(it);
  }
  for (const QString& friendUid : uids)
    if (!singles_.count(friendUid)) watchOne(friendUid);
  if (removed) emit changed();
}

void PresenceController::watchOne(const QString& friendUid) {
  auto watch = std::make_unique<RetryWatch<std::optional<CloudFields>>>(u"presence"_s, *ports_.timers);
  CloudDb* db = &ports_.db;
  watch->listen(
      [db, friendUid](OnStreamEvent<std::optional<CloudFields>> onData, OnStreamError onError) {
        std::shared_ptr<CloudListener> listener = db->listenDocument(path(friendUid));
        QObject::connect(listener.get(), &CloudListener::snapshot, listener.get(),
                         [onData = std::move(onData)](const QList<CloudDoc>& docs) {
                           onData(docs.isEmpty() || !docs.first().exists ? std::optional<CloudFields>()
                                                                        : std::optional<CloudFields>(docs.first().data));
                         });
        QObject::connect(listener.get(), &CloudListener::failed, listener.get(),
                         [onError = std::move(onError)](const CloudError& error) { onError(errorShape(error)); });
        return CancelSubscription([listener]() mutable { listener.reset(); });
      },
      [this, friendUid](const std::optional<CloudFields>& data) {
        if (data) {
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
