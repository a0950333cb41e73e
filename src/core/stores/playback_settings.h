#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The playback keys: session resume, gapless and crossfade, speed, closing and media keys.
class PlaybackSettings {
 public:
  explicit PlaybackSettings(Preferences& preferences) : prefs_(&preferences) {}

  bool resumeOn() const;
  QCoro::Task<> setResumeOn(bool value);
  bool gaplessOn() const;
  QCoro::Task<> setGaplessOn(bool value);
  qint64 crossfadeSec() const;
  QCoro::Task<> setCrossfadeSec(qint64 value);
  bool trueCrossfade() const;
  QCoro::Task<> setTrueCrossfade(bool value);
  double playbackSpeed() const;
  QCoro::Task<> setPlaybackSpeed(double value);
  bool preservePitch() const;
  bool keepPlayingOnClose() const;
  QCoro::Task<> setKeepPlayingOnClose(bool value);
  bool globalMediaKeys() const;
  QCoro::Task<> setGlobalMediaKeys(bool value);
  QString nowPane() const;
  QCoro::Task<> setNowPane(const QString& value);
  double karaokeTextScale() const;
  QCoro::Task<> setKaraokeTextScale(double value);
  // The picked sound output as its stored JSON text; none stands for the automatic choice.
  std::optional<QString> audioOutputPick() const;
  QCoro::Task<> setAudioOutputPick(const std::optional<QString>& json);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
