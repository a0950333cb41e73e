#pragma once

#include <QObject>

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

 signals:
  void changed();

 private:
  SettingsStore& store_;
};

}  // namespace pylo
