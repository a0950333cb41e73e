#pragma once

#include <QObject>
#include <QPointer>

#include "playback/cast_controller.h"

namespace pylo {

// The one way the player and the media-session handler reach a cast device: while the attached
// casting controller is connected, calls go to it; otherwise they complete at once and the
// local player plays.
class RemoteSwitch : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~RemoteSwitch() override { dispose(); }

  CastController* cast() const { return cast_; }
  void setCast(CastController* cast);

  // The attached casting controller while it is connected.
  CastController* current() const;
  bool active() const { return current() != nullptr; }
  bool playing() const;
  bool buffering() const;
  bool rendering() const;
  qint64 positionMs() const;
  double volume() const;
  // Empty when nothing is connected.
  QString deviceName() const;
  std::optional<QString> trackId() const;

  QCoro::Task<PlayerResult> play();
  QCoro::Task<PlayerResult> pause();
  QCoro::Task<PlayerResult> stop();
  QCoro::Task<PlayerResult> seek(qint64 positionMs);
  QCoro::Task<PlayerResult> setSpeed(double speed);
  QCoro::Task<PlayerResult> setVolume(double volume);
  QCoro::Task<> open(TrackPtr track, CastOpen how);

  void dispose();

 signals:
  void changed();
  // The connected device's positions, forwarded.
  void positionReported(qint64 positionMs);

 private:
  void detach();

  QPointer<CastController> cast_;
  QMetaObject::Connection changes_;
  QMetaObject::Connection positions_;
};

}  // namespace pylo
