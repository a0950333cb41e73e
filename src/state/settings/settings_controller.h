#pragma once

#include <QObject>
#include <optional>

#include "core/theme/colour.h"

namespace pylo {

class SettingsStore;

// The owner of the settings: every change of a stored setting is told through `changed()`.
class SettingsController : public QObject {
  Q_OBJECT
 public:
  explicit SettingsController(SettingsStore& store, QObject* parent = nullptr);

  SettingsStore& store() const { return store_; }

  // A fresh install that never scanned hides non-music folders from the start.
  void settleNonMusicDefault();
  // A section remembered by its title (in whatever language) is kept by its id instead.
  void settleSettingsSection();

  // The operating system's accent colour; none until the system told one.
  std::optional<Argb> systemAccent() const { return systemAccent_; }
  // Keeps the system's accent colour and tells when it differs from the known one.
  void noteSystemAccent(std::optional<Argb> colour);

 signals:
  void changed();

 private:
  SettingsStore& store_;
  std::optional<Argb> systemAccent_;
};

}  // namespace pylo
