#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "core/text/dates.h"
#include "ui/devices/devices_sheet_state.h"
#include "ui/settings/account_rows.h"
#include "ui/settings/delete_account_sheet_state.h"
#include "ui/settings/sign_in_sheet_state.h"
#include "ui/settings/discord_sheet_state.h"
#include "ui/settings/scrobble_sheet_state.h"
#include "ui/servers/media_server_sheet_state.h"
#include "ui/settings/service_key_sheet_state.h"
#include "ui/settings/settings_rows.h"
#include "ui/settings/settings_rows_model.h"
#include "ui/sheets/backdrop_editor_state.h"
#include "ui/sheets/colour_picker_state.h"
#include "ui/sheets/shortcut_editor_state.h"

namespace pylo {

class LibraryController;
class LyricsController;
class MarksController;
class OutputsController;
class PodcastsController;
class SettingsController;
class TagFillController;
class TagsController;
class ServiceKeys;
class DiscordController;
class DevicesController;
class RecommendationsController;
class SubsonicController;
class JellyfinController;
class ShortcutsController;
class SongMarksController;
class UpdateController;

// What the settings screen shows and does: the catalogue of this build's settings, read again
// on every change of what it shows; the one-pane list with its open sections, the two panes
// with the remembered section, the search over every row; and each row's tap.
class SettingsScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the settings screen's view")
  Q_PROPERTY(pylo::SettingsRowsModel* rows READ rows CONSTANT)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(bool searching READ searching NOTIFY queryChanged)
  Q_PROPERTY(bool twoPane READ twoPane WRITE setTwoPane NOTIFY twoPaneChanged)
  // {id, title, selected}, in their order.
  Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
  Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY sectionsChanged)
  // {code, name, selected}: the system's languages first, then the table.
  Q_PROPERTY(QVariantList languages READ languages NOTIFY languagesChanged)
  // What the window tells: the desktop shell's full screen and where a closed window goes.
  Q_PROPERTY(bool desktopShell READ desktopShell WRITE setDesktopShell NOTIFY windowFactsChanged)
  Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY windowFactsChanged)
  Q_PROPERTY(QString fullScreenKey READ fullScreenKey WRITE setFullScreenKey NOTIFY windowFactsChanged)
  Q_PROPERTY(QString keepPlayingSub READ keepPlayingSub WRITE setKeepPlayingSub NOTIFY windowFactsChanged)
  Q_PROPERTY(bool motionSystemHeard READ motionSystemHeard WRITE setMotionSystemHeard NOTIFY windowFactsChanged)
  // What the host granted the window's glass, by name.
  Q_PROPERTY(QString glassHold READ glassHold WRITE setGlassHold NOTIFY windowFactsChanged)
  Q_PROPERTY(QString glassMaterial READ glassMaterial WRITE setGlassMaterial NOTIFY windowFactsChanged)
  // {mode, label, detail, selected}: the levelling sheet's two ways.
  Q_PROPERTY(QVariantList levelModes READ levelModes NOTIFY levelModesChanged)

 public:
  struct Ports {
    SettingsController& settings;
    LibraryController& library;
    SongMarksController* marks = nullptr;
    bool systemAccentLive = false;
    // Writes the listening data out and hands it on; the state only starts it.
    std::function<void()> exportListening;
    // The backdrop editor's photo: asks the desktop for a picture file (an empty path for none).
    std::function<void(std::function<void(const QString& path)>)> choosePhotoFile;
    std::function<void(const QString& message)> toast;
    // Opens the themes page.
    std::function<void()> openThemes;
    // Opens the report sheet without a report; none while there is no sheet.
    std::function<void()> tellDevelopers;
    // The keyboard shortcuts listed and edited; without it the defaults are listed.
    ShortcutsController* shortcuts = nullptr;
    // The update-check switch, shown when the host is updated from the site.
    UpdateController* update = nullptr;
    bool updatesFromSite = false;
    // The rows of the features there are; each missing one leaves its rows out.
    LyricsController* lyrics = nullptr;
    TagFillController* tagFill = nullptr;
    MarksController* loudness = nullptr;
    OutputsController* outputs = nullptr;
    // Opens the sheet that fills the whole library's missing tags.
    std::function<void()> fillLibrary;
    // The user's own song labels, counted on the tags row.
    TagsController* tags = nullptr;
    // The library tools page, the custom tags page and the tools history switch.
    std::function<void()> openLibraryTools;
    std::function<void()> openTags;
    std::function<void(bool on)> setToolsHistory;
    // The podcasts row: the followed shows counted, and the podcasts page for none.
    PodcastsController* podcasts = nullptr;
    std::function<void()> openPodcasts;
    // The keys of the fingerprint service and the podcast directory, entered and cleared here.
    ServiceKeys* serviceKeys = nullptr;
    // The scrobbling row with its sheet, and the chat presence rows where the host has them.
    ScrobbleController* scrobble = nullptr;
    DiscordController* discord = nullptr;
    HandOffs handOffs;
    // The media-server accounts, signed in and out from their sheets.
    SubsonicController* subsonic = nullptr;
    JellyfinController* jellyfin = nullptr;
    // Opens a media server's songs page.
    std::function<void(MediaServerKind kind)> openServerSongs;
    // This device among the account's devices; none without a cloud back end.
    DevicesController* devices = nullptr;
    // The songs turned down from suggestions, cleared from the library section.
    RecommendationsController* recommendations = nullptr;
    // The language's ways of writing a time of day; English without it.
    std::function<UiLocale()> locale;
    // The account section's rows, where the account controller is there.
    AccountRowPorts account;
  };

  explicit SettingsScreenState(Ports ports, QObject* parent = nullptr);

  SettingsRowsModel* rows() { return &rows_; }
  const SettingsCatalogue& catalogue() const { return catalogue_; }
  QString query() const { return query_; }
  void setQuery(const QString& query);
  bool searching() const { return !query_.trimmed().isEmpty(); }
  bool twoPane() const { return twoPane_; }
  void setTwoPane(bool on);
  QVariantList sections() const;
  QString selectedSection() const;
  QString selectedTitle() const;
  QVariantList languages() const;

  bool desktopShell() const { return facts_.desktopShell; }
  void setDesktopShell(bool on);
  bool fullScreen() const { return facts_.fullScreen; }
  void setFullScreen(bool on);
  QString fullScreenKey() const { return facts_.fullScreenKey; }
  void setFullScreenKey(const QString& key);
  QString keepPlayingSub() const { return facts_.keepPlayingSub; }
  void setKeepPlayingSub(const QString& text);
  bool motionSystemHeard() const { return facts_.motionSystemHeard; }
  void setMotionSystemHeard(bool heard);
  QString glassHold() const { return facts_.glassHold; }
  void setGlassHold(const QString& hold);
  QString glassMaterial() const { return facts_.glassMaterial; }
  void setGlassMaterial(const QString& material);
  QVariantList levelModes() const;

  // One pane: a section header opens or closes its section.
  Q_INVOKABLE void toggleSection(const QString& id);
  Q_INVOKABLE bool sectionOpen(const QString& id) const { return open_.contains(id); }
  // Two panes: a tab clears the search first, then shows its section (and remembers it).
  Q_INVOKABLE void chooseSection(const QString& id);
  // A tap on a row.
  Q_INVOKABLE void activate(const QString& key);
  // Once confirmed: every turned-down song becomes suggestable again.
  Q_INVOKABLE void clearDeclined();
  // A swatch of a picker row.
  Q_INVOKABLE void choose(const QString& key, const QString& choice);
  // The crossfade stepper: one second shorter (-1) or longer (+1).
  Q_INVOKABLE void stepCrossfade(int delta);
  // A row of the language sheet; the empty code follows the system.
  Q_INVOKABLE void chooseLanguage(const QString& code);
  // A row of the levelling sheet: "track" or "album".
  Q_INVOKABLE void chooseLevelMode(const QString& mode);

  // The program's version was read.
  void setVersion(const QString& version);
  // The language changed: every text is read again.
  void catalogueReplaced();

 signals:
  void queryChanged();
  void twoPaneChanged();
  void sectionsChanged();
  void languagesChanged();
  void levelModesChanged();
  void windowFactsChanged();
  // Asks the screen to open a sheet or the window to change.
  void languageSheetAsked();
  void neverPlaySheetAsked();
  // The declined suggestions row asks before clearing its list.
  void clearDeclinedAsked();
  void homeLayoutSheetAsked();
  void streakReminderSheetAsked();
  void fullScreenAsked();
  void outputPickerAsked();
  void levelModeSheetAsked();
  void podcastStorageSheetAsked();
  // A short message for the screen's toast.
  void toastAsked(const QString& text);
  // A shortcut row was tapped: the editor of its command, owned by the state.
  void shortcutEditorAsked(pylo::ShortcutEditorState* editor);
  void serviceKeySheetAsked(pylo::ServiceKeySheetState* sheet);
  void scrobbleSheetAsked(pylo::ScrobbleSheetState* sheet);
  // The presence's own-application sheet.
  void discordSheetAsked(pylo::DiscordSheetState* sheet);
  // The delete-account row was tapped: its sheet, owned by the state.
  void deleteAccountSheetAsked(pylo::DeleteAccountSheetState* sheet);
  // The sign-in row was tapped with both providers there: the chooser, owned by the state.
  void signInSheetAsked(pylo::SignInSheetState* sheet);
  // A media server's row was tapped: its sign-in sheet, owned by the state.
  void mediaServerSheetAsked(pylo::MediaServerSheetState* sheet);
  // The "Your devices" row was tapped: the devices sheet, owned by the state.
  void devicesSheetAsked(pylo::DevicesSheetState* sheet);
  // A custom swatch was tapped: the colour picker to show, owned by the state.
  void colourPickerAsked(pylo::ColourPickerState* picker);
  // The background row was tapped: the backdrop editor to show, owned by the state.
  void backdropEditorAsked(pylo::BackdropEditorState* editor);

 private:
  void rebuild();
  void showLines();
  void editShortcut(const QString& key);
  void editServiceKey(KeyedService service);
  void openScrobbling();
  void openPresenceSheet();
  // Switching the presence on without any application id opens its sheet.
  QCoro::Task<> switchPresence();
  // The presence rows; false for any other key.
  bool activatePresence(const QString& key);
  void openMediaServer(MediaServerKind kind);
  void openDevices();
  // The rows of the lyrics, tag filling and levelling; false for any other key.
  bool activateFeature(const QString& key);
  void pickColour(ColourPickerAsk ask);
  void editBackdrop();
  // With shows followed, their downloads and storage; with none, the podcasts page.
  void openPodcasts();
  SettingsFacts facts() const;

  Ports ports_;
  AccountRows account_;
  SettingsFacts facts_;
  SettingsCatalogue catalogue_;
  SettingsRowsModel rows_;
  QString query_;
  QSet<QString> open_;
  bool twoPane_ = false;
  QVariantList sections_;
  QPointer<ShortcutEditorState> editor_;
  QPointer<ServiceKeySheetState> keySheet_;
  QPointer<ScrobbleSheetState> scrobbleSheet_;
  QPointer<DiscordSheetState> discordSheet_;
  QPointer<MediaServerSheetState> serverSheet_;
  QPointer<DevicesSheetState> devicesSheet_;
  QPointer<ColourPickerState> picker_;
  QPointer<BackdropEditorState> backdropEditor_;
  bool shownUpdateCheck_ = false;
  int shownFollowedShows_ = 0;
  bool shownDevicesListed_ = false;
};

}  // namespace pylo
