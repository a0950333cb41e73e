#include "ui/playlists/playlist_screen_state.h"

#include <chrono>

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "state/library/favorites_controller.h"
#include "state/library/selection_controller.h"
#include "state/playlists/playlists_controller.h"
#include "ui/kit/toast_queue.h"
#include "ui/playlists/playlist_drop.h"
#include "ui/queue/queue_drop.h"

namespace pylo {

using namespace Qt::StringLiterals;

PlaylistScreenState::PlaylistScreenState(PlaylistsController& playlists, FavoritesController& favorites,
                                         SelectionController& selection, ToastQueue* toasts,
                                         PlaylistScreenPorts ports, QObject* parent)
    : QObject(parent),
      playlists_(playlists),
      favorites_(favorites),
      selection_(selection),
      toasts_(toasts),
      ports_(std::move(ports)) {
  connect(&playlists_, &PlaylistsController::changed, this, &PlaylistScreenState::sync);
  connect(&favorites_, &FavoritesController::changed, this, &PlaylistScreenState::sync);
  connect(&selection_, &SelectionController::changed, this, [this] {
    syncMarks();
    if (bar_) bar_->refresh();
  });
  makeBar();
  playerChanged();
}

PlaylistScreenState::~PlaylistScreenState() = default;

void PlaylistScreenState::setPlaylistId(qint64 id) {
  if (id == id_) return;
  id_ = id;
  makeBar();
  emit idChanged();
  sync();
  syncFill();
}

void PlaylistScreenState::makeBar() {
  QList<SelectionAction> actions = ports_.leading;
  SelectionAction remove;
  remove.icon = liked() ? u"glyphs/heart_outline.svg"_s : u"glyphs/playlist_remove.svg"_s;
  remove.label = liked() ? u"plUnlike"_s : u"commonRemove"_s;
  remove.menuLabel = liked() ? u"plUnlike"_s : u"cmRemoveFromPlaylist"_s;
  QPointer<PlaylistScreenState> self(this);
  remove.run = [self](TrackList tracks) -> QCoro::Task<bool> {
    if (!self) co_return false;
    co_return co_await self->removeSelected(std::move(tracks));
  };
  actions.append(remove);
  actions.append(ports_.trailing);
  bar_ = std::make_unique<SelectionBarState>(
      selection_, scope(), [this] { return tracks_; },
      [this] {
        QHash<QString, TrackPtr> byId;
        for (const TrackPtr& track : tracks_) byId.insert(track->id, track);
        return byId;
      },
      std::move(actions));
}

QString PlaylistScreenState::scope() const { return SelectionController::playlistScope(id_); }

bool PlaylistScreenState::selecting() const { return selection_.ownedBy(scope()); }

void PlaylistScreenState::sync() {
  QList<PlaylistLine> lines;
  if (liked()) {
    const TrackList liked = favorites_.resolve(ports_.libraryById ? ports_.libraryById() : QHash<QString, TrackPtr>());
    Playlist page;
    page.id = Playlist::likedId;
    page.name = L::of().plLikedSongs();
    for (int i = 0; i < liked.size(); ++i) {
      page.ids.append(liked.at(i)->id);
      PlaylistLine line;
      line.entry = i;
      line.id = liked.at(i)->id;
      line.track = liked.at(i);
      line.row = i;
      lines.append(std::move(line));
    }
    playlist_ = std::move(page);
    placeholderCount_ = 0;
    toCheckCount_ = 0;
  } else {
    playlist_ = id_ > 0 ? playlists_.byId(id_) : std::nullopt;
    if (playlist_) {
      lines = playlistLines(playlist_->ids, ports_.trackFor,
                            [this](const QString& id) { return playlists_.missingFor(id); });
      placeholderCount_ = int(playlists_.placeholdersIn(id_).size());
      const TrackLookup trackFor = ports_.trackFor;
      toCheckCount_ = int(
          playlists_.toCheckIn(id_, [trackFor](const QString& id) { return trackFor && trackFor(id) != nullptr; }).size());
    } else {
      placeholderCount_ = 0;
      toCheckCount_ = 0;
    }
  }
  tracks_ = tracksOf(lines);
  lines_.setLines(std::move(lines));
  syncMarks();
  if (bar_) bar_->refresh();
  emit pageChanged();
}

void PlaylistScreenState::syncFill() {
  std::optional<FillBanner> next;
  if (!liked() && id_ > 0 && ports_.fill)
    if (const std::optional<FillRun> run = ports_.fill()) next = fillBannerFor(*run, id_);
  if (next == fill_) return;
  fill_ = std::move(next);
  emit fillChanged();
}

void PlaylistScreenState::syncMarks() {
  const bool now = selecting();
  QSet<QString> selected;
  if (now)
    for (const QString& id : selection_.ids()) selected.insert(id);
  const QString current = !now && ports_.player.currentId ? ports_.player.currentId() : QString();
  lines_.setMarks(current, selected);
  if (now != selecting_) {
    selecting_ = now;
    emit selectingChanged();
  }
}

void PlaylistScreenState::playerChanged() {
  syncMarks();
  const bool playing = ports_.player.songPlaying && ports_.player.songPlaying();
  if (playing == playing_) return;
  playing_ = playing;
  emit playingChanged();
}

void PlaylistScreenState::catalogueReplaced() {
  if (bar_) bar_->catalogueReplaced();
  sync();
  syncFill();
}

QString PlaylistScreenState::countLine() const {
  if (tracks_.isEmpty()) return L::of().plNoTracks();
  qint64 seconds = 0;
  for (const TrackPtr& track : tracks_) seconds += track->durationSec();
  return L::of().countTracks(int(tracks_.size())) + u" \u00B7 "_s + fmtTotalTime(std::chrono::seconds(seconds));
}

QString PlaylistScreenState::firstCoverPath() const {
  return tracks_.isEmpty() ? QString() : tracks_.first()->artPath.value_or(QString());
}

QString PlaylistScreenState::firstCoverUrl() const {
  return tracks_.isEmpty() ? QString() : tracks_.first()->artUrl.value_or(QString());
}

QColor PlaylistScreenState::gradientStart() const {
  return tracks_.isEmpty() ? QColor(u"#555555"_s) : QColor::fromRgba(tracks_.first()->gradient().first);
}

QColor PlaylistScreenState::gradientEnd() const {
  return tracks_.isEmpty() ? QColor(u"#333333"_s) : QColor::fromRgba(tracks_.first()->gradient().second);
}

QString PlaylistScreenState::missingCountText() const { return L::of().impMissingCount(placeholderCount_); }

QString PlaylistScreenState::toCheckText() const { return L::of().impToCheckCount(toCheckCount_); }

QString PlaylistScreenState::emptyTitle() const { return liked() ? L::of().plsNoLiked() : L::of().plsNoTracks(); }

QString PlaylistScreenState::emptyBody() const {
  return liked() ? L::of().plTapHeartWhere() : L::of().plAddFromLibrary();
}

QString PlaylistScreenState::emptyAction() const {
  if (liked()) return ports_.goLibrary ? L::of().plBrowseLibrary() : QString();
  return canAddSongs() ? L::of().plAddSongsPlus() : QString();
}

const PlaylistLine* PlaylistScreenState::lineAt(int line) const {
  if (line < 0 || line >= lines_.count()) return nullptr;
  return &lines_.lines().at(line);
}

void PlaylistScreenState::play(int line, int modifiers) {
  const PlaylistLine* at = lineAt(line);
  if (!at || !at->track) return;
  ClickKeys keys;
  keys.control = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  keys.shift = (modifiers & Qt::ShiftModifier) != 0;
  QStringList ids;
  for (const TrackPtr& track : tracks_) ids.append(track->id);
  const TrackList tracks = tracks_;
  const int row = at->row;
  const GroupPlayer player = ports_.player;
  selection_.click(at->track->id, [player, tracks, row] {
    if (player.playFrom) player.playFrom(tracks, row, std::nullopt);
  }, ids, scope(), keys);
}

void PlaylistScreenState::playAll() {
  if (!tracks_.isEmpty() && ports_.player.playFrom) ports_.player.playFrom(tracks_, 0, std::nullopt);
}

void PlaylistScreenState::shuffleAll() {
  if (!tracks_.isEmpty() && ports_.player.shuffle) ports_.player.shuffle(tracks_);
}

void PlaylistScreenState::longPress(int line) {
  const PlaylistLine* at = lineAt(line);
  if (!at || !at->track || selecting()) return;
  selection_.enter(at->track->id, scope());
}

void PlaylistScreenState::startSelection() { selection_.enter(std::nullopt, scope()); }

void PlaylistScreenState::remove(const QString& lineKey) {
  const PlaylistLine* at = nullptr;
  for (const PlaylistLine& line : lines_.lines())
    if (line.key() == lineKey) at = &line;
  if (!at || !at->track) return;
  const TrackList one{at->track};
  if (liked()) {
    unlikeWithUndo(favorites_, toasts_, one);
    return;
  }
  const std::optional<Playlist> playlist = playlists_.byId(id_);
  if (!playlist) return;
  const std::optional<int> entry = entryToRemove(playlist->ids, at->entry, at->track->id);
  if (!entry) return;
  removeFromPlaylist(playlists_, toasts_, id_, one, entry);
}

QCoro::Task<bool> PlaylistScreenState::removeSelected(TrackList tracks) {
  if (tracks.isEmpty()) co_return false;
  QPointer<PlaylistScreenState> self(this);
  const bool liked = this->liked();
  const qint64 id = id_;
  if (tracks.size() > removeWithoutAsking) {
    if (!ports_.confirm) co_return false;
    const RemoveQuestion question = removeQuestion(liked, tracks, title());
    const bool yes = co_await ports_.confirm(question);
    if (!yes || !self) co_return false;
  }
  if (liked) unlikeWithUndo(favorites_, toasts_, tracks);
  else removeFromPlaylist(playlists_, toasts_, id, tracks);
  co_return true;
}

QString PlaylistScreenState::dropHint() const { return L::of().dropHerePlaylist(title()); }

void PlaylistScreenState::dropFiles(const QStringList& files, int skipped) {
  if (!playlist_ || !ports_.librarySongs) return;
  QList<OpenedAudio> opened;
  for (const QString& file : files)
    opened.append({QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), basenameOf(file), file});
  const TrackList dropped = tracksForDroppedFiles(opened, ports_.librarySongs(), ports_.pathKeys);
  const FavoritesController& favorites = favorites_;
  const PlaylistDropPlan plan =
      liked() ? planPlaylistDrop(dropped, favorites_.ids(), [&favorites](const Track& t) { return favorites.isLiked(t.id); })
              : planPlaylistDrop(dropped, playlist_->ids);
  if (liked()) {
    if (ports_.like)
      for (const TrackPtr& track : plan.taken) ports_.like(*track);
  } else if (!plan.taken.isEmpty()) {
    QStringList ids;
    for (const TrackPtr& track : plan.taken) ids.append(track->id);
    playlists_.appendTracks(id_, ids);
  }
  if (toasts_) toasts_->show(playlistDropMessage(L::of(), title(), plan, skipped));
}

void PlaylistScreenState::addSongs() {
  if (ports_.openPicker) ports_.openPicker(id_);
}

void PlaylistScreenState::emptyActionTapped() {
  if (liked()) {
    if (ports_.goLibrary) ports_.goLibrary();
    return;
  }
  addSongs();
}

void PlaylistScreenState::stopFill() {
  if (!ports_.stopFill || !fill_ || !fill_->stoppable) return;
  ports_.stopFill();
  if (toasts_) toasts_->show(L::of().toastStoppingKeeping());
}

}  // namespace pylo
