#include "ui/settings/settings_screen_state.h"

#include <QVariantMap>

#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_themes.h"
#include "l10n/lookup.h"
#include "state/discover/recommendations_controller.h"
#include "state/devices/devices_controller.h"
#include "state/discord/discord_controller.h"
#include "ui/settings/service_rows.h"
#include "state/audio/outputs_controller.h"
#include "state/library/library_controller.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/subsonic_controller.h"
#include "state/library/marks_controller.h"
#include "state/lyrics/lyrics_controller.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/tagfill/tag_fill_controller.h"
#include "state/library/song_marks_controller.h"
#include "state/library/tags_controller.h"
#include "state/settings/service_keys.h"
#include "state/settings/settings_controller.h"
#include "state/shortcuts/shortcuts_controller.h"
#include "state/update/update_controller.h"
#include "ui/outputs/output_picker_state.h"
#include "ui/settings/language_choices.h"
#include "ui/sheets/shortcut_editor_state.h"

namespace pylo {

SettingsScreenState::SettingsScreenState(Ports ports, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), account_(ports_.account), rows_(this) {
  facts_.systemAccentLive = ports_.systemAccentLive;
  connect(&ports_.settings, &SettingsController::changed, this, &SettingsScreenState::rebuild);
  connect(&ports_.library, &LibraryController::changed, this, &SettingsScreenState::rebuild);
  if (ports_.marks) connect(ports_.marks, &SongMarksController::changed, this, &SettingsScreenState::rebuild);
  if (ports_.tags) connect(ports_.tags, &TagsController::changed, this, &SettingsScreenState::rebuild);
  connect(PyloColors::notifier(), &PyloColorsSignals::changed, this, &SettingsScreenState::rebuild);
  if (ports_.shortcuts)
    connect(ports_.shortcuts, &ShortcutsController::changed, this, &SettingsScreenState::rebuild);
  if (ports_.lyrics) connect(ports_.lyrics, &LyricsController::changed, this, &SettingsScreenState::rebuild);
  if (ports_.loudness) connect(ports_.loudness, &MarksController::changed, this, &SettingsScreenState::rebuild);
  if (ports_.outputs && ports_.outputs->enabled())
    connect(ports_.outputs, &OutputsController::changed, this, &SettingsScreenState::rebuild);
  // The tag filler also tells every song of a run; only its two switches matter here.
  if (ports_.tagFill)
    connect(ports_.tagFill, &TagFillController::changed, this, [this] {
      if (ports_.tagFill->autoFillOn() != facts_.autoFill || ports_.tagFill->composerOn() != facts_.fillComposer)
        rebuild();
    });
  // The update controller also tells every step of a check and a download; only the switch
  // matters here.
  if (ports_.update && ports_.updatesFromSite)
    connect(ports_.update, &UpdateController::changed, this, [this] {
      if (ports_.update->enabled() != shownUpdateCheck_) rebuild();
    });
  // The podcasts tell every fetch and download; only the number of shows matters here.
  if (ports_.podcasts)
    connect(ports_.podcasts, &PodcastsController::changed, this, [this] {
      if (int(ports_.podcasts->followedFeeds().size()) != shownFollowedShows_) rebuild();
    });
  if (ports_.serviceKeys)
    connect(ports_.serviceKeys, &ServiceKeys::changed, this, &SettingsScreenState::rebuild);
  if (ports_.scrobble) connect(ports_.scrobble, &ScrobbleController::changed, this, &SettingsScreenState::rebuild);
  if (ports_.discord) connect(ports_.discord, &DiscordController::changed, this, &SettingsScreenState::rebuild);
  if (ports_.recommendations)
    connect(ports_.recommendations, &RecommendationsController::changed, this, [this] {
      if (int(ports_.recommendations->turnedDown().size()) != facts_.declinedCount) rebuild();
    });
  if (ports_.subsonic) connect(ports_.subsonic, &SubsonicController::changed, this, &SettingsScreenState::rebuild);
  if (ports_.jellyfin) connect(ports_.jellyfin, &JellyfinController::changed, this, &SettingsScreenState::rebuild);
  // The devices tell every beat of every device; only whether any other is listed matters here.
  if (ports_.devices)
    connect(ports_.devices, &DevicesController::changed, this, [this] {
      if (ports_.devices->others().isEmpty() == shownDevicesListed_) rebuild();
    });
  connect(&account_, &AccountRows::changed, this, &SettingsScreenState::rebuild);
  connect(&account_, &AccountRows::deleteSheetAsked, this, &SettingsScreenState::deleteAccountSheetAsked);
  connect(&account_, &AccountRows::signInSheetAsked, this, &SettingsScreenState::signInSheetAsked);
  rebuild();
}

void SettingsScreenState::clearDeclined() {
  if (ports_.recommendations) ports_.recommendations->undismissAll();
}

SettingsFacts SettingsScreenState::facts() const {
  SettingsFacts facts = facts_;
  facts.scanLabel = ports_.library.scanStatusLabel();
  facts.folderAsAlbum = ports_.library.folderAsAlbum();
  facts.neverPlayCount = ports_.marks ? int(ports_.marks->neverPlayIds().size()) : 0;
  facts.suggestions = ports_.recommendations != nullptr;
  facts.declinedCount = facts.suggestions ? int(ports_.recommendations->turnedDown().size()) : 0;
  facts.toolsHistoryOn = ports_.settings.toolsHistoryOn();
  facts.customTagCount = ports_.tags ? int(ports_.tags->customTags().size()) : 0;
  facts.updatesFromSite = ports_.update && ports_.updatesFromSite;
  facts.updateCheck = facts.updatesFromSite && ports_.update->enabled();
  if (ports_.shortcuts) {
    facts.shortcutKeys = ports_.shortcuts->keys();
    facts.customShortcuts = ports_.shortcuts->custom();
  }
  facts.outputs = ports_.outputs && ports_.outputs->enabled();
  if (facts.outputs) facts.playOn = playOnLabel(ports_.outputs->picked());
  facts.reports = bool(ports_.tellDevelopers);
  facts.lyrics = ports_.lyrics != nullptr;
  facts.autoLyrics = facts.lyrics && ports_.lyrics->autoImportOn();
  facts.overwriteLyrics = facts.lyrics && ports_.lyrics->overwriteManual();
  facts.tagFill = ports_.tagFill != nullptr;
  facts.autoFill = facts.tagFill && ports_.tagFill->autoFillOn();
  facts.fillComposer = facts.tagFill && ports_.tagFill->composerOn();
  facts.podcasts = ports_.podcasts != nullptr;
  facts.followedShows = facts.podcasts ? int(ports_.podcasts->followedFeeds().size()) : 0;
  if (const ServiceKeys* keys = ports_.serviceKeys) {
    facts.fingerprintKeyRow =
        facts.tagFill && (ports_.tagFill->canIdentifyBySound() || ports_.tagFill->soundNeedsKey());
    facts.fingerprintReady = keys->ready(KeyedService::fingerprint);
    facts.podcastKeyRow = facts.podcasts;
    facts.podcastKeyReady = keys->ready(KeyedService::podcastDirectory);
  }
  if (const ScrobbleController* scrobble = ports_.scrobble) {
    facts.scrobbling = true;
    facts.scrobbleSub = scrobbleRowSubtitle(L::of(), *scrobble);
  }
  if (const DiscordController* discord = ports_.discord) {
    facts.discord = true;
    facts.discordOn = discord->enabled();
    facts.discordHideNames = discord->hideNames();
    facts.discordSub = discordSwitchSubtitle(L::of(), *discord);
    facts.discordAdvancedSub = discordAdvancedSubtitle(L::of(), *discord);
  }
  facts.mediaServers = ports_.subsonic && ports_.jellyfin;
  if (facts.mediaServers) {
    facts.subsonicConnected = ports_.subsonic->connected();
    facts.subsonicSongs = ports_.subsonic->songs().size();
    facts.jellyfinConnected = ports_.jellyfin->connected();
    facts.jellyfinSongs = ports_.jellyfin->songs().size();
  }
  facts.devicesListed = ports_.devices && !ports_.devices->others().isEmpty();
  facts.loudness = ports_.loudness != nullptr;
  facts.normalize = facts.loudness && ports_.loudness->normalize();
  facts.normalizeAlbum = facts.loudness && ports_.loudness->mode() == NormalizeMode::album;
  const UiLocale locale = ports_.locale ? ports_.locale() : UiLocale{QStringLiteral("en"), {}, {}};
  facts.reminderTime = clockLabel(locale, ports_.settings.streakReminderAt());
  account_.fill(facts);
  return facts;
}

void SettingsScreenState::rebuild() {
  const SettingsFacts shown = facts();
  shownUpdateCheck_ = shown.updateCheck;
  shownFollowedShows_ = shown.followedShows;
  shownDevicesListed_ = shown.devicesListed;
  facts_.autoFill = shown.autoFill;
  facts_.fillComposer = shown.fillComposer;
  facts_.declinedCount = shown.declinedCount;
  catalogue_ = settingsCatalogue(L::of(), ports_.settings, shown);
  QVariantList sections;
  const QString selected = selectedSection();
  for (const SettingsElement& label : settingsSections(catalogue_))
    sections.append(QVariantMap{{QStringLiteral("id"), label.key},
                                {QStringLiteral("title"), label.title},
                                {QStringLiteral("selected"), !searching() && label.key == selected}});
  if (sections != sections_) {
    sections_ = std::move(sections);
    emit sectionsChanged();
  }
  emit languagesChanged();
  emit levelModesChanged();
  showLines();
}

void SettingsScreenState::showLines() {
  if (!twoPane_) {
    rows_.setLines(groupSettings(catalogue_, [this](const QString& id) { return open_.contains(id); }, query_));
    return;
  }
  if (searching()) {
    rows_.setLines(searchSettings(catalogue_, query_));
    return;
  }
  QList<SettingsLine> lines;
  for (const SettingsElement& element : settingsSectionRows(catalogue_, selectedSection()))
    lines.append({SettingsLine::Kind::element, element, false});
  rows_.setLines(std::move(lines));
}

void SettingsScreenState::setQuery(const QString& query) {
  if (query == query_) return;
  const bool wasSearching = searching();
  query_ = query;
  emit queryChanged();
  if (wasSearching != searching()) rebuild();
  else showLines();
}

void SettingsScreenState::setTwoPane(bool on) {
  if (on == twoPane_) return;
  twoPane_ = on;
  emit twoPaneChanged();
  showLines();
}

QVariantList SettingsScreenState::sections() const { return sections_; }

QString SettingsScreenState::selectedSection() const {
  return selectedSettingsSection(catalogue_, ports_.settings.settingsSection());
}

QString SettingsScreenState::selectedTitle() const {
  const QString id = selectedSection();
  for (const SettingsElement& label : settingsSections(catalogue_))
    if (label.key == id) return label.title;
  return {};
}

QVariantList SettingsScreenState::languages() const {
  const QString code = ports_.settings.languageCode();
  QVariantList list{QVariantMap{{QStringLiteral("code"), QString()},
                                {QStringLiteral("name"), L::of().settingsLanguageSystem()},
                                {QStringLiteral("selected"), code.isEmpty()}}};
  for (const LanguageChoice& choice : languageChoices())
    list.append(QVariantMap{{QStringLiteral("code"), choice.code},
                            {QStringLiteral("name"), choice.name},
                            {QStringLiteral("selected"), choice.code == code}});
  return list;
}

void SettingsScreenState::setDesktopShell(bool on) {
  if (on == facts_.desktopShell) return;
  facts_.desktopShell = on;
  emit windowFactsChanged();
  rebuild();
}

void SettingsScreenState::setFullScreen(bool on) {
  if (on == facts_.fullScreen) return;
  facts_.fullScreen = on;
  emit windowFactsChanged();
  rebuild();
}

void SettingsScreenState::setFullScreenKey(const QString& key) {
  if (key == facts_.fullScreenKey) return;
  facts_.fullScreenKey = key;
  emit windowFactsChanged();
  rebuild();
}

void SettingsScreenState::setKeepPlayingSub(const QString& text) {
  if (text == facts_.keepPlayingSub) return;
  facts_.keepPlayingSub = text;
  emit windowFactsChanged();
  rebuild();
}

void SettingsScreenState::setMotionSystemHeard(bool heard) {
  if (heard == facts_.motionSystemHeard) return;
  facts_.motionSystemHeard = heard;
  emit windowFactsChanged();
  rebuild();
}

void SettingsScreenState::setGlassHold(const QString& hold) {
  if (hold == facts_.glassHold) return;
  facts_.glassHold = hold;
  emit windowFactsChanged();
  rebuild();
}

void SettingsScreenState::setGlassMaterial(const QString& material) {
  if (material == facts_.glassMaterial) return;
  facts_.glassMaterial = material;
  emit windowFactsChanged();
  rebuild();
}

QVariantList SettingsScreenState::levelModes() const {
  const L& words = L::of();
  const bool album = ports_.loudness && ports_.loudness->mode() == NormalizeMode::album;
  return {QVariantMap{{QStringLiteral("mode"), normalizeModeName(NormalizeMode::track)},
                      {QStringLiteral("label"), words.setNormaliseBySong()},
                      {QStringLiteral("detail"), words.setNormaliseBySongSub()},
                      {QStringLiteral("selected"), !album}},
          QVariantMap{{QStringLiteral("mode"), normalizeModeName(NormalizeMode::album)},
                      {QStringLiteral("label"), words.setNormaliseByAlbum()},
                      {QStringLiteral("detail"), words.setNormaliseByAlbumSub()},
                      {QStringLiteral("selected"), album}}};
}

void SettingsScreenState::chooseLevelMode(const QString& mode) {
  if (ports_.loudness) ports_.loudness->setMode(normalizeModeFromName(mode));
}

void SettingsScreenState::toggleSection(const QString& id) {
  if (!open_.remove(id)) open_.insert(id);
  showLines();
}

void SettingsScreenState::chooseSection(const QString& id) {
  const bool wasSearching = searching();
  if (wasSearching) {
    query_.clear();
    emit queryChanged();
  }
  ports_.settings.setSettingsSection(id);
  if (wasSearching) rebuild();
}

void SettingsScreenState::activate(const QString& key) {
  SettingsController& settings = ports_.settings;
  if (key == QLatin1String("artTint")) settings.toggleArtTint();
  else if (key == QLatin1String("resume")) settings.toggleResume();
  else if (key == QLatin1String("gapless")) settings.toggleGapless();
  else if (key == QLatin1String("keepPlaying")) settings.setKeepPlayingOnClose(!settings.keepPlayingOnClose());
  else if (key == QLatin1String("trueCrossfade")) settings.setTrueCrossfade(!settings.trueCrossfade());
  else if (key == QLatin1String("reduceMotion")) settings.setReduceMotion(!settings.reduceMotion());
  else if (key == QLatin1String("privateListening")) settings.setPrivateListening(!settings.privateListening());
  else if (key == QLatin1String("notifPodcasts")) settings.toggleNotifPodcasts();
  else if (key == QLatin1String("recapNotify")) settings.setMonthlyRecapNotify(!settings.monthlyRecapNotify());
  else if (key == QLatin1String("streakReminder")) settings.toggleStreakReminder();
  else if (key == QLatin1String("streakReminderAt")) emit streakReminderSheetAsked();
  else if (key == QLatin1String("transparentWindow")) settings.setTransparentWindow(!settings.transparentWindow());
  else if (key == QLatin1String("reduceEffects")) settings.setReduceEffects(!settings.reduceEffects());
  else if (key == QLatin1String("romanizeLyrics")) settings.toggleLyricsRomanize();
  else if (key == QLatin1String("playOn")) emit outputPickerAsked();
  else if (key == QLatin1String("levelBy")) emit levelModeSheetAsked();
  else if (key == QLatin1String("fillLibrary") && ports_.fillLibrary) ports_.fillLibrary();
  else if (activateFeature(key)) return;
  else if (activatePresence(key)) return;
  else if (account_.activate(key)) return;
  else if (key == QLatin1String("scrobbling") && ports_.scrobble) openScrobbling();
  else if (key == QLatin1String("folderAsAlbum")) ports_.library.setFolderAsAlbum(!ports_.library.folderAsAlbum());
  else if (key == QLatin1String("rescan")) {
    QCoro::Task<> scanning = ports_.library.rescan();
  }
  else if (key == QLatin1String("fullScreen")) emit fullScreenAsked();
  else if (key == QLatin1String("language")) emit languageSheetAsked();
  else if (key == QLatin1String("neverPlay")) emit neverPlaySheetAsked();
  else if (key == QLatin1String("declinedSuggestions")) {
    if (facts().declinedCount > 0) emit clearDeclinedAsked();
  }
  else if (key == QLatin1String("libraryTools") && ports_.openLibraryTools) ports_.openLibraryTools();
  else if (key == QLatin1String("customTags") && ports_.openTags) ports_.openTags();
  else if (key == QLatin1String("podcasts") && ports_.podcasts) openPodcasts();
  else if (key == QLatin1String("fingerprintKey") && ports_.serviceKeys) editServiceKey(KeyedService::fingerprint);
  else if (key == QLatin1String("podcastKey") && ports_.serviceKeys) editServiceKey(KeyedService::podcastDirectory);
  else if (key == QLatin1String("subsonic") && ports_.subsonic) openMediaServer(MediaServerKind::subsonic);
  else if (key == QLatin1String("jellyfin") && ports_.jellyfin) openMediaServer(MediaServerKind::jellyfin);
  else if (key == QLatin1String("yourDevices") && ports_.devices) openDevices();
  else if (key == QLatin1String("toolsHistory")) {
    if (ports_.setToolsHistory) {
      ports_.setToolsHistory(!settings.toolsHistoryOn());
    } else {
      settings.setToolsHistoryOn(!settings.toolsHistoryOn());
    }
  }
  else if (key == QLatin1String("homeLayout")) emit homeLayoutSheetAsked();
  else if (key == QLatin1String("showSetupAgain")) settings.showSetupAgain();
  else if (key == QLatin1String("exportListening") && ports_.exportListening) ports_.exportListening();
  else if (key == QLatin1String("background")) editBackdrop();
  else if (key == QLatin1String("themes") && ports_.openThemes) ports_.openThemes();
  else if (key == QLatin1String("tellDevelopers") && ports_.tellDevelopers) ports_.tellDevelopers();
  else if (key == QLatin1String("backgroundOff")) {
    BackdropSpec spec = settings.backdrop();
    spec.source = BackdropSource::none;
    settings.setBackdrop(spec);
  }
  else if (key == QLatin1String("updateCheck") && ports_.update) ports_.update->setEnabled(!ports_.update->enabled());
  else if (key == QLatin1String("resetShortcuts") && ports_.shortcuts) ports_.shortcuts->setCustom({});
  else editShortcut(key);
}

bool SettingsScreenState::activateFeature(const QString& key) {
  if (ports_.lyrics && key == QLatin1String("autoLyrics")) {
    ports_.lyrics->setAutoImport(!ports_.lyrics->autoImportOn());
  } else if (ports_.lyrics && key == QLatin1String("replaceLyrics")) {
    // Only automatic lookups replace anything, so the switch waits for them.
    if (ports_.lyrics->autoImportOn()) ports_.lyrics->setOverwriteManual(!ports_.lyrics->overwriteManual());
    else emit toastAsked(L::of().toastTurnOnAutoLyrics());
  } else if (ports_.tagFill && key == QLatin1String("fillDetails")) {
    QCoro::Task<> storing = ports_.tagFill->setAutoFill(!ports_.tagFill->autoFillOn());
  } else if (ports_.tagFill && key == QLatin1String("fillComposer")) {
    QCoro::Task<> storing = ports_.tagFill->setComposer(!ports_.tagFill->composerOn());
  } else if (ports_.loudness && key == QLatin1String("normalize")) {
    ports_.loudness->setNormalize(!ports_.loudness->normalize());
  } else {
    return false;
  }
  return true;
}

void SettingsScreenState::editShortcut(const QString& key) {
  const std::optional<ShortcutCommand> command = shortcutOfRow(key);
  if (!command || !ports_.shortcuts) return;
  if (editor_) editor_->deleteLater();
  editor_ = new ShortcutEditorState(*ports_.shortcuts, *command, this);
  emit shortcutEditorAsked(editor_);
}

void SettingsScreenState::editServiceKey(KeyedService service) {
  if (keySheet_) keySheet_->deleteLater();
  keySheet_ = new ServiceKeySheetState(*ports_.serviceKeys, service, this);
  emit serviceKeySheetAsked(keySheet_);
}

void SettingsScreenState::openDevices() {
  if (devicesSheet_) devicesSheet_->deleteLater();
  devicesSheet_ = new DevicesSheetState(*ports_.devices, this);
  emit devicesSheetAsked(devicesSheet_);
}

void SettingsScreenState::openScrobbling() {
  if (scrobbleSheet_) scrobbleSheet_->deleteLater();
  scrobbleSheet_ = new ScrobbleSheetState(*ports_.scrobble, ports_.handOffs, this);
  connect(scrobbleSheet_, &ScrobbleSheetState::toastAsked, this, &SettingsScreenState::toastAsked);
  emit scrobbleSheetAsked(scrobbleSheet_);
}

bool SettingsScreenState::activatePresence(const QString& key) {
  if (!ports_.discord) return false;
  if (key == QLatin1String("discordOn")) {
    switchPresence();
  } else if (key == QLatin1String("discordHideNames")) {
    QCoro::Task<> storing = ports_.discord->setHideNames(!ports_.discord->hideNames());
  } else if (key == QLatin1String("discordAdvanced")) {
    openPresenceSheet();
  } else {
    return false;
  }
  return true;
}

QCoro::Task<> SettingsScreenState::switchPresence() {
  const QPointer<SettingsScreenState> self(this);
  const QPointer<DiscordController> discord(ports_.discord);
  const bool wasOn = discord->enabled();
  co_await discord->setEnabled(!wasOn);
  if (self && discord && !wasOn && discord->applicationId().isEmpty()) openPresenceSheet();
}

void SettingsScreenState::openPresenceSheet() {
  if (discordSheet_) discordSheet_->deleteLater();
  discordSheet_ = new DiscordSheetState(*ports_.discord, ports_.handOffs, this);
  emit discordSheetAsked(discordSheet_);
}

void SettingsScreenState::openMediaServer(MediaServerKind kind) {
  if (serverSheet_) serverSheet_->deleteLater();
  serverSheet_ = kind == MediaServerKind::jellyfin ? new MediaServerSheetState(*ports_.jellyfin, this)
                                                   : new MediaServerSheetState(*ports_.subsonic, this);
  serverSheet_->openSongs = ports_.openServerSongs;
  emit mediaServerSheetAsked(serverSheet_);
}

void SettingsScreenState::openPodcasts() {
  if (!ports_.podcasts->followedFeeds().isEmpty()) emit podcastStorageSheetAsked();
  else if (ports_.openPodcasts) ports_.openPodcasts();
}

void SettingsScreenState::editBackdrop() {
  if (backdropEditor_) backdropEditor_->deleteLater();
  BackdropEditorState::Ports ports{ports_.settings};
  ports.pickColour = [this](ColourPickerState* picker) { emit colourPickerAsked(picker); };
  ports.choosePhotoFile = ports_.choosePhotoFile;
  ports.toast = ports_.toast;
  ports.motionAllowed = backdropMotionAllowed(ports_.settings.reduceMotion(), ports_.settings.reduceEffects(), false);
  backdropEditor_ = new BackdropEditorState(std::move(ports), this);
  emit backdropEditorAsked(backdropEditor_);
}

void SettingsScreenState::pickColour(ColourPickerAsk ask) {
  if (picker_) picker_->deleteLater();
  picker_ = new ColourPickerState(std::move(ask), this);
  emit colourPickerAsked(picker_);
}

void SettingsScreenState::choose(const QString& key, const QString& choice) {
  SettingsController& settings = ports_.settings;
  const L& words = L::of();
  if (choice == QLatin1String("custom") && key == QLatin1String("accent")) {
    ColourPickerAsk ask{words.cmnCustomAccent(), words.setCustomAccentSub(),
                        settings.customAccentColor().value_or(settings.pickedAccentColor())};
    ask.readableOn = PyloColors::pageOf(Brightness::dark);
    ask.picked = [&settings](Argb colour) { settings.setCustomAccent(colour); };
    pickColour(std::move(ask));
    return;
  }
  if (choice == QLatin1String("custom") && key == QLatin1String("theme")) {
    ColourPickerAsk ask{words.cmnCustomTheme(), words.setThemeTintSub(),
                        settings.customThemeColor().value_or(PyloColors::pageOf(Brightness::dark)), 0.24};
    ask.fits = [](Argb base) { return PyloColors::baseReads(base); };
    ask.preview = [](Argb c) { return PyloColors::isLight() ? PyloThemes::lightPageFor(c) : c; };
    ask.picked = [&settings](Argb colour) { settings.setCustomTheme(colour); };
    pickColour(std::move(ask));
    return;
  }
  if (key == QLatin1String("lightOrDark")) settings.setAppearance(appearanceFromName(choice));
  else if (key == QLatin1String("accent") && choice == QLatin1String("system")) settings.setSystemAccent();
  else if (key == QLatin1String("accent")) settings.setAccent(accentFromName(choice));
  else if (key == QLatin1String("theme")) settings.setThemePreset(themePresetFromName(choice));
}

void SettingsScreenState::stepCrossfade(int delta) {
  ports_.settings.setCrossfade(ports_.settings.crossfadeSec() + delta);
}

void SettingsScreenState::chooseLanguage(const QString& code) { ports_.settings.setLanguage(code); }

void SettingsScreenState::setVersion(const QString& version) {
  if (version == facts_.version) return;
  facts_.version = version;
  rebuild();
}

void SettingsScreenState::catalogueReplaced() { rebuild(); }

}  // namespace pylo
