#include "core/stores/playback_state_store.h"

#include <QDateTime>
#include <algorithm>

#include "core/storage/preferences.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString kQueue = u"pb.queue"_s;
const QString kIndex = u"pb.index"_s;
const QString kPosition = u"pb.pos"_s;
const QString kShuffle = u"pb.shuffle"_s;
const QString kRepeat = u"pb.repeat"_s;
const QString kVolume = u"pb.volume"_s;
const QString kKind = u"lp.kind"_s;
const QString kId = u"lp.id"_s;
const QString kTitle = u"lp.title"_s;
const QString kArtist = u"lp.artist"_s;
const QString kArt = u"lp.art"_s;
const QString kAt = u"lp.at"_s;

}  // namespace

PlaybackStateStore::PlaybackStateStore(Preferences& preferences) : prefs_(&preferences) {}

std::optional<PlaybackSnapshot> PlaybackStateStore::load() const {
  const QStringList queue = prefs_->getStringList(kQueue).value_or(QStringList{});
  if (queue.isEmpty()) return std::nullopt;
  PlaybackSnapshot snapshot;
  snapshot.queue = queue;
  snapshot.index = std::clamp<qint64>(prefs_->getInt(kIndex).value_or(0), 0, queue.size() - 1);
  snapshot.position = prefs_->getInt(kPosition).value_or(0);
  snapshot.shuffle = prefs_->getBool(kShuffle).value_or(false);
  snapshot.repeat = RepeatSetting(std::clamp<qint64>(prefs_->getInt(kRepeat).value_or(0), 0, 2));
  return snapshot;
}

void PlaybackStateStore::writeIntIfChanged(const QString& key, qint64 value) {
  if (prefs_->getInt(key) != value) prefs_->setInt(key, value);
}

void PlaybackStateStore::writeTextIfChanged(const QString& key, const QString& value) {
  if (prefs_->getString(key) != value) prefs_->setString(key, value);
}

void PlaybackStateStore::save(const PlaybackSnapshot& snapshot) {
  if (prefs_->getStringList(kQueue) != snapshot.queue) prefs_->setStringList(kQueue, snapshot.queue);
  writeIntIfChanged(kIndex, snapshot.index);
  writeIntIfChanged(kPosition, snapshot.position);
  if (prefs_->getBool(kShuffle) != snapshot.shuffle) prefs_->setBool(kShuffle, snapshot.shuffle);
  writeIntIfChanged(kRepeat, qint64(snapshot.repeat));
}

void PlaybackStateStore::savePosition(qint64 positionMs) { writeIntIfChanged(kPosition, positionMs); }

bool PlaybackStateStore::onlyPositionMoved(const PlaybackSnapshot& snapshot) const {
  return prefs_->getInt(kIndex) == snapshot.index && prefs_->getBool(kShuffle) == snapshot.shuffle &&
         prefs_->getInt(kRepeat) == qint64(snapshot.repeat) && prefs_->getStringList(kQueue) == snapshot.queue;
}

void PlaybackStateStore::clear() {
  for (const QString& key : {kQueue, kIndex, kPosition, kShuffle, kRepeat}) prefs_->remove(key);
}

double PlaybackStateStore::volume() const { return std::clamp(prefs_->getDouble(kVolume).value_or(1.0), 0.0, 1.0); }

void PlaybackStateStore::saveVolume(double volume) { prefs_->setDouble(kVolume, volume); }

void PlaybackStateStore::saveLastPlayed(const LastPlayed& lastPlayed) {
  if (lastPlayed.id.isEmpty() || lastPlayed.title.isEmpty()) return;
  writeTextIfChanged(kKind, lastPlayed.kind);
  writeTextIfChanged(kId, lastPlayed.id);
  writeTextIfChanged(kTitle, lastPlayed.title);
  writeTextIfChanged(kArtist, lastPlayed.artist);
  writeTextIfChanged(kArt, lastPlayed.art);
  prefs_->setInt(kAt, QDateTime::currentMSecsSinceEpoch());
}

std::optional<LastPlayed> PlaybackStateStore::loadLastPlayed() const {
  const QString kind = prefs_->getString(kKind).value_or(QString());
  const QString id = prefs_->getString(kId).value_or(QString());
  if (kind.isEmpty() || id.isEmpty()) return std::nullopt;
  return LastPlayed{kind, id, prefs_->getString(kTitle).value_or(QString()),
                    prefs_->getString(kArtist).value_or(QString()), prefs_->getString(kArt).value_or(QString())};
}

bool PlaybackStateStore::holdsLastPlayed(const LastPlayed& lastPlayed) const {
  return prefs_->getString(kKind) == lastPlayed.kind && prefs_->getString(kId) == lastPlayed.id;
}

}  // namespace pylo
