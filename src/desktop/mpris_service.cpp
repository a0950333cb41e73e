#include "desktop/mpris_service.h"

#include <QDBusMessage>
#include <QDebug>
#include <algorithm>
#include <cmath>

namespace pylo {

namespace {

const QString kRootInterface = "org.mpris.MediaPlayer2";
const QString kPlayerInterface = "org.mpris.MediaPlayer2.Player";
const QString kTrackPrefix = "/org/pylo/Pylo/track/";
const QString kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

}  // namespace

MprisService::MprisService(PyloAudioHandler& handler, QObject* parent)
    : QObject(parent), handler_(handler), bus_(QDBusConnection::sessionBus()) {
  new MprisRootAdaptor(this);
  auto* player = new MprisPlayerAdaptor(this);
  connect(&handler_, &PyloAudioHandler::itemPublished, this, &MprisService::itemChanged);
  connect(&handler_, &PyloAudioHandler::statePublished, this, &MprisService::stateChanged);
  connect(&handler_, &PyloAudioHandler::seeked, player,
          [player](qint64 positionMs) { emit player->Seeked(positionMs * 1000); });
  lastMetadata_ = metadata();
}

MprisService::~MprisService() {
  if (!published_) return;
  bus_.unregisterService(serviceName);
  bus_.unregisterObject(objectPath);
}

bool MprisService::publishOn(QDBusConnection bus) {
  bus_ = bus;
  if (!bus_.isConnected()) {
    qDebug().noquote() << "Pylo: media controls not published (no session bus)";
    return false;
  }
  if (!bus_.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)) {
    qDebug().noquote() << "Pylo: media controls not published (object path taken)";
    return false;
  }
  if (!bus_.registerService(serviceName)) {
    bus_.unregisterObject(objectPath);
    qDebug().noquote() << "Pylo: media controls not published (" + bus_.lastError().name() + ")";
    return false;
  }
  published_ = true;
  return true;
}

// Object paths allow only [A-Za-z0-9_]; the id's UTF-8 bytes in hexadecimal always fit.
QDBusObjectPath MprisService::trackPathOf(const QString& trackId) {
  return QDBusObjectPath(kTrackPrefix + QString::fromLatin1(trackId.toUtf8().toHex()));
}

std::optional<QString> MprisService::trackIdOf(const QDBusObjectPath& path) {
  const QString text = path.path();
  if (!text.startsWith(kTrackPrefix)) return std::nullopt;
  const QByteArray hex = text.mid(kTrackPrefix.size()).toLatin1();
  if (hex.isEmpty() || hex.size() % 2 != 0) return std::nullopt;
  return QString::fromUtf8(QByteArray::fromHex(hex));
}

QVariantMap MprisService::metadata() const {
  QVariantMap out;
  const std::optional<MediaItem>& item = handler_.publishedItem();
  if (!item) {
    out.insert("mpris:trackid", QVariant::fromValue(QDBusObjectPath(kNoTrack)));
    return out;
  }
  out.insert("mpris:trackid", QVariant::fromValue(trackPathOf(item->id)));
  out.insert("xesam:title", item->title);
  if (!item->artist.isEmpty()) out.insert("xesam:artist", QStringList{item->artist});
  if (!item->album.isEmpty()) out.insert("xesam:album", item->album);
  if (item->durationMs && *item->durationMs > 0) out.insert("mpris:length", qlonglong(*item->durationMs * 1000));
  if (item->artUri.isValid() && !item->artUri.isEmpty()) out.insert("mpris:artUrl", item->artUri.toString());
  return out;
}

QString MprisService::playbackStatus() const {
  const PublishedPlayback& state = handler_.publishedState();
  if (state.playing) return "Playing";
  if (!handler_.publishedItem() || state.processing == PublishedProcessing::idle) return "Stopped";
  return "Paused";
}

QString MprisService::loopStatus() const {
  switch (handler_.publishedState().repeat) {
    case RepeatSetting::off:
      return "None";
    case RepeatSetting::one:
      return "Track";
    case RepeatSetting::all:
      return "Playlist";
  }
  return "None";
}

void MprisService::propertiesChanged(const QString& interface, const QVariantMap& changed) {
  if (!published_ || changed.isEmpty()) return;
  QDBusMessage signal =
      QDBusMessage::createSignal(objectPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
  signal << interface << changed << QStringList();
  bus_.send(signal);
}

void MprisService::itemChanged() {
  const QVariantMap now = metadata();
  if (now == lastMetadata_) return;
  lastMetadata_ = now;
  const bool present = handler_.publishedItem().has_value();
  propertiesChanged(kPlayerInterface, {{"Metadata", now},
                                       {"CanGoNext", present},
                                       {"CanGoPrevious", present},
                                       {"CanPlay", present},
                                       {"CanPause", present},
                                       {"CanSeek", present}});
}

void MprisService::stateChanged() {
  const PublishedPlayback& state = handler_.publishedState();
  const QVariantMap now{{"PlaybackStatus", playbackStatus()},
                        {"LoopStatus", loopStatus()},
                        {"Shuffle", state.shuffle},
                        {"Rate", state.speed}};
  QVariantMap changed;
  for (auto it = now.cbegin(); it != now.cend(); ++it)
    if (lastState_.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
  lastState_ = now;
  propertiesChanged(kPlayerInterface, changed);
}

MprisRootAdaptor::MprisRootAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}

void MprisRootAdaptor::Raise() {
  if (service_->onRaise) service_->onRaise();
}

void MprisRootAdaptor::Quit() {
  if (service_->onQuit) service_->onQuit();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service), service_(service) {}

void MprisPlayerAdaptor::setLoopStatus(const QString& status) {
  std::optional<RepeatSetting> mode;
  if (status == "None") mode = RepeatSetting::off;
  if (status == "Track") mode = RepeatSetting::one;
  if (status == "Playlist") mode = RepeatSetting::all;
  if (!mode) return;
  if (service_->onSetRepeat) {
    service_->onSetRepeat(*mode);
  } else {
    service_->handler().setRepeatMode(*mode);
  }
}

void MprisPlayerAdaptor::setRate(double rate) {
  // A rate of 0 would mean pause; nothing else outside the range is taken.
  if (!(rate >= minimumRate() && rate <= maximumRate())) return;
  if (service_->onSetRate) service_->onSetRate(rate);
}

void MprisPlayerAdaptor::setShuffle(bool on) {
  if (service_->onSetShuffle) {
    service_->onSetShuffle(on);
  } else {
    service_->handler().setShuffleMode(on);
  }
}

double MprisPlayerAdaptor::volume() const {
  return service_->readVolume ? service_->readVolume() : service_->handler().player().volume();
}

void MprisPlayerAdaptor::setVolume(double volume) {
  if (!std::isfinite(volume)) return;
  if (service_->onSetVolume) service_->onSetVolume(std::clamp(volume, 0.0, 1.0));
}

void MprisPlayerAdaptor::Next() { service_->handler().skipToNext(); }

void MprisPlayerAdaptor::Previous() { service_->handler().skipToPrevious(); }

void MprisPlayerAdaptor::Pause() { service_->handler().pause(); }

void MprisPlayerAdaptor::PlayPause() {
  if (service_->handler().publishedState().playing) {
    service_->handler().pause();
  } else {
    service_->handler().play();
  }
}

void MprisPlayerAdaptor::Stop() { service_->handler().stop(); }

void MprisPlayerAdaptor::Play() { service_->handler().play(); }

void MprisPlayerAdaptor::Seek(qlonglong offsetMicroseconds) {
  service_->handler().seekBy(offsetMicroseconds / 1000);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong positionMicroseconds) {
  // A request for a song that is no longer current is stale and ignored.
  const std::optional<MediaItem>& item = service_->handler().publishedItem();
  if (!item || MprisService::trackIdOf(trackId) != item->id || positionMicroseconds < 0) return;
  if (item->durationMs && positionMicroseconds / 1000 > *item->durationMs) return;
  service_->handler().seek(positionMicroseconds / 1000);
}

// No addresses are opened from outside (SupportedUriSchemes is empty).
void MprisPlayerAdaptor::OpenUri(const QString&) {}

}  // namespace pylo
