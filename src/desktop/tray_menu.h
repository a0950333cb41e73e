#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/stores/playback_state_store.h"

namespace pylo {

// The notification-area menu's texts in the active language. Where a command has a key, the
// text ends in a tab and the key's label, which the menu shows as the accelerator.
struct TrayWords {
  QString play;
  QString pause;
  QString next;
  QString previous;
  QString like;
  QString unlike;
  QString shuffle;
  QString repeat;
  QString repeatOff;
  QString repeatAll;
  QString repeatOne;
  QString settings;
  QString show;
  QString hide;
  QString quit;

  bool operator==(const TrayWords&) const = default;
};

// The song now playing, as the window title and the menu's first line show it.
struct NowPlayingWords {
  QString title;
  QString artist;

  QString windowTitle() const;
  QString line() const;
};

struct TrayMenuItem {
  enum class Kind { normal, separator, checkbox, submenu };
  QString key;
  Kind kind = Kind::normal;
  QString label;
  bool checked = false;
  bool disabled = false;
  QList<TrayMenuItem> items;

  bool operator==(const TrayMenuItem&) const = default;
};

// What the menu shows, compared as a whole to skip a refresh that changes nothing.
struct TrayMenuState {
  QString line;
  bool playing = false;
  std::optional<bool> liked;
  bool shuffled = false;
  RepeatSetting repeat = RepeatSetting::off;
  bool visible = false;
  std::optional<TrayWords> words;

  bool operator==(const TrayMenuState&) const = default;
};

// The menu's items, in their order; `doubleAmpersands` where the menu reads "&" as a mnemonic
// mark in the now-playing line.
QList<TrayMenuItem> trayMenuItems(const TrayWords& words, const TrayMenuState& state, bool doubleAmpersands);

QString repeatName(RepeatSetting mode);
std::optional<RepeatSetting> repeatNamed(const QString& name);

}  // namespace pylo
