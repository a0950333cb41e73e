#include "state/listening/stats_controller.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/stores/stats_store.h"
#include "core/util/timer_source.h"
#include "domain/listening/play_order.h"

namespace pylo {

using namespace std::chrono_literals;

namespace {

// The store keeps no order; its keys come back sorted, as they are written.
template <typename V>
QStringList sortedKeys(const QHash<QString, V>& map) {
  QStringList keys = map.keys();
  std::sort(keys.begin(), keys.end());
  return keys;
}

void fillCounts(OrderedMap<qint64>& into, const QHash<QString, qint64>& from) {
  into.clear();
  into.reserve(from.size());
  for (const QString& key : sortedKeys(from)) into.set(key, from.value(key));
}

void fillTimes(PlayTimeMap& into, const PlayTimes& from) {
  into.clear();
  into.reserve(from.size());
  for (const QString& key : sortedKeys(from)) {
    OrderedMap<qint64> parts;
    fillCounts(parts, from.value(key));
    into.set(key, std::move(parts));
  }
}

QHash<QString, qint64> hashOf(const OrderedMap<qint64>& map) {
  QHash<QString, qint64> out;
  out.reserve(map.size());
  for (const QString& key : map.keys()) out.insert(key, map.at(key));
  return out;
}

PlayTimes hashOf(const PlayTimeMap& map) {
  PlayTimes out;
  out.reserve(map.size());
  for (const QString& key : map.keys()) out.insert(key, hashOf(map.at(key)));
  return out;
}

qint64 valueOr0(const OrderedMap<qint64>& map, const QString& key) {
  const qint64* found = map.find(key);
  return found ? *found : 0;
}

}  // namespace

StatsController::StatsController(StatsStore& store, TimerSource* timers, QObject* parent)
    : QObject(parent), store_(store), timers_(timers ? *timers : TimerSource::system()) {
  load();
}

StatsController::~StatsController() = default;

void StatsController::load() {
  fillCounts(playCounts_, store_.loadPlayCounts());
  recents_ = store_.loadRecents();
  fillTimes(playTimes_, store_.loadPlayTimes());
}

void StatsController::noteListen(const QString& trackId) {
  const QDateTime now = clock ? clock() : QDateTime::currentDateTime();
  playCounts_.set(trackId, valueOr0(playCounts_, trackId) + 1);

  QStringList recents{trackId};
  for (const QString& id : std::as_const(recents_)) {
    if (id != trackId) recents.append(id);
  }
  if (recents.size() > kRecents) recents.resize(kRecents);
  recents_ = std::move(recents);

  const QString part = dayPartName(dayPartOfHour(now.time().hour()));
  OrderedMap<qint64> parts = playTimes_.contains(trackId) ? playTimes_.at(trackId) : OrderedMap<qint64>();
  parts.set(part, valueOr0(parts, part) + 1);
  playTimes_.set(trackId, std::move(parts));

  // A restore is writing its own recent songs meanwhile; ours would overwrite them.
  if (!held_) store_.saveRecents(recents_);
  scheduleSave();
  tell();
}

QStringList StatsController::mostPlayedIds() const { return idsByPlays(playCounts_); }

QStringList StatsController::idsForDayPart(DayPart part) const { return pylo::idsForDayPart(playTimes_, part); }

qint64 StatsController::dayPartPlays(const QString& trackId, DayPart part) const {
  const OrderedMap<qint64>* parts = playTimes_.find(trackId);
  return parts ? valueOr0(*parts, dayPartName(part)) : 0;
}

void StatsController::scheduleSave() {
  dirty_ = true;
  if (held_ || saveTimer_) return;
  saveTimer_ = timers_.start(5s, [this] { saveInBackground(); });
}

void StatsController::saveInBackground() {
  saveTimer_.reset();
  if (held_ || !dirty_) return;
  dirty_ = false;
  QCoro::Task<> saving = store_.savePlayStats(hashOf(playCounts_), hashOf(playTimes_));
}

void StatsController::flush() {
  saveTimer_.reset();
  if (held_ || (!dirty_ && !store_.sealPending())) return;
  dirty_ = false;
  store_.savePlayCounts(hashOf(playCounts_));
  store_.savePlayTimes(hashOf(playTimes_));
}

void StatsController::holdSaves() {
  held_ = true;
  saveTimer_.reset();
  store_.dropPendingSeals();
}

void StatsController::reload() {
  saveTimer_.reset();
  store_.dropPendingSeals();
  dirty_ = false;
  held_ = false;
  load();
  tell();
}

void StatsController::dispose() {
  flush();
  disposed_ = true;
}

void StatsController::tell() {
  if (!disposed_) emit changed();
}

}  // namespace pylo
