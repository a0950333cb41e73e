#pragma once

#include <QString>

#include "core/theme/pylo_theme.h"
#include "core/theme/theme_preset.h"
#include "state/settings/settings_choices.h"

namespace pylo {

class L;

// The names of the theme words shared by the settings and the theme screens.
QString accentLabel(const L& words, PyloAccent accent);
QString themePresetLabel(const L& words, ThemePreset preset);
// One contrast issue in words: "Dark: titles on the page, 5.2:1 (needs 7.0:1)".
QString issueWords(const L& words, const PyloThemeIssue& issue, const QString& localeName);

}  // namespace pylo
