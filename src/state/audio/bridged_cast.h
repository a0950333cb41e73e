#pragma once

#include <qcoro/qcorotask.h>

#include "playback/cast_controller.h"

namespace pylo {

// How the program reaches cast devices. This host has none to reach.
class CastBridge {
 public:
  virtual ~CastBridge() = default;
  // Whether casting is available at all.
  virtual QCoro::Task<bool> init() = 0;
};

// The bridge of a host without casting: never available, never a device.
class NoCastBridge : public CastBridge {
 public:
  QCoro::Task<bool> init() override { co_return false; }
};

// The player's remote output over the host's cast bridge. Without a bridge that finds devices
// the link stays idle for the whole run: no cast button, no cast badge, and every transport
// call completes at once doing nothing.
class BridgedCast : public CastController {
  Q_OBJECT
 public:
  explicit BridgedCast(std::unique_ptr<CastBridge> bridge, QObject* parent = nullptr);

  // Once per run: asks the bridge whether casting is available.
  QCoro::Task<> start();
  bool available() const { return available_; }
  // What the player asked for, kept in any state.
  double requestedSpeed() const { return requestedSpeed_; }

  CastLink link() const override { return CastLink::idle; }
  std::optional<QString> trackId() const override { return std::nullopt; }
  bool playing() const override { return false; }
  bool buffering() const override { return false; }
  bool rendering() const override { return false; }
  qint64 positionMs() const override { return 0; }
  double volume() const override { return volume_; }
  QString deviceName() const override { return {}; }

  QCoro::Task<> open(TrackPtr track, CastOpen how) override;
  QCoro::Task<PlayerResult> play() override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> pause() override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> stop() override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> seek(qint64) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> setSpeed(double speed) override;
  QCoro::Task<PlayerResult> setVolume(double) override { co_return PlayerResult(); }

 private:
  std::unique_ptr<CastBridge> bridge_;
  bool started_ = false;
  bool available_ = false;
  double requestedSpeed_ = 1.0;
  double volume_ = 1.0;
};

}  // namespace pylo
