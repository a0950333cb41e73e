#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/theme/colour.h"
#include "core/theme/pylo_theme.h"
#include "core/theme/theme_preset.h"
#include "domain/home/home_sections.h"
#include "data/backdrop/backdrop_baker.h"
#include "domain/backdrop/backdrop_choice.h"
#include "state/settings/settings_choices.h"

namespace pylo {

class SettingsStore;

// The owner of the settings that have no feature controller of their own: every change of a
// stored setting is told through `changed()`. The look (appearance, theme, accent) is put into
// `PyloColors` before `changed()` runs, so listeners already see the new colours.
class SettingsController : public QObject {
  Q_OBJECT
 public:
  explicit SettingsController(SettingsStore& store, QObject* parent = nullptr);

  SettingsStore& store() const { return store_; }

  // The brightness and page colour of the first frame, from the preferences alone.
  struct LaunchPage {
    Brightness brightness;
    Argb page;
  };
  static LaunchPage launchPage(const SettingsStore& store, Brightness platform);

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
  QString settingsSection() const;
  // Stored only when it differs.
  void setSettingsSection(const QString& id);

  // Look: appearance, theme preset or custom base, accent.
  PyloAppearance appearance() const;
  void setAppearance(PyloAppearance appearance);
  Brightness platformBrightness() const { return platformBrightness_; }
  void notePlatformBrightness(Brightness brightness);
  ThemePreset themePreset() const;
  void setThemePreset(ThemePreset preset);
  // The stored custom base made readable, or none.
  std::optional<Argb> customThemeColor() const;
  void setCustomTheme(Argb colour);
  // "themeDoc" decoded without repair; none when absent or undecodable.
  std::optional<PyloTheme> themeDocument() const;
  PyloAccent accent() const;
  bool customAccentOn() const;
  bool systemAccentOn() const;
  std::optional<Argb> customAccentColor() const;
  bool themeAccentOn() const;
  void setThemeAccentOn(bool value);
  void setAccent(PyloAccent accent);
  void setCustomAccent(Argb colour);
  void setSystemAccent();
  // The accent in force: the applied document's own while the theme accent is on, else the
  // user's own choice.
  Argb pickedAccentColor() const;
  Argb ownPickedAccentColor() const;
  // The accent in force fitted to the current paint, and made readable as text.
  Argb accentColor() const { return accentColor_; }
  Argb accentTextColor() const { return accentTextColor_; }
  // The operating system's accent colour; none until the system told one.
  std::optional<Argb> systemAccent() const { return systemAccent_; }
  // Keeps the system's accent colour and tells when it differs from the known one.
  void noteSystemAccent(std::optional<Argb> colour);
  // The high-contrast flag of `PyloColors` moved: the accent is fitted again.
  void noteContrast();

  // The page backdrop. Without a stored choice, a stored picture shows as it was.
  BackdropSpec backdrop() const;
  void setBackdrop(const BackdropSpec& spec);
  // The stored picture while its file exists.
  std::optional<QString> backgroundImagePath() const;
  // Copies the picked picture into the support folder once it decodes within the limits and
  // makes it the photo backdrop; the problem when it was refused.
  QCoro::Task<std::optional<BackdropPictureProblem>> setBackgroundImage(QString picked);
  QCoro::Task<> clearBackgroundImage();
  // What the page backdrop paints now; none for no backdrop. A stale bake is started on a
  // later turn of the event loop, and the older bake of the same photo shows meanwhile.
  std::optional<BackdropLook> backdropLook();
  // The source the backdrop paints now: none for a photo choice without a picture.
  BackdropSource shownBackdropSource() const;
  // Where pictures are copied and baked; set by the wiring.
  void setSupportFolder(const QString& folder) { supportFolder_ = folder; }
  const QString& supportFolder() const { return supportFolder_; }
  // The clock of the copied picture's name; tests replace it.
  std::function<qint64()> nowMs;
  bool bakeRunning() const { return bakeRunning_; }

  // The user's own themes ("customThemes"), decoded without repair, unreadable ones skipped.
  QList<PyloTheme> customThemes() const;
  // The id of the applied document when it is one of the own themes.
  std::optional<QString> appliedCustomThemeId() const;
  // "my-" and the time in microseconds in base 36, counted up past every own theme's id.
  QString newCustomThemeId() const;
  // Replaces the own theme of the same id or appends it; an applied one is applied again.
  void saveCustomTheme(const PyloTheme& theme);
  // Makes the own theme the applied document; nothing for an unknown id.
  void applyCustomTheme(const QString& id);
  std::optional<PyloTheme> duplicateCustomTheme(const QString& id, const QString& name);
  void renameCustomTheme(const QString& id, const QString& name);
  // The applied one gives way to Slate.
  void deleteCustomTheme(const QString& id);
  // The clock of new theme ids, in microseconds; tests replace it.
  std::function<qint64()> nowMicros;

  // Motion, effects and the window.
  bool haptics() const;
  void setHaptics(bool value);
  bool reduceMotion() const;
  void setReduceMotion(bool value);
  bool reduceEffects() const;
  void setReduceEffects(bool value);
  bool transparentWindow() const;
  void setTransparentWindow(bool value);
  bool artTintOn() const;
  void toggleArtTint();
  bool artTintShown() const;
  bool artTintPaused() const;

  // Playback.
  bool gaplessOn() const;
  void toggleGapless();
  bool resumeOn() const;
  void toggleResume();
  int crossfadeSec() const;
  // Clamped to 0..12 seconds.
  void setCrossfade(int seconds);
  bool trueCrossfade() const;
  void setTrueCrossfade(bool value);
  // No host of this build skips silence.
  static inline std::function<bool()> platformSkipsSilence = [] { return false; };
  bool skipSilenceAvailable() const { return platformSkipsSilence && platformSkipsSilence(); }
  bool globalMediaKeys() const;
  void toggleGlobalMediaKeys();
  bool keepPlayingOnClose() const;
  void setKeepPlayingOnClose(bool value);
  bool closeNoticeSeen() const;
  void noteCloseNoticeSeen();
  bool lyricsRomanize() const;
  void toggleLyricsRomanize();
  NowSidePane nowPane() const;
  // The pane shown is hidden again; another one is shown.
  void toggleNowPane(NowSidePane pane);

  // Privacy and sharing.
  bool privateListening() const;
  void setPrivateListening(bool value);
  QString listenAlongAsk() const;
  // Takes "friends" and "nobody" only.
  void setListenAlongAsk(const QString& value);
  QString historyShare() const;
  // Takes "nobody", "friends" and "everyone" only; tells on every accepted call.
  void setHistoryShare(const QString& value);

  // Notices and reminders.
  bool notifPodcasts() const;
  void toggleNotifPodcasts();
  bool monthlyRecapNotify() const;
  void setMonthlyRecapNotify(bool value);
  bool streakReminder() const;
  void toggleStreakReminder();
  bool showStreak() const;
  void toggleShowStreak();
  int streakReminderAt() const;
  void setStreakReminderAt(int minute);
  bool notificationsExplained() const;
  void noteNotificationsExplained();
  bool podcastWifiOnly() const;
  void setPodcastWifiOnly(bool value);
  bool toolsHistoryOn() const;
  void setToolsHistoryOn(bool value);
  bool suggestionsOn() const;
  void toggleSuggestions();
  // Told the stored value after every switch of the suggestions; filled by the wiring.
  std::function<void(bool on)> suggestionsHook;

  // Statistics.
  // The stored sources that are known, or every known source when none is.
  QStringList statsSources() const;
  bool statsFiltered() const;
  // The last chosen source stays.
  void toggleStatsSource(const QString& source);
  bool statsCardIcons() const;
  void toggleStatsCardIcons();

  // Onboarding, tips and the language.
  bool onboardingDone() const;
  bool setupAgain() const { return setupAgain_; }
  void finishOnboarding(bool skipped);
  void showSetupAgain();
  void leaveSetupAgain();
  bool setupTipPending() const;
  void dismissSetupTip();
  bool gamesTipPending() const;
  void dismissGamesTip();
  QString changelogSeen() const;
  void setChangelogSeen(const QString& version);
  // The empty text follows the system's languages.
  QString languageCode() const;
  void setLanguage(const QString& code);
  bool onThisDayHidden(const QString& dayKey) const;
  void hideOnThisDay(const QString& dayKey);
  // Home layout: the sections offered in the user's order, and which of them are off.
  QList<HomeSection> homeMovable() const;
  QList<HomeSection> homeHidden() const;
  bool homeSectionOn(HomeSection section) const;
  void toggleHomeSection(HomeSection section);
  // Positions in `homeMovable`; `to` is the section's final place.
  void moveHomeSection(int from, int to);
  void resetHomeLayout();
  QString posterUsername() const;
  void setPosterUsername(const QString& name);
  bool crashReportsOn() const;

 signals:
  void changed();

 private:
  void preferenceChanged(const QString& key);
  void applyTheme();
  void syncPalette();
  void syncAccent();
  void takeAccentBack();
  QString bakeKeyFor(const QString& photo, const BackdropSpec& spec) const;
  std::optional<BakedBackdrop> baked() const;
  void scheduleBake();
  QCoro::Task<> bakeLoop();

  SettingsStore& store_;
  bool setupAgain_ = false;
  std::optional<Argb> systemAccent_;
  Argb accentTextColor_ = 0xFFC8323F;
  Argb accentColor_ = 0xFFC8323F;
  Brightness platformBrightness_ = Brightness::dark;
  mutable QString documentText_;
  mutable std::optional<PyloTheme> document_;
  QString supportFolder_;
  bool bakeRunning_ = false;
  bool bakeDirty_ = false;
  std::optional<QString> failedBakeKey_;
};

}  // namespace pylo
