#pragma once

#include <QObject>

#include "domain/shortcuts/shortcut_keys.h"

namespace pylo {

class StartSettings;

// The user's keys on top of the defaults: read from "shortcutKeys" once, and on every change
// stored first (the preference removed when nothing is changed) and then published, so that
// the dispatcher and the labels use them at their next read.
class ShortcutsController : public QObject {
  Q_OBJECT
 public:
  explicit ShortcutsController(StartSettings& settings);

  const ShortcutOverrides& custom() const { return custom_; }
  // Every command's keys as they are now.
  const ShortcutKeyMap& keys() const { return keys_; }
  void setCustom(ShortcutOverrides overrides);

 signals:
  void changed();

 private:
  StartSettings& settings_;
  ShortcutOverrides custom_;
  ShortcutKeyMap keys_;
};

}  // namespace pylo
