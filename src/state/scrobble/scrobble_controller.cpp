#include "state/scrobble/scrobble_controller.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkAccessManager>
#include <algorithm>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "core/secrets/secret_store.h"
#include "core/stores/stored_value_error.h"
#include "core/text/app_words.h"
#include "data/scrobble/lastfm_client.h"
#include "data/scrobble/listenbrainz_client.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString kTokenSecret = u"scrobbleToken"_s;
const QString kLastFmSecret = u"lastFmSession"_s;

QString cursorsToText(const QHash<QString, int>& cursors) {
  boost::json::object object;
  QStringList ids = cursors.keys();
  ids.sort();
  for (const QString& id : ids) object[id.toStdString()] = cursors.value(id);
  return QString::fromStdString(writeJson(object));
}

QHash<QString, int> cursorsFromText(const QString& text) {
  QHash<QString, int> cursors;
  boost::system::error_code error;
  const QByteArray bytes = text.toUtf8();
  const boost::json::value json = boost::json::parse(std::string_view(bytes.constData(), size_t(bytes.size())), error);
  if (error || !json.is_object()) return cursors;
  for (const auto& [id, value] : json.as_object()) {
    if (value.is_int64() && value.get_int64() > 0) cursors.insert(fromJsonString(id), int(value.get_int64()));
  }
  return cursors;
}

}  // namespace

ScrobbleController::ScrobbleController(Preferences& preferences, SecretStore& secrets, Options options, QObject* parent)
    : QObject(parent),
      store_(preferences),
      secrets_(secrets),
      options_(std::move(options)),
      ownNetwork_(options_.network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(options_.network ? options_.network : ownNetwork_.get()) {
  loadQueue();
}

ScrobbleController::~ScrobbleController() = default;

void ScrobbleController::loadQueue() {
  const auto text = store_.queueText();
  if (!text) return;
  auto queue = queueFromText(*text);
  if (!queue) {
    store_.quarantineQueue(*text, StoredValueError::format(u"not a list"_s));
    return;
  }
  queue_ = std::move(*queue);
  const QHash<QString, int> cursors = cursorsFromText(store_.cursorsText());
  for (auto it = cursors.begin(); it != cursors.end(); ++it) {
    delivered_.insert(it.key(), std::clamp(it.value(), 0, int(queue_.size())));
  }
}

QCoro::Task<> ScrobbleController::load() {
  const auto oldToken = store_.olderToken();
  if (oldToken && !oldToken->trimmed().isEmpty()) {
    const SecretDone moved = co_await secrets_.write(kTokenSecret, oldToken->trimmed());
    if (moved) {
      token_ = oldToken->trimmed();
      co_await store_.removeOlderToken();
    } else {
      qDebug().noquote() << u"Pylo: scrobble token unreadable ("_s + nameOf(moved.error()) + u")"_s;
    }
  } else {
    const SecretRead read = co_await secrets_.read(kTokenSecret);
    if (read) {
      token_ = read->value_or(QString());
    } else {
      qDebug().noquote() << u"Pylo: scrobble token unreadable ("_s + nameOf(read.error()) + u")"_s;
    }
  }
  const SecretRead session = co_await secrets_.read(kLastFmSecret);
  if (session) lastFmSession_ = session->value_or(QString());
  if (!configured()) co_return;
  emit changed();
  co_await flush();
}

bool ScrobbleController::enabled() const { return store_.enabled(); }
QString ScrobbleController::username() const { return store_.user(); }
QString ScrobbleController::lastFmUser() const { return store_.lastFmUser(); }

int ScrobbleController::delivered(const QString& service) const {
  return std::clamp(delivered_.value(service), 0, int(queue_.size()));
}

bool ScrobbleController::active() const { return enabled() && configured() && !(isPrivate && isPrivate()); }

qint64 ScrobbleController::now() const {
  return options_.nowMs ? options_.nowMs() : QDateTime::currentMSecsSinceEpoch();
}

void ScrobbleController::accrue(const QString& trackId, qint64 ms) {
  if (!active()) return;
  if (trackId != accruing_) {
    commit();
    accruing_ = trackId;
    accruedMs_ = 0;
  }
  accruedMs_ += ms;
}

void ScrobbleController::commit() {
  const QString id = std::exchange(accruing_, QString());
  const qint64 ms = std::exchange(accruedMs_, 0);
  if (id.isEmpty() || ms < 1 || !trackFor) return;
  if (const TrackPtr track = trackFor(id)) notePlay(*track, ms);
}

void ScrobbleController::notePlay(const Track& track, qint64 heardMs) {
  if (!active() || !scrobbleCounts(track, heardMs)) return;
  const Listen listen = listenOf(track, heardMs, now());
  if (!listen.valid()) return;
  queue_ << listen;
  if (queue_.size() > maxQueue) {
    const int dropped = int(queue_.size()) - maxQueue;
    queue_.remove(0, dropped);
    shiftDelivered(dropped);
  }
  saveQueue();
  emit changed();
  flush();
}

void ScrobbleController::shiftDelivered(int removed) {
  for (auto it = delivered_.begin(); it != delivered_.end(); ++it) {
    it.value() = std::clamp(it.value() - removed, 0, int(queue_.size()));
  }
}

QCoro::Task<> ScrobbleController::saveQueue() { return store_.saveQueue(queueToText(queue_), cursorsToText(delivered_)); }

QCoro::Task<> ScrobbleController::saveCursors() { return store_.saveCursors(cursorsToText(delivered_)); }

void ScrobbleController::forgetService(const QString& id) {
  delivered_.remove(id);
  stopped_.remove(id);
  saveCursors();
}

QCoro::Task<> ScrobbleController::flush() {
  if (sending_ || !enabled() || !configured() || queue_.isEmpty()) co_return;
  sending_ = true;
  emit changed();
  const int n = int(queue_.size());
  std::optional<QString> firstError;
  QStringList taking;
  if (!token_.isEmpty()) {
    taking << listenBrainzId;
    if (!stopped_.contains(listenBrainzId)) {
      ListenBrainz service(token_, options_.addresses.listenBrainzApi, *network_);
      co_await deliver(listenBrainzId, service, n, firstError);
    }
  }
  if (!lastFmSession_.isEmpty()) {
    taking << lastFmId;
    if (!stopped_.contains(lastFmId)) {
      LastFm service(lastFmSession_, options_.addresses, *network_);
      co_await deliver(lastFmId, service, n, firstError);
    }
  }
  int done = n;
  for (const QString& id : taking) done = std::min(done, std::clamp(delivered_.value(id), 0, n));
  if (done > 0) {
    queue_.remove(0, done);
    shiftDelivered(done);
    saveQueue();
  }
  lastError_ = stopped_.isEmpty() ? std::nullopt : firstError;
  sending_ = false;
  emit changed();
}

QCoro::Task<> ScrobbleController::deliver(const QString& id, ScrobbleService& service, int n,
                                          std::optional<QString>& firstError) {
  int cursor = std::clamp(delivered_.value(id), 0, n);
  while (cursor < n) {
    const int size = std::clamp(n - cursor, 1, service.maxBatch());
    const SubmitResult result = co_await service.submit(queue_.mid(cursor, size));
    if (result.error) {
      if (!firstError) firstError = result.error;
      if (result.fatal) stopped_.insert(id);
      co_return;
    }
    cursor += size;
    delivered_[id] = cursor;
    // On disk before the next batch: after a crash the service is not sent these again.
    co_await saveCursors();
  }
}

QCoro::Task<> ScrobbleController::setEnabled(bool on) {
  co_await store_.setEnabled(on);
  emit changed();
  if (on) flush();
}

QCoro::Task<std::optional<QString>> ScrobbleController::setToken(QString text) {
  const QString t = text.trimmed();
  const SecretDone stored = t.isEmpty() ? co_await secrets_.remove(kTokenSecret) : co_await secrets_.write(kTokenSecret, t);
  if (!stored) {
    qDebug().noquote() << u"Pylo: scrobble token not stored ("_s + nameOf(stored.error()) + u")"_s;
    co_return secretFailureLine(stored.error());
  }
  token_ = t;
  forgetService(listenBrainzId);
  co_await store_.setUser(QString());
  lastError_.reset();
  emit changed();
  if (t.isEmpty()) co_return std::nullopt;
  ListenBrainz service(t, options_.addresses.listenBrainzApi, *network_);
  const std::optional<QString> user = co_await service.validate();
  if (!user) co_return appWords()->awTokenNotAccepted;
  co_await store_.setUser(*user);
  emit changed();
  flush();
  co_return std::nullopt;
}

QCoro::Task<bool> ScrobbleController::setLastFmSession(QString key, QString user) {
  const SecretDone stored =
      key.isEmpty() ? co_await secrets_.remove(kLastFmSecret) : co_await secrets_.write(kLastFmSecret, key);
  if (!stored) {
    qDebug().noquote() << u"Pylo: last.fm session not stored ("_s + nameOf(stored.error()) + u")"_s;
    co_return false;
  }
  co_await store_.setLastFmUser(key.isEmpty() ? QString() : user);
  lastFmSession_ = key;
  forgetService(lastFmId);
  lastError_.reset();
  emit changed();
  if (!key.isEmpty()) flush();
  co_return true;
}

QCoro::Task<bool> ScrobbleController::disconnectLastFm() { co_return co_await setLastFmSession(QString(), QString()); }

QCoro::Task<> ScrobbleController::disconnect() {
  const SecretDone removed = co_await secrets_.remove(kTokenSecret);
  if (!removed) qDebug().noquote() << u"Pylo: scrobble token not removed ("_s + nameOf(removed.error()) + u")"_s;
  token_.clear();
  co_await store_.setUser(QString());
  co_await store_.setEnabled(false);
  lastError_.reset();
  emit changed();
}

}  // namespace pylo
