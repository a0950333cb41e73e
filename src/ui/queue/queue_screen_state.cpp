#include "ui/queue/queue_screen_state.h"

#include <chrono>

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "ui/queue/queue_drop.h"
#include "ui/queue/queue_rows.h"
#include "ui/queue/queue_undo.h"

namespace pylo {

QueueScreenState::QueueScreenState(PlayerController& player, ToastQueue& toasts, LibrarySongs songs,
                                   PathKeys keys, QObject* parent)
    : QObject(parent), player_(player), toasts_(toasts), songs_(std::move(songs)), keys_(keys), rows_(player) {
  reorder_.rowCount = [this] { return rows_.count(); };
  reorder_.reorder = [this](int from, int to) { player_.reorder(from, to); };
  connect(&rows_, &QueueListModel::countChanged, this, &QueueScreenState::entriesChanged);
  connect(&rows_, &QueueListModel::totalChanged, this, &QueueScreenState::entriesChanged);
  connect(&player_, &PlayerController::changed, this, &QueueScreenState::follow);
  follow();
}

void QueueScreenState::follow() {
  const TrackPtr current = player_.currentTrack();
  if (current != current_) {
    current_ = current;
    emit currentChanged();
  }
  const bool playing = player_.songPlaying();
  if (playing != songPlaying_) {
    songPlaying_ = playing;
    emit songPlayingChanged();
  }
}

void QueueScreenState::catalogueReplaced() { emit entriesChanged(); }

QString QueueScreenState::countLine() const {
  return L::of().countTracks(rows_.count()) + QStringLiteral(" · ") +
         fmtTotalTime(std::chrono::milliseconds(rows_.totalMs()));
}

QString QueueScreenState::currentLine() const {
  if (!current_) return {};
  const QString artist = current_->displayArtist();
  return artist.isEmpty() ? current_->title : current_->title + QStringLiteral(" · ") + artist;
}

QString QueueScreenState::currentCoverPath() const {
  return current_ ? current_->artPath.value_or(QString()) : QString();
}

QString QueueScreenState::currentCoverUrl() const { return current_ ? current_->artUrl.value_or(QString()) : QString(); }

QColor QueueScreenState::currentGradientStart() const {
  return current_ ? QColor::fromRgba(current_->gradient().first) : QColor();
}

QColor QueueScreenState::currentGradientEnd() const {
  return current_ ? QColor::fromRgba(current_->gradient().second) : QColor();
}

void QueueScreenState::play(int row) { player_.playQueueItem(row); }

void QueueScreenState::remove(int row) { removeFromQueue(player_, toasts_, row); }

bool QueueScreenState::leave(int row, const QString& trackId) {
  if (!queueRowOf(player_.queue(), row, trackId)) return false;
  leaveQueue(player_, toasts_, row, trackId);
  return true;
}

void QueueScreenState::clear() { clearQueueWithUndo(player_, toasts_); }

void QueueScreenState::saveAsPlaylist() {
  const TrackList tracks = player_.queue();
  if (keepAsPlaylist && !tracks.isEmpty()) keepAsPlaylist(tracks);
}

void QueueScreenState::dropFiles(const QList<QUrl>& urls) {
  const DroppedFiles dropped = dropOnQueue(urls);
  const TrackList songs = songs_ ? songs_() : TrackList();
  queueDroppedFiles(player_, toasts_, tracksForDroppedFiles(dropped.files, songs, keys_), dropped.skipped);
}

void QueueScreenState::dropPaths(const QStringList& files, int skipped) {
  QList<OpenedAudio> opened;
  for (const QString& file : files)
    opened.append({QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), basenameOf(file), file});
  const TrackList songs = songs_ ? songs_() : TrackList();
  queueDroppedFiles(player_, toasts_, tracksForDroppedFiles(opened, songs, keys_), skipped);
}

QString QueueScreenState::moreLabel(const QString& title) const { return L::of().a11yMoreOptionsFor(title); }

}  // namespace pylo
