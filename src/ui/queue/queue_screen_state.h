#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "core/path_keys.h"
#include "domain/library/track.h"
#include "ui/queue/queue_list_model.h"
#include "ui/queue/queue_reorder.h"

namespace pylo {

class PlayerController;
class ToastQueue;

// What the queue page and the queue's list show and do: the song playing, the rows, the count
// line, and the row and page actions, each going to the player or to the undoable edits.
class QueueScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the queue's view over the player")
  Q_PROPERTY(pylo::QueueListModel* rows READ rows CONSTANT)
  Q_PROPERTY(pylo::QueueReorder* reorder READ reorder CONSTANT)
  Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY entriesChanged)
  Q_PROPERTY(QString countLine READ countLine NOTIFY entriesChanged)
  Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY currentChanged)
  Q_PROPERTY(QString currentLine READ currentLine NOTIFY currentChanged)
  Q_PROPERTY(QString currentCoverPath READ currentCoverPath NOTIFY currentChanged)
  Q_PROPERTY(QString currentCoverUrl READ currentCoverUrl NOTIFY currentChanged)
  Q_PROPERTY(QColor currentGradientStart READ currentGradientStart NOTIFY currentChanged)
  Q_PROPERTY(QColor currentGradientEnd READ currentGradientEnd NOTIFY currentChanged)
  Q_PROPERTY(bool glowShown READ glowShown NOTIFY currentChanged)
  Q_PROPERTY(QColor glowColour READ glowColour NOTIFY currentChanged)
  Q_PROPERTY(bool songPlaying READ songPlaying NOTIFY songPlayingChanged)
  Q_PROPERTY(bool canSave READ canSave CONSTANT)

 public:
  // The library's songs, as its view sorts and filters them, to match dropped files against.
  using LibrarySongs = std::function<TrackList()>;

  QueueScreenState(PlayerController& player, ToastQueue& toasts, LibrarySongs songs = {},
                   PathKeys keys = PathKeys::exact, QObject* parent = nullptr);

  // Whether pages take on the cover's colours; absent: they do.
  std::function<bool()> artTint;
  // Keeps the queue's songs, in queue order, as a new playlist; absent: the page offers no saving.
  std::function<void(const TrackList& tracks)> keepAsPlaylist;

  QueueListModel* rows() { return &rows_; }
  QueueReorder* reorder() { return &reorder_; }
  bool hasEntries() const { return rows_.count() > 0; }
  // "3 tracks · 9 min"
  QString countLine() const;
  bool hasCurrent() const { return bool(current_); }
  // "Title · Artist"
  QString currentLine() const;
  QString currentCoverPath() const;
  QString currentCoverUrl() const;
  QColor currentGradientStart() const;
  QColor currentGradientEnd() const;
  // The band of the cover's colour behind the header, while a song is current and pages take
  // on its colours.
  bool glowShown() const { return current_ && (!artTint || artTint()); }
  QColor glowColour() const { return currentGradientStart(); }
  bool songPlaying() const { return songPlaying_; }
  bool canSave() const { return bool(keepAsPlaylist); }

  // Plays the entry of a row.
  Q_INVOKABLE void play(int row);
  // Removes a row's entry at once, with an Undo toast.
  Q_INVOKABLE void remove(int row);
  // Removes the entry of `trackId` at or near `row`, once its row has folded away; false when
  // the song has left the queue meanwhile, so the row comes back.
  Q_INVOKABLE bool leave(int row, const QString& trackId);
  // Empties the queue, with an Undo toast.
  Q_INVOKABLE void clear();
  // A new playlist of the queue's songs in queue order; nothing is shown afterwards.
  Q_INVOKABLE void saveAsPlaylist();
  // Files dropped on the page: the songs among them join the queue.
  Q_INVOKABLE void dropFiles(const QList<QUrl>& urls);
  // The audio files of a drop that the window's drop area sorted, and the items it passed over.
  Q_INVOKABLE void dropPaths(const QStringList& files, int skipped);
  // "More options for Title"
  Q_INVOKABLE QString moreLabel(const QString& title) const;

  // The catalogue changed language.
  void catalogueReplaced();

 signals:
  void entriesChanged();
  void currentChanged();
  void songPlayingChanged();

 private:
  void follow();

  PlayerController& player_;
  ToastQueue& toasts_;
  LibrarySongs songs_;
  PathKeys keys_;
  QueueListModel rows_;
  QueueReorder reorder_;
  TrackPtr current_;
  bool songPlaying_ = false;
};

}  // namespace pylo
