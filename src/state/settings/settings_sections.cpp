#include "state/settings/settings_sections.h"

#include <array>

#include "l10n/lookup.h"

namespace pylo {
namespace {

struct SectionEntry {
  SettingsSection section;
  const char* id;
  QString (L::*title)() const;
};

// The catalogue has no titles of their own for the library and tags sections; they take the
// navigation's "Library" and the tags menu's "Tags".
constexpr std::array<SectionEntry, 13> sections{{
    {SettingsSection::account, "account", &L::sectionAccount},
    {SettingsSection::streaming, "streaming", &L::sectionStreaming},
    {SettingsSection::notifications, "notifications", &L::sectionNotifications},
    {SettingsSection::appearance, "appearance", &L::sectionAppearance},
    {SettingsSection::playback, "playback", &L::sectionPlayback},
    {SettingsSection::lyrics, "lyrics", &L::sectionLyrics},
    {SettingsSection::songDetails, "songDetails", &L::sectionSongDetails},
    {SettingsSection::library, "library", &L::navLibrary},
    {SettingsSection::accessibility, "accessibility", &L::sectionAccessibility},
    {SettingsSection::listening, "listening", &L::sectionListening},
    {SettingsSection::tags, "tags", &L::fsTagsMenu},
    {SettingsSection::shortcuts, "shortcuts", &L::sectionShortcuts},
    {SettingsSection::about, "about", &L::sectionAbout},
}};

// The catalogue languages in the order their titles are compared.
constexpr std::array<const char*, 20> titleLanguages{"ar", "az", "de", "en", "es", "fr", "hi", "id", "it", "ja",
                                                     "ko", "nl", "pl", "pt", "ru", "tr", "uk", "vi", "zh", "zh_Hant"};

}  // namespace

QString settingsSectionId(SettingsSection section) {
  return QString::fromLatin1(sections[std::size_t(section)].id);
}

QString settingsSectionTitle(const L& words, SettingsSection section) {
  return (words.*sections[std::size_t(section)].title)();
}

QString settingsSectionIdFor(const QString& text) {
  for (const SectionEntry& entry : sections) {
    if (text == QLatin1String(entry.id)) return text;
  }
  for (const char* language : titleLanguages) {
    const L words = lookupL(QString::fromLatin1(language));
    for (const SectionEntry& entry : sections) {
      if ((words.*entry.title)() == text) return QString::fromLatin1(entry.id);
    }
  }
  return {};
}

}  // namespace pylo
