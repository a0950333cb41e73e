#include "playback/mpv_session.h"

#include <QDebug>
#include <QMetaObject>
#include <clocale>
#include <cmath>
#include <vector>

#include <mpv/client.h>

namespace pylo {

namespace {

enum ObservedProperty : uint64_t { timePosProperty = 1, durationProperty, icyTitleProperty, audioDevicesProperty };

// Runs on one of mpv's threads: it only posts, the UI thread drains the events.
void wakeup(void* context) {
  QMetaObject::invokeMethod(static_cast<QObject*>(context), "drainEvents", Qt::QueuedConnection);
}

qint64 msOf(const mpv_event_property& property) {
  return qint64(std::llround(*static_cast<double*>(property.data) * 1000.0));
}

}  // namespace

QString mpvSeconds(qint64 ms) { return QString::number(double(ms) / 1000.0, 'f', 3); }

MpvSession::MpvSession(const MediaPlayerOptions& options, QObject* parent) : QObject(parent) {
  // mpv refuses to start unless numbers are formatted the C way.
  std::setlocale(LC_NUMERIC, "C");
  mpv_ = mpv_create();
  if (!mpv_) {
    qWarning().noquote() << "Pylo: media player did not start (mpv_create failed)";
    return;
  }
  applyMpvOptions(mpv_, options);
  if (mpv_initialize(mpv_) < 0) {
    qWarning().noquote() << "Pylo: media player did not start (mpv_initialize failed)";
    mpv_terminate_destroy(mpv_);
    mpv_ = nullptr;
    return;
  }
  mpv_observe_property(mpv_, timePosProperty, "time-pos", MPV_FORMAT_DOUBLE);
  mpv_observe_property(mpv_, durationProperty, "duration", MPV_FORMAT_DOUBLE);
  mpv_observe_property(mpv_, icyTitleProperty, "metadata/by-key/icy-title", MPV_FORMAT_STRING);
}

void MpvSession::watchAudioDevices() {
  if (mpv_ && !watchingDevices_) mpv_observe_property(mpv_, audioDevicesProperty, "audio-device-list", MPV_FORMAT_NONE);
  watchingDevices_ = true;
}

MpvSession::~MpvSession() {
  if (!mpv_) return;
  mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
  mpv_terminate_destroy(mpv_);
}

void MpvSession::listen() {
  if (mpv_) mpv_set_wakeup_callback(mpv_, wakeup, this);
}

bool MpvSession::command(std::initializer_list<const char*> args) {
  if (!mpv_) return false;
  std::vector<const char*> list(args);
  list.push_back(nullptr);
  return mpv_command(mpv_, list.data()) >= 0;
}

void MpvSession::setFlag(const char* name, bool on) {
  if (!mpv_) return;
  int flag = on ? 1 : 0;
  mpv_set_property(mpv_, name, MPV_FORMAT_FLAG, &flag);
}

QString MpvSession::textOf(const char* name) const {
  if (!mpv_) return {};
  char* text = mpv_get_property_string(mpv_, name);
  const QString value = text ? QString::fromUtf8(text) : QString();
  mpv_free(text);
  return value;
}

QList<MpvAudioDevice> MpvSession::audioDevices() const {
  QList<MpvAudioDevice> devices;
  mpv_node list;
  if (!mpv_ || mpv_get_property(mpv_, "audio-device-list", MPV_FORMAT_NODE, &list) < 0) return devices;
  if (list.format == MPV_FORMAT_NODE_ARRAY) {
    for (int i = 0; i < list.u.list->num; ++i) {
      const mpv_node& entry = list.u.list->values[i];
      if (entry.format != MPV_FORMAT_NODE_MAP) continue;
      MpvAudioDevice device;
      for (int k = 0; k < entry.u.list->num; ++k) {
        const mpv_node& value = entry.u.list->values[k];
        if (value.format != MPV_FORMAT_STRING) continue;
        const QByteArray key(entry.u.list->keys[k]);
        if (key == "name") device.name = QString::fromUtf8(value.u.string);
        if (key == "description") device.description = QString::fromUtf8(value.u.string);
      }
      if (!device.name.isEmpty()) devices.append(device);
    }
  }
  mpv_free_node_contents(&list);
  return devices;
}

void MpvSession::setDouble(const char* name, double value) {
  if (mpv_) mpv_set_property(mpv_, name, MPV_FORMAT_DOUBLE, &value);
}

void MpvSession::setText(const char* name, const char* value) {
  if (mpv_) mpv_set_property_string(mpv_, name, value);
}

qint64 MpvSession::intOf(const char* name) const {
  int64_t value = 0;
  if (mpv_) mpv_get_property(mpv_, name, MPV_FORMAT_INT64, &value);
  return qint64(value);
}


void MpvSession::drainEvents() {
  if (!mpv_) return;
  while (true) {
    mpv_event* event = mpv_wait_event(mpv_, 0);
    if (event->event_id == MPV_EVENT_NONE) return;
    handleEvent(*event);
  }
}

void MpvSession::handleEvent(const mpv_event& event) {
  switch (event.event_id) {
    case MPV_EVENT_START_FILE:
      emit fileStarted(static_cast<mpv_event_start_file*>(event.data)->playlist_entry_id);
      break;
    case MPV_EVENT_FILE_LOADED:
      emit fileLoaded();
      break;
    case MPV_EVENT_END_FILE: {
      const auto* end = static_cast<mpv_event_end_file*>(event.data);
      const MpvEnd reason = end->reason == MPV_END_FILE_REASON_EOF     ? MpvEnd::endOfFile
                            : end->reason == MPV_END_FILE_REASON_ERROR ? MpvEnd::error
                                                                       : MpvEnd::other;
      const QString error = reason == MpvEnd::error ? QString::fromUtf8(mpv_error_string(end->error)) : QString();
      emit fileEnded(end->playlist_entry_id, reason, error);
      break;
    }
    case MPV_EVENT_PROPERTY_CHANGE:
      onPropertyChanged(event);
      break;
    default:
      break;
  }
}

void MpvSession::onPropertyChanged(const mpv_event& event) {
  const auto* property = static_cast<mpv_event_property*>(event.data);
  switch (event.reply_userdata) {
    case timePosProperty:
      if (property->format == MPV_FORMAT_DOUBLE) emit positionObserved(msOf(*property));
      return;
    case durationProperty:
      emit durationObserved(property->format == MPV_FORMAT_DOUBLE ? std::optional<qint64>(msOf(*property))
                                                                  : std::nullopt);
      return;
    case audioDevicesProperty:
      emit audioDevicesChanged();
      return;
    case icyTitleProperty:
      emit icyTitleObserved(property->format == MPV_FORMAT_STRING
                                ? QString::fromUtf8(*static_cast<char**>(property->data))
                                : QString());
      return;
    default:
      return;
  }
}

}  // namespace pylo
