#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The tap-the-beat keys: the record ("tapBeatGame", JSON text), the device's timing offset
// ("tapBeatOffsetMs") and the installation's game salt ("tuneSalt"), made once when missing.
class TapBeatSettings {
 public:
  explicit TapBeatSettings(Preferences& preferences) : prefs_(&preferences) {}

  std::optional<QString> tapBeatGame() const;
  QCoro::Task<> setTapBeatGame(const QString& text);
  std::optional<int> tapBeatOffsetMs() const;
  QCoro::Task<> setTapBeatOffsetMs(std::optional<int> offset);
  QString tuneSalt();

 private:
  Preferences* prefs_;
};

}  // namespace pylo
