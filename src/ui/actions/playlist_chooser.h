#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <variant>

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"
#include "domain/playlists/playlist.h"

namespace pylo {

class PlaylistsController;
struct ActionScope;

// The new-playlist prompt's answer: a name and whether the playlist is to be public.
struct NewPlaylistAnswer {
  QString name;
  bool publish = false;
  bool operator==(const NewPlaylistAnswer&) const = default;
};

// What the playlist chooser answered: a playlist's id, or a playlist still to be made.
using PlaylistChoice = std::variant<qint64, NewPlaylistAnswer>;

// The value a chooser or the prompt closes with as a choice; none for anything else.
std::optional<PlaylistChoice> choiceOf(const QVariant& value);
QVariant toVariant(const PlaylistChoice& choice);

// One row of the chooser: the playlist's name, its song count and its picture.
struct PlaylistChoiceRow {
  qint64 id = 0;
  QString title;
  QString subtitle;
  bool iconTile = false;  // an empty playlist without a cover shows the queue-music tile
  QString coverPath;      // the playlist's own picture
  TrackPtr firstTrack;    // the picture's fallback: the library song of the first entry
};

// The rows in the controller's order. A playlist's count holds only the songs the library has,
// so placeholders for missing songs are not counted.
QList<PlaylistChoiceRow> playlistChoiceRows(const PlaylistList& playlists,
                                            const std::function<TrackPtr(const QString&)>& trackFor);

// The playlist chooser sheet: one row per playlist, each with a rename, and "New playlist" last.
// It rebuilds on every change of the playlists, so a rename shows at once.
class PlaylistChooserState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the add-to-playlist action")
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
  Q_PROPERTY(int count READ count NOTIFY rowsChanged)

 public:
  using Answer = std::function<void(std::optional<QVariant>)>;

  PlaylistChooserState(PlaylistsController& playlists, std::function<TrackPtr(const QString&)> trackFor,
                       QObject* parent = nullptr);

  // The prompts it opens: the rename's text prompt (with the current name) and the new-playlist
  // prompt; each answers once, none when dismissed.
  std::function<void(const QString& name, Answer done)> askName;
  std::function<void(Answer done)> askNew;
  // The sheet closes with a choice (only itself), or with the new playlist (every open sheet).
  std::function<void(qint64 id)> chosen;
  std::function<void(NewPlaylistAnswer answer)> chosenNew;
  // Whether the sheet is still open.
  std::function<bool()> open;

  // {id, title, subtitle, iconTile, coverPath, hasTrack, trackCoverPath, trackCoverUrl,
  // gradientStart, gradientEnd} per playlist.
  QVariantList rows() const;
  int count() const { return int(rows_.size()); }
  const QList<PlaylistChoiceRow>& choiceRows() const { return rows_; }

  Q_INVOKABLE void choose(qint64 id);
  Q_INVOKABLE void rename(qint64 id);
  Q_INVOKABLE void newPlaylist();

 signals:
  void rowsChanged();

 private:
  void rebuild();

  PlaylistsController& playlists_;
  std::function<TrackPtr(const QString&)> trackFor_;
  QList<PlaylistChoiceRow> rows_;
};

// Opens the chooser in the engine's sheet stack, stacked on the sheet on top when there is one;
// none when it was dismissed, or the engine has no sheets.
// Its prompts are the kit's. The songs counted are those the container finds.
QCoro::Task<std::optional<PlaylistChoice>> showPlaylistChooser(ActionScope scope);

}  // namespace pylo
