#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"
#include "playback/queue_handler.h"

namespace pylo {

enum class CastLink { idle, connecting, connected };

// How a song is handed to the cast device.
struct CastOpen {
  bool isRadio = false;
  // Plays at once, else stays paused at its start.
  bool play = false;
  qint64 startMs = 0;
};

// A cast device as the player reaches it. This host has no bridge to one, so nothing here ever
// connects; the player is written against this interface all the same.
class CastController : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual CastLink link() const = 0;
  virtual std::optional<QString> trackId() const = 0;
  virtual bool playing() const = 0;
  // Playing while the item still loads.
  virtual bool buffering() const = 0;
  virtual bool rendering() const = 0;
  virtual qint64 positionMs() const = 0;
  // 0 .. 1.
  virtual double volume() const = 0;
  virtual QString deviceName() const = 0;

  // Hands a song to the connected device; nothing unless connected.
  virtual QCoro::Task<> open(TrackPtr track, CastOpen how) = 0;
  virtual QCoro::Task<PlayerResult> play() = 0;
  virtual QCoro::Task<PlayerResult> pause() = 0;
  virtual QCoro::Task<PlayerResult> stop() = 0;
  virtual QCoro::Task<PlayerResult> seek(qint64 positionMs) = 0;
  virtual QCoro::Task<PlayerResult> setSpeed(double speed) = 0;
  virtual QCoro::Task<PlayerResult> setVolume(double volume) = 0;

 signals:
  void changed();
  void positionReported(qint64 positionMs);
};

}  // namespace pylo
