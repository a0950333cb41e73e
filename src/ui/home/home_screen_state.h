#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <qcoro/qcorotask.h>

#include "domain/home/home_rails.h"
#include "domain/home/home_sections.h"
#include "data/catalogue/deezer_track.h"
#include "domain/radio/station.h"

namespace pylo {

class FavoritesController;
class LibraryController;
class ListenLog;
class RadioController;
class DiscoverController;
class RecommendationsController;
class NavController;
class PlayerController;
class PinsController;
class PlaylistsController;
class SettingsController;
class StatsController;
class ToastQueue;

// What the home screen shows: the greeting, the body (the section list, the busy or no-access
// state, or the start-here card) and the library-fed sections in the user's order. The rails
// are computed off the UI thread from copies of the library and the play counts; a change
// heard while a computation runs asks for one more after it.
class HomeScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the home page's view")
  Q_PROPERTY(QString greeting READ greeting NOTIFY greetingChanged)
  // "sections", "busy", "noAccess" or "start".
  Q_PROPERTY(QString body READ body NOTIFY bodyChanged)
  Q_PROPERTY(QString startLine READ startLine CONSTANT)
  Q_PROPERTY(int songsFound READ songsFound NOTIFY bodyChanged)
  // [{key, title, layout ("rail", "badges" or "rows"), shuffle, more, setupTipAfter, unpins,
  //   tiles: [{title, subtitle, trailing, badge, radius, centred, coverPath, hasTrack,
  //   trackCoverPath, trackCoverUrl, gradientStart, gradientEnd}]}]
  Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
  Q_PROPERTY(bool setupTip READ setupTip NOTIFY sectionsChanged)
  // Whether the setup tip follows the start-here card (an empty library) rather than a section.
  Q_PROPERTY(bool setupTipOnStart READ setupTipOnStart NOTIFY sectionsChanged)
  Q_PROPERTY(int computed READ computed NOTIFY sectionsChanged)
  // Whether the continue-listening card may show (it shows only in a compact window).
  Q_PROPERTY(bool continueOn READ continueOn NOTIFY sectionsChanged)
  // The header's inbox button, shown once the inbox has a page.
  Q_PROPERTY(bool inboxShown READ inboxShown CONSTANT)

 public:
  struct Ports {
    LibraryController& library;
    StatsController& stats;
    FavoritesController& favorites;
    PlaylistsController& playlists;
    SettingsController& settings;
    PlayerController& player;
    NavController& nav;
    // The local hour now; the clock's when empty.
    std::function<int()> hour;
    bool pickedFolders = true;
    // None where the build has no listening log or no radio.
    ListenLog* listenLog = nullptr;
    RadioController* radio = nullptr;
    DiscoverController* discover = nullptr;
    RecommendationsController* recommendations = nullptr;
    PinsController* pins = nullptr;
    // Where an unpin offers its Undo; none in a build without screens.
    ToastQueue* toasts = nullptr;
    // The local date now; the clock's when empty.
    std::function<QDate()> today;
  };

  explicit HomeScreenState(Ports ports, QObject* parent = nullptr);

  QString greeting() const { return greeting_; }
  QString body() const;
  QString startLine() const;
  int songsFound() const;
  QVariantList sections() const { return sections_; }
  bool setupTip() const;
  bool setupTipOnStart() const;
  int computed() const { return computed_; }
  bool continueOn() const;
  // The filled share of the continue card's bar.
  Q_INVOKABLE static double progressOf(qint64 positionMs, qint64 durationMs);
  const HomeRails& rails() const { return rails_; }
  // The sections drawn now, in order.
  QList<HomeSection> shownSections() const;

  // The inputs of the rails as they stand.
  HomeRailInputs railInputs() const;
  // Computes the rails again now (off the UI thread) and shows them.
  QCoro::Task<> refresh();

  // While hidden, changes only mark the rails stale; being shown again computes them once.
  Q_INVOKABLE void setShown(bool shown);
  Q_INVOKABLE void tapTile(const QString& section, int index);
  Q_INVOKABLE void shuffle(const QString& section);
  Q_INVOKABLE void openMore(const QString& section);
  // The songs a tile's context menu acts on: its one song, or the songs of its group.
  Q_INVOKABLE QStringList menuTracks(const QString& section, int index) const;
  // The group menu's options of a tile: the artist to go to and the pin (`TrackMenus`' keys).
  Q_INVOKABLE QVariantMap menuOptions(const QString& section, int index) const;
  // A long press on a pinned tile: unpins it, with a toast whose Undo puts it back in place.
  Q_INVOKABLE void unpinTile(int index);
  // The taste rail's long press: the question's body, then the turn-down once confirmed.
  Q_INVOKABLE QString dismissQuestion(int index) const;
  Q_INVOKABLE void dismissSuggestion(int index);
  Q_INVOKABLE void openLibrary();
  Q_INVOKABLE void openSettings();
  static bool inboxShown();
  Q_INVOKABLE void openInbox();
  Q_INVOKABLE void allowAccess();
  Q_INVOKABLE void finishSetup();
  Q_INVOKABLE void closeSetupTip();
  // Hides the on-this-day card until the date changes.
  Q_INVOKABLE void closeOnThisDay();

  // The language changed: every text is read again.
  void catalogueReplaced();

 signals:
  void greetingChanged();
  void bodyChanged();
  void sectionsChanged();

 private:
  void sourcesChanged();
  void readGreeting();
  void rebuildSections();
  QVariantMap sectionOf(HomeSection section) const;
  TrackList tracksOf(HomeSection section) const;
  TrackList queueOf(HomeSection section) const;
  QList<Station> stations() const;
  QList<DeezerTrack> chartTiles() const;
  QList<DeezerTrack> suggestedTracks() const;
  void ensureSuggestions();
  void askPopularSoon();
  QDate today() const;

  Ports ports_;
  QString greeting_;
  QVariantList sections_;
  HomeRails rails_;
  bool shown_ = true;
  bool stale_ = false;
  bool running_ = false;
  bool again_ = false;
  int computed_ = 0;
  bool popularAsked_ = false;
};

}  // namespace pylo
