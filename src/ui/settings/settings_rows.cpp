#include "ui/settings/settings_rows.h"

#include <QColor>
#include <QVariantMap>

#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_themes.h"
#include "l10n/lookup.h"
#include "state/settings/settings_controller.h"
#include "state/settings/settings_sections.h"
#include "ui/settings/language_choices.h"
#include "ui/themes/theme_words.h"

namespace pylo {
namespace {

using Kind = SettingsElement::Kind;

SettingsElement label(const L& words, SettingsSection section) {
  SettingsElement element;
  element.kind = Kind::label;
  element.key = settingsSectionId(section);
  element.view = QStringLiteral("label");
  element.title = settingsSectionTitle(words, section);
  return element;
}

SettingsElement toggle(QString key, QString title, QString subtitle, bool value) {
  SettingsElement element{Kind::toggle, std::move(key), QStringLiteral("toggle"), std::move(title), std::move(subtitle)};
  element.value = value;
  return element;
}

SettingsElement nav(QString key, QString title, QString subtitle, QString trailing) {
  SettingsElement element{Kind::nav, std::move(key), QStringLiteral("nav"), std::move(title), std::move(subtitle)};
  element.trailing = std::move(trailing);
  return element;
}

// A searchable row around an element of its own; it keeps the element's words for drawing.
SettingsElement searchableAround(SettingsElement inner, QString searchTitle, QString searchSub) {
  inner.kind = Kind::searchable;
  inner.searchTitle = std::move(searchTitle);
  inner.searchSub = std::move(searchSub);
  return inner;
}

QVariantMap swatch(const QString& key, const QString& text, Argb fill, std::optional<Argb> dot, bool selected) {
  QVariantMap map{{QStringLiteral("key"), key},
                  {QStringLiteral("label"), text},
                  {QStringLiteral("fill"), QColor::fromRgba(fill)},
                  {QStringLiteral("check"), QColor::fromRgba(PyloColors::inkOn(fill))},
                  {QStringLiteral("selected"), selected}};
  if (dot) map.insert(QStringLiteral("dot"), QColor::fromRgba(*dot));
  return map;
}

// The custom choice of a picker: its colour when one is stored, else a colour wheel.
QVariantMap customSwatch(const L& words, std::optional<Argb> fill, bool selected) {
  QVariantMap map = swatch(QStringLiteral("custom"), words.commonCustom(), fill.value_or(0xFF333333), std::nullopt,
                           selected && fill.has_value());
  if (!fill) map.insert(QStringLiteral("rainbow"), true);
  return map;
}

// One choice of the appearance picker, sized for a 38 px circle: the system's is split
// diagonally between the dark page (upper left) and the light page (lower right); dark and
// light show their page with a dot of their raised surface. The one in force carries a centre
// in the current ink with a tick in the current page colour.
QVariantMap appearanceSwatch(PyloAppearance appearance, const QString& text, bool selected) {
  constexpr double size = 38;
  const Argb dark = PyloColors::pageOf(Brightness::dark);
  const Argb light = PyloColors::pageOf(Brightness::light);
  std::optional<Argb> dot;
  if (appearance != PyloAppearance::system)
    dot = PyloColors::raisedOf(appearance == PyloAppearance::light ? Brightness::light : Brightness::dark);
  QVariantMap map = swatch(appearanceName(appearance), text, appearance == PyloAppearance::light ? light : dark, dot,
                           selected);
  if (appearance == PyloAppearance::system) {
    map.insert(QStringLiteral("upper"), QColor::fromRgba(dark));
    map.insert(QStringLiteral("lower"), QColor::fromRgba(light));
  }
  map.insert(QStringLiteral("centre"), QColor::fromRgba(PyloColors::text()));
  map.insert(QStringLiteral("check"), QColor::fromRgba(PyloColors::bg()));
  map.insert(QStringLiteral("centreSize"), 0.44 * size);
  map.insert(QStringLiteral("checkSize"), 0.32 * size);
  map.insert(QStringLiteral("dotSize"), 0.36 * size);
  return map;
}

SettingsElement appearanceRow(const L& words, const SettingsController& settings) {
  SettingsElement row{Kind::searchable, QStringLiteral("lightOrDark"), QStringLiteral("appearance"),
                      words.setAppearanceMode(), words.setAppearanceModeSub()};
  const std::pair<PyloAppearance, QString> choices[] = {{PyloAppearance::system, words.appearanceSystem()},
                                                        {PyloAppearance::dark, words.appearanceDark()},
                                                        {PyloAppearance::light, words.appearanceLight()}};
  for (const auto& [appearance, text] : choices)
    row.choices.append(appearanceSwatch(appearance, text, settings.appearance() == appearance));
  return searchableAround(row, words.setAppearanceMode(), words.setAppearanceModeSub());
}

SettingsElement accentRow(const L& words, const SettingsController& settings, const SettingsFacts& facts) {
  SettingsElement row{Kind::searchable, QStringLiteral("accent"), QStringLiteral("swatches"),
                      words.setAccentColor(), words.setAccentSub()};
  const bool own = !settings.customAccentOn() && !settings.systemAccentOn();
  for (PyloAccent accent : allAccents)
    row.choices.append(swatch(accentName(accent), accentLabel(words, accent),
                              PyloColors::accentFor(accentColour(accent)), std::nullopt,
                              own && settings.accent() == accent));
  if (const std::optional<Argb> system = settings.systemAccent())
    row.choices.append(swatch(QStringLiteral("system"),
                              facts.systemAccentLive ? words.setAccentSystem() : words.setAccentWallpaper(),
                              PyloColors::accentFor(*system), std::nullopt, settings.systemAccentOn()));
  const std::optional<Argb> custom = settings.customAccentColor();
  row.choices.append(customSwatch(words, custom ? std::optional<Argb>(PyloColors::accentFor(*custom)) : std::nullopt,
                                  settings.customAccentOn()));
  return searchableAround(row, words.setAccentColor(), QString());
}

SettingsElement themeRow(const L& words, const SettingsController& settings) {
  SettingsElement row{Kind::searchable, QStringLiteral("theme"), QStringLiteral("swatches"), words.secTheme(),
                      words.cmnBaseColors()};
  const bool light = PyloColors::isLight();
  const bool plain = !PyloColors::customBg() && !PyloColors::document();
  for (ThemePreset preset : {ThemePreset::slate, ThemePreset::black, ThemePreset::midnight, ThemePreset::ember}) {
    const PyloTheme& theme = themePresetTheme(preset);
    const Argb dot = light ? theme.light.page : theme.dark.surfaceHigh;
    row.choices.append(swatch(themePresetName(preset), themePresetLabel(words, preset), theme.dark.page, dot,
                              plain && PyloColors::preset() == preset));
  }
  std::optional<Argb> custom = settings.customThemeColor();
  if (custom && light) custom = PyloThemes::lightPageFor(*custom);
  row.choices.append(customSwatch(words, custom, PyloColors::customBg().has_value()));
  return searchableAround(row, words.secTheme(), QString());
}

SettingsElement backgroundRow(const L& words, const SettingsController& settings) {
  const BackdropSource shown = settings.shownBackdropSource();
  const QString sub = shown == BackdropSource::photo    ? words.bdPhoto()
                      : shown == BackdropSource::gradient ? words.bdGradient()
                                                          : words.bdNone();
  SettingsElement row{Kind::searchable, QStringLiteral("background"), QStringLiteral("background"), words.bdTitle(), sub};
  row.value = shown != BackdropSource::none;
  row.trailing = words.bdTurnOff();
  return searchableAround(row, words.bdTitle(), words.setBackgroundImage());
}

void appearanceSection(SettingsCatalogue& rows, const L& words, const SettingsController& settings,
                       const SettingsFacts& facts) {
  const QString code = settings.languageCode();
  SettingsElement language = nav(QStringLiteral("language"), words.settingsLanguage(),
                                 code.isEmpty() ? words.settingsLanguageSystem() : languageNameOf(code),
                                 QStringLiteral("chevron"));
  rows << searchableAround(language, words.settingsLanguage(), QString());
  rows << appearanceRow(words, settings) << accentRow(words, settings, facts) << themeRow(words, settings);
  // Live rows, never found by search.
  SettingsElement glass = toggle(QStringLiteral("transparentWindow"), words.setTransparentWindow(),
                                 glassStatusLine(words, facts.glassHold, facts.glassMaterial),
                                 settings.transparentWindow());
  glass.kind = Kind::plain;
  rows << glass;
  rows << searchableAround(nav(QStringLiteral("themes"), words.thmThemes(), words.thmThemesSub(),
                               QStringLiteral("chevron")),
                           words.thmThemes(), words.thmThemesSub());
  rows << backgroundRow(words, settings);
  if (facts.desktopShell) {
    SettingsElement full = toggle(QStringLiteral("fullScreen"), words.kbFullScreen(),
                                  facts.fullScreenKey.isEmpty() ? words.kbNotSet() : facts.fullScreenKey,
                                  facts.fullScreen);
    full.kind = Kind::plain;
    rows << full;
  }
  rows << toggle(QStringLiteral("reduceEffects"), words.setReduceEffects(), words.setReduceEffectsSub(),
                 settings.reduceEffects());
  // A desktop has no home-screen player: the row draws nothing and only keeps its words.
  SettingsElement pin{Kind::searchable, QStringLiteral("pinWidget"), QStringLiteral("empty")};
  rows << searchableAround(pin, words.setPinWidget(), words.setPinWidgetSub());
  SettingsElement home = nav(QStringLiteral("homeLayout"), words.hlYourHomeScreen(), words.cmnDragToReorder(),
                             QStringLiteral("chevron"));
  rows << searchableAround(home, words.hlYourHomeScreen(), home.subtitle);
}

void playbackSection(SettingsCatalogue& rows, const L& words, const SettingsController& settings,
                     const SettingsFacts& facts) {
  rows << toggle(QStringLiteral("artTint"), words.setTintFromArt(),
                 settings.artTintPaused() ? words.setTintFromArtPaused() : words.setTintFromArtSub(),
                 settings.artTintOn());
  rows << toggle(QStringLiteral("resume"), words.setResume(), words.setResumeSub(), settings.resumeOn());
  rows << toggle(QStringLiteral("gapless"), words.setGapless(), words.setGaplessSub(), settings.gaplessOn());
  rows << toggle(QStringLiteral("keepPlaying"), words.setKeepPlaying(), facts.keepPlayingSub,
                 settings.keepPlayingOnClose());
  if (facts.outputs) {
    SettingsElement playOn = nav(QStringLiteral("playOn"), words.outPlayOn(), facts.playOn, QStringLiteral("chevron"));
    rows << searchableAround(playOn, words.outPlayOn(), words.outAutomatic());
  }
  const int seconds = settings.crossfadeSec();
  const CrossfadeWords fade = crossfadeWords(words, seconds);
  SettingsElement crossfade{Kind::searchable, QStringLiteral("crossfade"), QStringLiteral("crossfade"),
                            words.setCrossfade(), fade.subtitle};
  crossfade.choices.append(QVariantMap{{QStringLiteral("value"), fade.value},
                                       {QStringLiteral("seconds"), seconds},
                                       {QStringLiteral("shorterDim"), fade.shorterDim},
                                       {QStringLiteral("longerDim"), fade.longerDim},
                                       {QStringLiteral("widest"), words.fmtShortSeconds(12)},
                                       {QStringLiteral("off"), words.pcOff()}});
  rows << searchableAround(crossfade, words.setCrossfade(), QString());
  SettingsElement overlap = toggle(QStringLiteral("trueCrossfade"), words.setTrueCrossfade(),
                                   words.setTrueCrossfadeSub(), settings.trueCrossfade());
  if (seconds == 0) overlap.view = QStringLiteral("empty");
  rows << searchableAround(overlap, words.setTrueCrossfade(), words.setTrueCrossfadeSub());
}

// Levelling, then how it levels and the preamp, both drawn only while it is on.
void loudnessRows(SettingsCatalogue& rows, const L& words, const SettingsFacts& facts) {
  SettingsElement level = toggle(QStringLiteral("normalize"), words.setNormalise(), words.setNormaliseSub(),
                                 facts.normalize);
  rows << searchableAround(level, words.setNormalise(), words.setNormaliseSub());
  SettingsElement by = nav(QStringLiteral("levelBy"), words.setNormaliseBy(),
                           facts.normalizeAlbum ? words.setNormaliseByAlbum() : words.setNormaliseBySong(),
                           QStringLiteral("chevron"));
  if (!facts.normalize) by.view = QStringLiteral("empty");
  rows << searchableAround(by, words.setNormaliseBy(),
                           words.setNormaliseBySong() + QStringLiteral(" · ") + words.setNormaliseByAlbum());
  SettingsElement preamp{Kind::searchable, QStringLiteral("preamp"),
                         facts.normalize ? QStringLiteral("preamp") : QStringLiteral("empty"), words.setPreamp(),
                         words.setPreampSub()};
  rows << searchableAround(preamp, words.setPreamp(), words.setPreampSub());
}

void lyricsSection(SettingsCatalogue& rows, const L& words, const SettingsController& settings,
                   const SettingsFacts& facts) {
  if (!facts.lyrics) return;
  rows << label(words, SettingsSection::lyrics);
  rows << toggle(QStringLiteral("autoLyrics"), words.setAutoLyrics(), words.setAutoLyricsSub(), facts.autoLyrics);
  rows << toggle(QStringLiteral("replaceLyrics"), words.setReplaceLyrics(),
                 facts.autoLyrics ? words.setOverwriteLyrics() : words.setNeedAutoLyrics(), facts.overwriteLyrics);
  rows << toggle(QStringLiteral("romanizeLyrics"), words.setRomanizeLyrics(), words.setRomanizeLyricsSub(),
                 settings.lyricsRomanize());
}

void songDetailsSection(SettingsCatalogue& rows, const L& words, const SettingsFacts& facts) {
  if (!facts.tagFill) return;
  rows << label(words, SettingsSection::songDetails);
  rows << toggle(QStringLiteral("fillDetails"), words.setFillDetails(), words.setFillDetailsSub(), facts.autoFill);
  rows << toggle(QStringLiteral("fillComposer"), words.setIncludeComposer(), words.setIncludeComposerSub(),
                 facts.fillComposer);
  rows << nav(QStringLiteral("fillLibrary"), words.setFillWholeLibrary(), words.setFillWholeLibrarySub(),
              QStringLiteral("chevron"));
  if (!facts.fingerprintKeyRow) return;
  SettingsElement key = nav(QStringLiteral("fingerprintKey"), words.setFingerprintKey(),
                            facts.fingerprintReady ? words.setFingerprintKeyOn() : words.setFingerprintKeyOff(),
                            QStringLiteral("chevron"));
  rows << searchableAround(key, words.setFingerprintKey(), key.subtitle);
}

void librarySection(SettingsCatalogue& rows, const L& words, const SettingsFacts& facts) {
  rows << nav(QStringLiteral("rescan"), words.setRescan(), facts.scanLabel, QStringLiteral("refresh"));
  SettingsElement never = nav(QStringLiteral("neverPlay"), words.setNeverPlay(),
                              facts.neverPlayCount == 0 ? words.setNoSkips()
                                                        : words.stKeptOutOfShuffle(facts.neverPlayCount),
                              QStringLiteral("chevron"));
  rows << searchableAround(never, words.setNeverPlay(), QString());
  if (facts.suggestions) {
    SettingsElement declined = nav(QStringLiteral("declinedSuggestions"), words.setDeclinedSuggestions(),
                                   facts.declinedCount == 0 ? words.setNoneHidden()
                                                            : words.stHiddenTapToClear(facts.declinedCount),
                                   QStringLiteral("refresh"));
    rows << searchableAround(declined, words.setDeclinedSuggestions(), QString());
  }
  rows << toggle(QStringLiteral("folderAsAlbum"), words.setFoldersAsAlbums(), words.setFoldersAsAlbumsSub(),
                 facts.folderAsAlbum);
  if (facts.loudness) loudnessRows(rows, words, facts);
  rows << nav(QStringLiteral("libraryTools"), words.setLibraryTools(), words.setLibraryToolsSub(),
              QStringLiteral("chevron"));
  SettingsElement history =
      toggle(QStringLiteral("toolsHistory"), words.lthSwitch(), words.lthLocalOnly(), facts.toolsHistoryOn);
  rows << searchableAround(history, words.lthSwitch(), words.lthLocalOnly());
}

// Scrobbling, then the chat presence with its two rows while it is on.
void connectedServiceRows(SettingsCatalogue& rows, const L& words, const SettingsFacts& facts) {
  if (facts.scrobbling) {
    SettingsElement scrobble =
        nav(QStringLiteral("scrobbling"), words.setScrobbling(), facts.scrobbleSub, QStringLiteral("chevron"));
    rows << searchableAround(scrobble, words.setScrobbling(), QString());
  }
  if (!facts.discord) return;
  SettingsElement presence = toggle(QStringLiteral("discordOn"), words.dcSwitch(), facts.discordSub, facts.discordOn);
  rows << searchableAround(presence, words.dcSwitch(), words.dcBody());
  if (!facts.discordOn) return;
  rows << toggle(QStringLiteral("discordHideNames"), words.dcHideNames(), words.dcHideNamesSub(),
                 facts.discordHideNames);
  rows << nav(QStringLiteral("discordAdvanced"), words.dcAdvanced(), facts.discordAdvancedSub,
              QStringLiteral("chevron"));
}

void listeningSection(SettingsCatalogue& rows, const L& words, const SettingsController& settings,
                      const SettingsFacts& facts) {
  SettingsElement privately = toggle(QStringLiteral("privateListening"), words.setPrivateListening(),
                                     words.setPrivateListeningSub(), settings.privateListening());
  rows << searchableAround(privately, words.setPrivateListening(), words.setPrivateListeningSub());
  connectedServiceRows(rows, words, facts);
  if (facts.mediaServers) {
    SettingsElement own = nav(QStringLiteral("subsonic"), words.ssTitle(),
                              facts.subsonicConnected ? words.ssSongsOnServer(facts.subsonicSongs) : words.ssBody(),
                              QStringLiteral("chevron"));
    rows << searchableAround(own, words.ssTitle(), QString());
    SettingsElement jellyfin = nav(QStringLiteral("jellyfin"), words.jfTitle(),
                                   facts.jellyfinConnected ? words.ssSongsOnServer(facts.jellyfinSongs) : words.jfBody(),
                                   QStringLiteral("chevron"));
    rows << searchableAround(jellyfin, words.jfTitle(), QString());
  }
  SettingsElement recap = toggle(QStringLiteral("recapNotify"), words.setRecapNotify(), words.setRecapSub(),
                                 settings.monthlyRecapNotify());
  rows << searchableAround(recap, words.setRecapNotify(), words.setRecapSub());
  rows << toggle(QStringLiteral("streakReminder"), words.setStreakRemind(), words.setStreakRemindSub(),
                 settings.streakReminder());
  if (settings.streakReminder())
    rows << nav(QStringLiteral("streakReminderAt"), words.setReminderTime(), words.icuEveryDayAt(facts.reminderTime),
                QStringLiteral("clock"));
  rows << nav(QStringLiteral("exportListening"), words.setExportData(), words.setExportDataSub(),
              QStringLiteral("share"));
  if (!facts.podcasts) return;
  SettingsElement shows = nav(QStringLiteral("podcasts"), words.pcPodcasts(),
                              facts.followedShows > 0 ? words.stShowsDownloads(facts.followedShows)
                                                      : words.setPodcastsEmpty(),
                              QStringLiteral("chevron"));
  rows << searchableAround(shows, words.pcPodcasts(), QString());
  if (!facts.podcastKeyRow) return;
  SettingsElement key = nav(QStringLiteral("podcastKey"), words.setPodcastKey(),
                            facts.podcastKeyReady ? words.setPodcastKeyOn() : words.setPodcastKeyOff(),
                            QStringLiteral("chevron"));
  rows << searchableAround(key, words.setPodcastKey(), key.subtitle);
}

void tagsSection(SettingsCatalogue& rows, const L& words, const SettingsFacts& facts) {
  rows << label(words, SettingsSection::tags);
  rows << nav(QStringLiteral("customTags"), words.setCustomTags(),
              facts.customTagCount == 0 ? words.setNoneYet() : words.countTags(facts.customTagCount),
              QStringLiteral("chevron"));
  if (facts.updatesFromSite)
    rows << toggle(QStringLiteral("updateCheck"), words.setUpdateCheck(), words.upNotifySub(), facts.updateCheck);
}

void shortcutsSection(SettingsCatalogue& rows, const L& words, const SettingsFacts& facts) {
  rows << label(words, SettingsSection::shortcuts);
  rows << SettingsElement{Kind::plain, QStringLiteral("shortcutsNote"), QStringLiteral("note"),
                          words.kbShortcutsNote(), words.kbShortcutsEdit()};
  // Drawn only while some key is the user's own.
  rows << SettingsElement{Kind::plain, QStringLiteral("resetShortcuts"),
                          facts.customShortcuts.isEmpty() ? QStringLiteral("empty") : QStringLiteral("resetShortcuts"),
                          words.kbResetAll()};
  for (ShortcutCommand command : allShortcutCommands()) {
    const QString description = describeShortcut(words, command);
    SettingsElement row{Kind::searchable, shortcutRowKey(command), QStringLiteral("shortcut"), description};
    QStringList labels;
    for (const KeyBinding& binding : facts.shortcutKeys[size_t(command)]) labels << shortcutLabel(words, binding);
    for (const QString& text : labels) row.choices.append(text);
    row.subtitle = labels.isEmpty() ? words.kbNotSet() : QString();
    row.value = overrideOf(facts.customShortcuts, command) != nullptr;
    row.spoken = description + QStringLiteral(": ") + (labels.isEmpty() ? words.kbNotSet() : labels.join(u", "));
    rows << searchableAround(row, description, QString());
  }
}

// Who is signed in and what can be done with the account; the sign-in row while signed out; a
// line saying the cloud is not set up when this run has none. Nothing before start-up settled.
void accountSection(SettingsCatalogue& rows, const L& words, const SettingsFacts& facts) {
  if (!facts.account || !(facts.cloudMissing || facts.canSignIn || facts.signedIn)) return;
  rows << label(words, SettingsSection::account);
  if (facts.cloudMissing) {
    rows << nav(QStringLiteral("cloudNotSetUp"), words.setCloudNotSetUp(), words.setCloudNotSetUpSub(),
                QStringLiteral("cloudOff"));
    return;
  }
  if (!facts.signedIn) {
    // Named after Google's sign-in where there is one; with both, the tap opens the chooser.
    const QString title = facts.canSignInWithGoogle ? words.setSignInGoogle() : words.setSignInApple();
    const QString found = facts.canSignInWithApple && facts.canSignInWithGoogle
                              ? words.setSignInApple() + QStringLiteral(" · ") + words.setSignInSub()
                              : words.setSignInSub();
    SettingsElement signIn = nav(QStringLiteral("signIn"), facts.signingIn ? words.setSigningIn() : title,
                                 words.setSignInSub(), QStringLiteral("openOutside"));
    rows << searchableAround(signIn, title, found);
    return;
  }
  const bool named = !facts.accountName.isEmpty();
  rows << nav(QStringLiteral("accountUser"), named ? facts.accountName : facts.accountEmail,
              named ? facts.accountEmail : QString(), QStringLiteral("person"));
  if (facts.linkApple)
    rows << nav(QStringLiteral("linkApple"), words.setLinkApple(), words.setLinkAppleSub(), QStringLiteral("apple"));
  if (facts.linkGoogle)
    rows << nav(QStringLiteral("linkGoogle"), words.setLinkGoogle(), words.setLinkGoogleSub(), QStringLiteral("link"));
  if (facts.connectDrive) {
    SettingsElement drive = nav(QStringLiteral("connectDrive"), words.setConnectDrive(),
                                facts.driveAccount.isEmpty() ? words.setConnectDriveSub()
                                                             : words.setDriveConnectedSub(facts.driveAccount),
                                QStringLiteral("addToDrive"));
    rows << searchableAround(drive, words.setConnectDrive(), words.setConnectDriveSub());
  }
  // Only while another device of the account is listed.
  if (facts.devicesListed)
    rows << nav(QStringLiteral("yourDevices"), words.dvTitle(), QString(), QStringLiteral("chevron"));
  SettingsElement signOut =
      nav(QStringLiteral("signOut"), words.setSignOut(), words.setSongsStayInDrive(), QStringLiteral("back"));
  rows << searchableAround(signOut, words.setSignOut(), QString());
  SettingsElement download = nav(QStringLiteral("downloadData"), words.dlData(),
                                 facts.gatheringData ? words.dlDataBusy() : words.dlDataSub(), QStringLiteral("download"));
  rows << searchableAround(download, words.dlData(), words.dlDataSub());
  SettingsElement remove = nav(QStringLiteral("deleteAccount"), words.setDeleteAccount(), words.setDeleteAccountSub(),
                               QStringLiteral("delete"));
  rows << searchableAround(remove, words.setDeleteAccount(), words.setDeleteAccountSub());
}

}  // namespace

QString shortcutRowKey(ShortcutCommand command) { return QStringLiteral("shortcut.") + nameOf(command); }

std::optional<ShortcutCommand> shortcutOfRow(const QString& key) {
  static const QString prefix = QStringLiteral("shortcut.");
  if (!key.startsWith(prefix)) return std::nullopt;
  return shortcutCommandNamed(QStringView(key).mid(prefix.size()));
}

QString glassStatusLine(const L& words, const QString& hold, const QString& material) {
  if (hold == u"unsupported") return words.setGlassUnsupported();
  if (hold == u"reduceEffects") return words.setGlassReduced();
  if (hold == u"noCompositor") return words.setGlassNoCompositor();
  if (hold == u"restart") return words.setGlassRestart();
  if (hold == u"highContrast") return words.setGlassContrast();
  if (hold == u"none") {
    if (material == u"vibrancy") return words.setGlassVibrancy();
    if (material == u"alpha") return words.setGlassAlpha();
    if (material == u"acrylic") return words.setGlassAcrylic();
    if (material == u"mica") return words.setGlassMica();
  }
  return words.setTransparentWindowSub();
}

CrossfadeWords crossfadeWords(const L& words, int seconds) {
  CrossfadeWords fade;
  fade.subtitle = seconds > 0 ? words.stFadeOverSeconds(seconds) : words.setCrossfadeOff();
  fade.value = seconds > 0 ? words.fmtShortSeconds(seconds) : words.pcOff();
  fade.shorterDim = seconds <= 0;
  fade.longerDim = seconds >= 12;
  return fade;
}

SettingsCatalogue settingsCatalogue(const L& words, const SettingsController& settings, const SettingsFacts& facts) {
  SettingsCatalogue rows;
  accountSection(rows, words, facts);
  rows << label(words, SettingsSection::notifications);
  rows << toggle(QStringLiteral("notifPodcasts"), words.setPodcastEpisodes(), words.setPodcastEpisodesSub(),
                 settings.notifPodcasts());
  rows << label(words, SettingsSection::appearance);
  appearanceSection(rows, words, settings, facts);
  rows << label(words, SettingsSection::playback);
  playbackSection(rows, words, settings, facts);
  lyricsSection(rows, words, settings, facts);
  songDetailsSection(rows, words, facts);
  rows << label(words, SettingsSection::library);
  librarySection(rows, words, facts);
  rows << label(words, SettingsSection::accessibility);
  SettingsElement motion = toggle(QStringLiteral("reduceMotion"), words.setReduceMotion(),
                                  facts.motionSystemHeard ? words.setReduceMotionSub() : words.setReduceMotionSubApp(),
                                  settings.reduceMotion());
  rows << searchableAround(motion, words.setReduceMotion(), motion.subtitle);
  rows << label(words, SettingsSection::listening);
  listeningSection(rows, words, settings, facts);
  tagsSection(rows, words, facts);
  shortcutsSection(rows, words, facts);
  rows << label(words, SettingsSection::about);
  SettingsElement about{Kind::plain, QStringLiteral("about"), QStringLiteral("about"), QStringLiteral("Pylo"),
                        facts.version.isEmpty() ? QString() : words.setByVersion(facts.version)};
  rows << about;
  if (facts.reports) {
    SettingsElement tell = nav(QStringLiteral("tellDevelopers"), words.tdButton(), words.tdSettingsSub(),
                               QStringLiteral("bug"));
    rows << searchableAround(tell, words.tdButton(), tell.subtitle);
  }
  SettingsElement setupAgain = nav(QStringLiteral("showSetupAgain"), words.setShowSetupAgain(),
                                   words.setShowSetupAgainSub(), QStringLiteral("refresh"));
  rows << searchableAround(setupAgain, words.setShowSetupAgain(), setupAgain.subtitle);
  return rows;
}

}  // namespace pylo
