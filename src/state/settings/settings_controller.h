#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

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
  // Non-music hiding. The library re-reads these when its folder filter is refreshed.
  std::optional<bool> hideNonMusic() const;
  QCoro::Task<> setHideNonMusic(bool value);
  // A whole area comes back: it joins "nonMusicShown" and the removed or excluded folders it
  // covers leave those lists.
  QCoro::Task<> showNonMusic(QString area);
  // One folder comes back on its own: it joins "nonMusicShownAlone" and leaves the removed
  // and excluded lists.
  QCoro::Task<> showNonMusicFolder(QString folder);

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
