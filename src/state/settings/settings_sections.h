#pragma once

#include <QString>

namespace pylo {

// The sections of the settings screen, in their order; a section's name is its id, the text
// kept in the setting "settingsSection".
enum class SettingsSection {
  account,
  streaming,
  notifications,
  appearance,
  playback,
  lyrics,
  songDetails,
  library,
  accessibility,
  listening,
  tags,
  shortcuts,
  about,
};

class L;

// The section's id, the text stored in "settingsSection".
QString settingsSectionId(SettingsSection section);
// The section's title in that catalogue language.
QString settingsSectionTitle(const L& words, SettingsSection section);

// A section id for a stored text: an id stays as it is, a section's title in any catalogue
// language gives that section's id, anything else the empty text.
QString settingsSectionIdFor(const QString& text);

}  // namespace pylo
