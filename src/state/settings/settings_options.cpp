#include <algorithm>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/theme/pylo_colors.h"
#include "state/settings/settings_controller.h"

// The plain options of the settings controller: switches, choices and small values that are
// stored as they come, clamped or checked.
namespace pylo {
namespace {

const QStringList knownStatsSources{QString::fromLatin1(statsSourcePylo)};

}  // namespace

bool SettingsController::haptics() const { return store_.haptics(); }
void SettingsController::setHaptics(bool value) { store_.setHaptics(value); }
bool SettingsController::reduceMotion() const { return store_.reduceMotion(); }
void SettingsController::setReduceMotion(bool value) { store_.setReduceMotion(value); }
bool SettingsController::reduceEffects() const { return store_.reduceEffects(); }
void SettingsController::setReduceEffects(bool value) { store_.setReduceEffects(value); }
bool SettingsController::transparentWindow() const { return store_.transparentWindow(); }
void SettingsController::setTransparentWindow(bool value) { store_.setTransparentWindow(value); }
bool SettingsController::artTintOn() const { return store_.artTintOn(); }
void SettingsController::toggleArtTint() { store_.setArtTintOn(!store_.artTintOn()); }
bool SettingsController::artTintShown() const { return artTintOn() && !PyloColors::highContrast(); }
bool SettingsController::artTintPaused() const { return artTintOn() && PyloColors::highContrast(); }

bool SettingsController::gaplessOn() const { return store_.gaplessOn(); }
void SettingsController::toggleGapless() { store_.setGaplessOn(!store_.gaplessOn()); }
bool SettingsController::resumeOn() const { return store_.resumeOn(); }
void SettingsController::toggleResume() { store_.setResumeOn(!store_.resumeOn()); }
int SettingsController::crossfadeSec() const { return int(std::clamp<qint64>(store_.crossfadeSec(), 0, 12)); }
void SettingsController::setCrossfade(int seconds) { store_.setCrossfadeSec(std::clamp(seconds, 0, 12)); }
bool SettingsController::trueCrossfade() const { return store_.trueCrossfade(); }
void SettingsController::setTrueCrossfade(bool value) { store_.setTrueCrossfade(value); }
bool SettingsController::globalMediaKeys() const { return store_.globalMediaKeys(); }
void SettingsController::toggleGlobalMediaKeys() { store_.setGlobalMediaKeys(!store_.globalMediaKeys()); }
bool SettingsController::keepPlayingOnClose() const { return store_.keepPlayingOnClose(); }
void SettingsController::setKeepPlayingOnClose(bool value) { store_.setKeepPlayingOnClose(value); }
bool SettingsController::closeNoticeSeen() const { return store_.closeNoticeSeen(); }
void SettingsController::noteCloseNoticeSeen() { store_.setCloseNoticeSeen(true); }
bool SettingsController::lyricsRomanize() const { return store_.lyricsRomanize(); }
void SettingsController::toggleLyricsRomanize() { store_.setLyricsRomanize(!store_.lyricsRomanize()); }
NowSidePane SettingsController::nowPane() const { return nowPaneFromName(store_.nowPane()); }

void SettingsController::toggleNowPane(NowSidePane pane) {
  store_.setNowPane(pane == nowPane() ? QString() : nowPaneName(pane));
}

bool SettingsController::privateListening() const { return store_.privateListening(); }

void SettingsController::setPrivateListening(bool value) {
  if (value != store_.privateListening()) store_.setPrivateListening(value);
}

QString SettingsController::listenAlongAsk() const { return store_.listenAlongAsk(); }

void SettingsController::setListenAlongAsk(const QString& value) {
  if (value != QLatin1String("friends") && value != QLatin1String("nobody")) return;
  if (value != store_.listenAlongAsk()) store_.setListenAlongAsk(value);
}

QString SettingsController::historyShare() const { return store_.historyShare(); }

void SettingsController::setHistoryShare(const QString& value) {
  static const QStringList allowed{QStringLiteral("nobody"), QStringLiteral("friends"), QStringLiteral("everyone")};
  if (!allowed.contains(value)) return;
  const bool same = store_.preferences().getString(QStringLiteral("historyShare")) == value;
  store_.setHistoryShare(value);
  if (same) emit changed();
}

bool SettingsController::notifPodcasts() const { return store_.notifPodcasts(); }
void SettingsController::toggleNotifPodcasts() { store_.setNotifPodcasts(!store_.notifPodcasts()); }
bool SettingsController::monthlyRecapNotify() const { return store_.monthlyRecapNotify(); }
void SettingsController::setMonthlyRecapNotify(bool value) { store_.setMonthlyRecapNotify(value); }
bool SettingsController::streakReminder() const { return store_.streakReminder(); }
void SettingsController::toggleStreakReminder() { store_.setStreakReminder(!store_.streakReminder()); }
bool SettingsController::showStreak() const { return store_.showStreak(); }
void SettingsController::toggleShowStreak() { store_.setShowStreak(!store_.showStreak()); }
int SettingsController::streakReminderAt() const { return int(store_.streakReminderAt()); }
void SettingsController::setStreakReminderAt(int minute) { store_.setStreakReminderAt(minute); }
bool SettingsController::notificationsExplained() const { return store_.notificationsExplained(); }
void SettingsController::noteNotificationsExplained() { store_.setNotificationsExplained(true); }
bool SettingsController::podcastWifiOnly() const { return store_.podcastWifiOnly(); }

void SettingsController::setPodcastWifiOnly(bool value) {
  if (value != store_.podcastWifiOnly()) store_.setPodcastWifiOnly(value);
}

bool SettingsController::toolsHistoryOn() const { return store_.toolsHistoryOn(); }

void SettingsController::setToolsHistoryOn(bool value) {
  if (value != store_.toolsHistoryOn()) store_.setToolsHistoryOn(value);
}

bool SettingsController::suggestionsOn() const { return store_.suggestionsOn(); }

void SettingsController::toggleSuggestions() {
  store_.setSuggestionsOn(!store_.suggestionsOn());
  if (suggestionsHook) suggestionsHook(store_.suggestionsOn());
}

QStringList SettingsController::statsSources() const {
  QStringList sources;
  for (const QString& stored : store_.statsSources())
    if (knownStatsSources.contains(stored) && !sources.contains(stored)) sources.append(stored);
  return sources.isEmpty() ? knownStatsSources : sources;
}

bool SettingsController::statsFiltered() const { return statsSources().size() < knownStatsSources.size(); }

void SettingsController::toggleStatsSource(const QString& source) {
  QStringList sources = statsSources();
  if (sources.contains(source)) {
    if (sources.size() == 1) return;
    sources.removeAll(source);
  } else {
    sources.append(source);
  }
  store_.setStatsSources(sources.size() == 1 ? QStringList() : sources);
  emit changed();
}

bool SettingsController::statsCardIcons() const { return store_.statsCardIcons(); }
void SettingsController::toggleStatsCardIcons() { store_.setStatsCardIcons(!store_.statsCardIcons()); }

bool SettingsController::onboardingDone() const { return store_.onboardingDone(); }

void SettingsController::finishOnboarding(bool skipped) {
  setupAgain_ = false;
  store_.setOnboardingDone(true);
  store_.setSetupTipPending(skipped);
  emit changed();
}

void SettingsController::showSetupAgain() {
  setupAgain_ = true;
  store_.setOnboardingDone(false);
  emit changed();
}

void SettingsController::leaveSetupAgain() {
  if (!setupAgain_) return;
  setupAgain_ = false;
  store_.setOnboardingDone(true);
  emit changed();
}

bool SettingsController::setupTipPending() const { return store_.setupTipPending() && store_.onboardingDone(); }

void SettingsController::dismissSetupTip() {
  if (store_.setupTipPending()) store_.setSetupTipPending(false);
}

bool SettingsController::gamesTipPending() const { return !store_.gamesTipSeen() && !setupTipPending(); }

void SettingsController::dismissGamesTip() {
  if (!store_.gamesTipSeen()) store_.setGamesTipSeen(true);
}

QString SettingsController::changelogSeen() const { return store_.changelogSeen(); }
void SettingsController::setChangelogSeen(const QString& version) { store_.setChangelogSeen(version); }
QString SettingsController::languageCode() const { return store_.languageCode(); }
void SettingsController::setLanguage(const QString& code) { store_.setLanguageCode(code); }

bool SettingsController::onThisDayHidden(const QString& dayKey) const {
  return !dayKey.isEmpty() && store_.onThisDayDismissed() == dayKey;
}

void SettingsController::hideOnThisDay(const QString& dayKey) { store_.setOnThisDayDismissed(dayKey); }
QList<HomeSection> SettingsController::homeMovable() const { return homeMovableOf(store_.homeOrder()); }
QList<HomeSection> SettingsController::homeHidden() const { return homeHiddenOf(store_.homeHidden()); }
bool SettingsController::homeSectionOn(HomeSection section) const { return !homeHidden().contains(section); }

void SettingsController::toggleHomeSection(HomeSection section) {
  store_.setHomeHidden(toggledHiddenNames(store_.homeHidden(), section));
}

void SettingsController::moveHomeSection(int from, int to) {
  store_.setHomeOrder(movedOrderNames(store_.homeOrder(), from, to));
}

void SettingsController::resetHomeLayout() {
  store_.setHomeOrder({});
  store_.setHomeHidden({});
}

QString SettingsController::posterUsername() const { return store_.posterUsername(); }
void SettingsController::setPosterUsername(const QString& name) { store_.setPosterUsername(name.trimmed()); }
bool SettingsController::crashReportsOn() const { return store_.crashReports(); }

}  // namespace pylo
