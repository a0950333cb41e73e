#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/path_keys.h"
#include "domain/playlists/playlist.h"
#include "ui/library/group_player.h"
#include "ui/library/selection_bar_state.h"
#include "ui/playlists/fill_banner.h"
#include "ui/playlists/playlist_lines_model.h"
#include "ui/playlists/playlist_removal.h"

namespace pylo {

class FavoritesController;
class PlaylistsController;
class SelectionController;
class ToastQueue;

// What the playlist page reaches besides the playlists, the likes and the selection; the view
// fills these. Empty ones leave their control out.
struct PlaylistScreenPorts {
  // Any source's track for an id; none for placeholders.
  TrackLookup trackFor;
  // The library's songs by id: the liked songs resolve against it.
  std::function<QHash<QString, TrackPtr>()> libraryById;
  GroupPlayer player;
  // The song picker for a playlist; unset while this build has no picker page.
  std::function<void(qint64 playlistId)> openPicker;
  std::function<void()> goLibrary;
  // The danger-styled question; true only for a yes.
  std::function<QCoro::Task<bool>(RemoveQuestion question)> confirm;
  // The selection's actions besides removing: add to queue first, the rest after removing.
  QList<SelectionAction> leading;
  QList<SelectionAction> trailing;
  // The catalogue fill of placeholders, while one runs or waits for this playlist.
  std::function<std::optional<FillRun>()> fill;
  std::function<void()> stopFill;
  // What dropped files are matched against: the library's songs as its view sorts and filters
  // them, and the host's rule for comparing paths; the like of the liked songs' page.
  std::function<TrackList()> librarySongs;
  PathKeys pathKeys = PathKeys::exact;
  std::function<void(const Track& track)> like;
};

// The page of one playlist, or of the liked songs for the id -1: derived again from the
// controllers on every change; it keeps no state of its own but the id.
class PlaylistScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the playlist page's view")
  Q_PROPERTY(qint64 playlistId READ playlistId WRITE setPlaylistId NOTIFY idChanged)
  Q_PROPERTY(bool liked READ liked NOTIFY idChanged)
  Q_PROPERTY(bool found READ found NOTIFY pageChanged)
  Q_PROPERTY(QString title READ title NOTIFY pageChanged)
  Q_PROPERTY(QString countLine READ countLine NOTIFY pageChanged)
  Q_PROPERTY(QString description READ description NOTIFY pageChanged)
  Q_PROPERTY(QString coverPath READ coverPath NOTIFY pageChanged)
  Q_PROPERTY(bool hasFirstTrack READ hasFirstTrack NOTIFY pageChanged)
  Q_PROPERTY(QString firstCoverPath READ firstCoverPath NOTIFY pageChanged)
  Q_PROPERTY(QString firstCoverUrl READ firstCoverUrl NOTIFY pageChanged)
  Q_PROPERTY(QColor gradientStart READ gradientStart NOTIFY pageChanged)
  Q_PROPERTY(QColor gradientEnd READ gradientEnd NOTIFY pageChanged)
  Q_PROPERTY(bool hasRows READ hasRows NOTIFY pageChanged)
  Q_PROPERTY(bool listShown READ listShown NOTIFY pageChanged)
  Q_PROPERTY(pylo::PlaylistLinesModel* lines READ lines CONSTANT)
  Q_PROPERTY(int placeholderCount READ placeholderCount NOTIFY pageChanged)
  Q_PROPERTY(int toCheckCount READ toCheckCount NOTIFY pageChanged)
  Q_PROPERTY(bool noneHere READ noneHere NOTIFY pageChanged)
  Q_PROPERTY(QString missingCountText READ missingCountText NOTIFY pageChanged)
  Q_PROPERTY(QString toCheckText READ toCheckText NOTIFY pageChanged)
  Q_PROPERTY(bool fillShown READ fillShown NOTIFY fillChanged)
  Q_PROPERTY(pylo::FillBanner fillBanner READ fillBanner NOTIFY fillChanged)
  Q_PROPERTY(bool canAddSongs READ canAddSongs CONSTANT)
  Q_PROPERTY(QString dropHint READ dropHint NOTIFY pageChanged)
  Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY pageChanged)
  Q_PROPERTY(QString emptyBody READ emptyBody NOTIFY pageChanged)
  Q_PROPERTY(QString emptyAction READ emptyAction NOTIFY pageChanged)
  Q_PROPERTY(bool selecting READ selecting NOTIFY selectingChanged)
  Q_PROPERTY(bool songPlaying READ songPlaying NOTIFY playingChanged)
  Q_PROPERTY(QString scope READ scope NOTIFY idChanged)
  Q_PROPERTY(pylo::SelectionBarState* bar READ bar NOTIFY idChanged)

 public:
  PlaylistScreenState(PlaylistsController& playlists, FavoritesController& favorites, SelectionController& selection,
                      ToastQueue* toasts, PlaylistScreenPorts ports, QObject* parent = nullptr);
  ~PlaylistScreenState() override;

  qint64 playlistId() const { return id_; }
  void setPlaylistId(qint64 id);
  bool liked() const { return id_ == Playlist::likedId; }
  bool found() const { return playlist_.has_value(); }
  QString title() const { return playlist_ ? playlist_->name : QString(); }
  // "3 tracks · 12 min", or "No tracks".
  QString countLine() const;
  QString description() const { return playlist_ ? playlist_->desc : QString(); }
  QString coverPath() const { return playlist_ ? playlist_->cover.value_or(QString()) : QString(); }
  bool hasFirstTrack() const { return !tracks_.isEmpty(); }
  QString firstCoverPath() const;
  QString firstCoverUrl() const;
  QColor gradientStart() const;
  QColor gradientEnd() const;
  bool hasRows() const { return !tracks_.isEmpty(); }
  bool listShown() const { return lines_.count() > 0; }
  PlaylistLinesModel* lines() { return &lines_; }
  int placeholderCount() const { return placeholderCount_; }
  int toCheckCount() const { return toCheckCount_; }
  bool noneHere() const { return tracks_.isEmpty(); }
  QString missingCountText() const;
  QString toCheckText() const;
  bool fillShown() const { return fill_.has_value(); }
  FillBanner fillBanner() const { return fill_.value_or(FillBanner{}); }
  bool canAddSongs() const { return bool(ports_.openPicker); }
  // "Drop them here to add them to Road trip".
  QString dropHint() const;
  QString emptyTitle() const;
  QString emptyBody() const;
  QString emptyAction() const;
  bool selecting() const;
  bool songPlaying() const { return playing_; }
  QString scope() const;
  SelectionBarState* bar() { return bar_.get(); }

  // A tap on a track line, with the keyboard modifiers held: the selection's click, which plays
  // the page's songs from that row when nothing is selected.
  Q_INVOKABLE void play(int line, int modifiers = 0);
  Q_INVOKABLE void playAll();
  Q_INVOKABLE void shuffleAll();
  // Starts a selection holding the line's song.
  Q_INVOKABLE void longPress(int line);
  // An empty selection in the page's scope.
  Q_INVOKABLE void startSelection();
  // Removes (or, for the liked songs, unlikes) the one entry of the line with that key, with
  // Undo; the key finds the line again after the lines around it moved.
  Q_INVOKABLE void remove(const QString& lineKey);
  Q_INVOKABLE void addSongs();
  // Audio files dropped on the page: the library's songs among them join the playlist (or are
  // liked), each once; a toast tells what happened and what was left out.
  Q_INVOKABLE void dropFiles(const QStringList& files, int skipped);
  Q_INVOKABLE void emptyActionTapped();
  // Stops the fill run; what it found stays.
  Q_INVOKABLE void stopFill();

  // The selection bar's removal: asks first above 20 songs; true when the selection ends.
  QCoro::Task<bool> removeSelected(TrackList tracks);

  // Derives the page again; connected to every source that notifies.
  void sync();
  void syncFill();
  void playerChanged();
  void catalogueReplaced();

 signals:
  void idChanged();
  void pageChanged();
  void fillChanged();
  void selectingChanged();
  void playingChanged();

 private:
  void makeBar();
  void syncMarks();
  const PlaylistLine* lineAt(int line) const;

  PlaylistsController& playlists_;
  FavoritesController& favorites_;
  SelectionController& selection_;
  QPointer<ToastQueue> toasts_;
  PlaylistScreenPorts ports_;
  qint64 id_ = 0;
  std::optional<Playlist> playlist_;
  TrackList tracks_;
  PlaylistLinesModel lines_;
  int placeholderCount_ = 0;
  int toCheckCount_ = 0;
  std::optional<FillBanner> fill_;
  bool selecting_ = false;
  bool playing_ = false;
  std::unique_ptr<SelectionBarState> bar_;
};

}  // namespace pylo
