#include "state/playlists/playlist_relinker.h"

#include <QDebug>
#include <QPointer>
#include <QSet>
#include <exception>

#include "core/async/workers.h"
#include "core/stores/settings_store.h"
#include "core/text/app_lines.h"

namespace pylo {

namespace {

// Lists are compared by identity: a held copy keeps the old one alive, so a changed list
// always has other data.
bool sameList(const TrackList& a, const TrackList& b) { return a.constData() == b.constData() && a.size() == b.size(); }

void logFailure(const QString& what, const QString& shape) {
  qWarning().noquote() << QStringLiteral("Pylo: ") + what + QStringLiteral(" (") + shape + u')';
}

QString shapeOf(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

QCoro::Task<MissingMatches> matchMissingInBackground(MissingSongMap placeholders, TrackList changed, TrackList all) {
  if (all.size() < kMatchOffUiFrom) co_return matchMissingSongs(placeholders, changed, all);
  WorkerResult<MissingMatches> matched = co_await runOffUi(
      [placeholders, changed, all] { return matchMissingSongs(placeholders, changed, all); },
      QStringLiteral("placeholder-matches"));
  if (matched) co_return *matched;
  co_return matchMissingSongs(placeholders, changed, all);
}

PlaylistRelinker::PlaylistRelinker(RelinkerHooks hooks, SettingsStore& settings, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks)), settings_(settings) {
  if (!hooks_.matchMissing) hooks_.matchMissing = &matchMissingInBackground;
  leftBehind_ = leftBehindFromJson(settings_.playlistsLeftBehind());
  standIns_ = standInsFromJson(settings_.playlistsStandIns());
}

PlaylistRelinker::~PlaylistRelinker() = default;

void PlaylistRelinker::dispose() { disposed_ = true; }

bool PlaylistRelinker::restoring() const { return hooks_.restoreApplying && hooks_.restoreApplying(); }

bool PlaylistRelinker::idle() const { return !hooks_.libraryIdle || hooks_.libraryIdle(); }

void PlaylistRelinker::libraryChanged() {
  if (leftBehind_.isEmpty() && (!hooks_.placeholders || hooks_.placeholders().isEmpty())) return;
  if (restoring() || !idle()) return;
  const TrackList now = hooks_.libraryTracks ? hooks_.libraryTracks() : TrackList();
  if (lastLibrary_ && sameList(*lastLibrary_, now)) {
    cloudChanged();
    return;
  }
  if (running_) {
    libraryPending_ = true;
    return;
  }
  lastLibrary_ = now;
  QHash<QString, Seen> seen;
  seen.reserve(now.size());
  TrackList changedTracks;
  for (const TrackPtr& track : now) {
    Seen facts{track->artist, track->durationMs, track->title};
    const auto before = snapshot_ ? snapshot_->constFind(track->id) : QHash<QString, Seen>::const_iterator();
    const bool same = snapshot_ && before != snapshot_->constEnd() && before->artist == facts.artist &&
                      before->durationMs == facts.durationMs && before->title == facts.title;
    if (!same) changedTracks.append(track);
    seen.insert(track->id, std::move(facts));
  }
  snapshot_ = std::move(seen);
  if (changedTracks.isEmpty()) {
    cloudChanged();
    return;
  }
  running_ = true;
  relink(std::move(changedTracks), now);
}

QCoro::Task<> PlaylistRelinker::relink(TrackList changedTracks, TrackList all) {
  const QPointer<PlaylistRelinker> self(this);
  try {
    if (!leftBehind_.isEmpty()) co_await relinkLeftBehind(changedTracks);
    if (!self) co_return;
    if (!disposed_ && !restoring()) co_await fillPlaceholders(changedTracks, all);
    if (!self) co_return;
  } catch (const std::exception& error) {
    if (!self) co_return;
    logFailure(QStringLiteral("putting restored playlist songs back failed"), shapeOf(error));
    lastLibrary_.reset();
    snapshot_.reset();
  }
  afterRelink();
}

void PlaylistRelinker::afterRelink() {
  running_ = false;
  if (libraryPending_ && !disposed_) {
    libraryPending_ = false;
    libraryChanged();
  }
  if (!disposed_ && !running_) {
    cloudPending_ = false;
    cloudChanged(true);
  }
}

QCoro::Task<> PlaylistRelinker::relinkLeftBehind(TrackList changedTracks) {
  if (!hooks_.matchSongs) co_return;
  const QPointer<PlaylistRelinker> self(this);
  const SongMatches matches = co_await hooks_.matchSongs(distinctSongs(leftBehind_), changedTracks);
  if (!self || disposed_ || restoring() || leftBehind_.isEmpty()) co_return;
  const PlaylistEntries playlists = hooks_.playlistIds();
  PlaylistEntries copies;
  StandIns standIns = standIns_;
  int replaced = 0;
  LeftBehindList kept, placing;
  for (const LeftBehindEntry& entry : leftBehind_) {
    const auto standIn = standIns.find(entry.key());
    if (standIn == standIns.end()) {
      placing.append(entry);
      continue;
    }
    const auto match = matches.constFind(entry.song.id);
    if (match == matches.constEnd()) {
      kept.append(entry);
      continue;
    }
    // The library's song takes the place of the cloud song that stood in for it.
    const QString cloudId = *standIn;
    standIns.erase(standIn);
    ++replaced;
    if (!playlists.contains(entry.playlist)) continue;
    if (!copies.contains(entry.playlist)) copies.insert(entry.playlist, playlists.value(entry.playlist));
    QStringList& copy = copies[entry.playlist];
    if (const qsizetype at = copy.indexOf(cloudId); at >= 0) copy[at] = *match;
  }
  PlaylistEntries current = playlists;
  for (auto it = copies.cbegin(); it != copies.cend(); ++it) current.insert(it.key(), it.value());
  const Placed placed = placeLeftBehind(placing, matches, current);
  if (replaced == 0 && placed.missing.size() >= placing.size()) co_return;
  leftBehind_ = kept + placed.missing;
  standIns_ = std::move(standIns);
  for (auto it = placed.changed.cbegin(); it != placed.changed.cend(); ++it) copies.insert(it.key(), it.value());
  for (auto it = copies.cbegin(); it != copies.cend(); ++it) hooks_.setTracks(it.key(), it.value());
  save();
}

QCoro::Task<> PlaylistRelinker::fillPlaceholders(TrackList changedTracks, TrackList all) {
  const MissingSongMap placeholders = hooks_.placeholders ? hooks_.placeholders() : MissingSongMap();
  if (placeholders.isEmpty()) co_return;
  const QPointer<PlaylistRelinker> self(this);
  const MissingMatches matches = co_await hooks_.matchMissing(placeholders, changedTracks, all);
  if (!self || disposed_ || restoring() || matches.isEmpty()) co_return;
  QSet<QString> stillThere;
  for (const auto& entry : hooks_.placeholders()) stillThere.insert(entry.first);
  MissingMatches fills;
  for (const auto& match : matches)
    if (stillThere.contains(match.first)) fills.append(match);
  if (fills.isEmpty()) co_return;
  announceFills(hooks_.fillPlaceholders(fills));
}

void PlaylistRelinker::announceFills(const QHash<qint64, int>& filled) {
  if (filled.isEmpty()) return;
  qint64 total = 0;
  for (const int count : filled) total += count;
  if (total == 0) return;
  const std::optional<QString> name =
      filled.size() == 1 && hooks_.playlistName ? hooks_.playlistName(filled.cbegin().key()) : std::nullopt;
  if (announce) {
    const std::shared_ptr<const AppLines> lines = appLines();
    announce(name ? lines->playlistSongsArrived(total, *name) : lines->playlistSongsArrivedSeveral(total));
  }
  if (!disposed_) emit changed();
}

void PlaylistRelinker::cloudChanged(bool force) {
  if (leftBehind_.isEmpty() || restoring() || !idle()) return;
  const TrackList cloud = hooks_.cloudTracks ? hooks_.cloudTracks() : TrackList();
  if (cloud.isEmpty()) return;
  if (!force && lastCloud_ && sameList(*lastCloud_, cloud)) return;
  if (running_) {
    cloudPending_ = true;
    return;
  }
  lastCloud_ = cloud;
  LeftBehindList waiting;
  for (const LeftBehindEntry& entry : leftBehind_)
    if (!standIns_.contains(entry.key())) waiting.append(entry);
  if (waiting.isEmpty()) return;
  running_ = true;
  standInFromCloud(std::move(waiting), cloud);
}

QCoro::Task<> PlaylistRelinker::standInFromCloud(LeftBehindList entries, TrackList cloud) {
  const QPointer<PlaylistRelinker> self(this);
  try {
    const SongMatches matches =
        hooks_.matchSongs ? co_await hooks_.matchSongs(distinctSongs(entries), cloud) : SongMatches();
    if (!self) co_return;
    if (!disposed_ && !restoring() && !matches.isEmpty()) {
      const PlaylistEntries playlists = hooks_.playlistIds();
      LeftBehindList current;
      for (const LeftBehindEntry& entry : leftBehind_)
        if (!standIns_.contains(entry.key()) && playlists.contains(entry.playlist)) current.append(entry);
      const Placed placed = placeLeftBehind(current, matches, playlists);
      QSet<QString> stillMissing;
      for (const LeftBehindEntry& entry : placed.missing) stillMissing.insert(entry.key());
      QHash<QString, TrackPtr> cloudById;
      for (const TrackPtr& track : cloud) cloudById.insert(track->id, track);
      TrackList collected;
      QSet<QString> taken;
      for (const LeftBehindEntry& entry : current) {
        const auto match = matches.constFind(entry.song.id);
        if (match == matches.constEnd() || stillMissing.contains(entry.key())) continue;
        standIns_.insert(entry.key(), *match);
        if (const TrackPtr track = cloudById.value(*match); track && !taken.contains(*match)) {
          taken.insert(*match);
          collected.append(track);
        }
      }
      if (!collected.isEmpty() || !placed.changed.isEmpty()) {
        for (auto it = placed.changed.cbegin(); it != placed.changed.cend(); ++it) hooks_.setTracks(it.key(), it.value());
        if (hooks_.rememberTracks && !collected.isEmpty()) hooks_.rememberTracks(collected);
        save();
      }
    }
  } catch (const std::exception& error) {
    if (!self) co_return;
    logFailure(QStringLiteral("cloud songs for restored playlists failed"), shapeOf(error));
    lastCloud_.reset();
  }
  afterStandIns();
}

void PlaylistRelinker::afterStandIns() {
  running_ = false;
  if (disposed_) return;
  if (libraryPending_) {
    libraryPending_ = false;
    libraryChanged();
  } else if (cloudPending_) {
    cloudPending_ = false;
    cloudChanged();
  }
}

void PlaylistRelinker::playlistsChanged() {
  if (leftBehind_.isEmpty() || restoring()) return;
  const PlaylistEntries playlists = hooks_.playlistIds();
  LeftBehindList kept;
  QSet<QString> keys;
  for (const LeftBehindEntry& entry : leftBehind_) {
    if (!playlists.contains(entry.playlist)) continue;
    kept.append(entry);
    keys.insert(entry.key());
  }
  if (kept.size() == leftBehind_.size()) return;
  leftBehind_ = std::move(kept);
  for (auto it = standIns_.begin(); it != standIns_.end();) it = keys.contains(it.key()) ? std::next(it) : standIns_.erase(it);
  save();
}

void PlaylistRelinker::save() {
  settings_.setPlaylistsLeftBehind(leftBehind_.isEmpty() ? std::nullopt : std::optional(leftBehindJson(leftBehind_)));
  settings_.setPlaylistsStandIns(standIns_.isEmpty() ? std::nullopt : std::optional(standInsJson(standIns_)));
  qint64 held = 0;
  for (const LeftBehindEntry& entry : leftBehind_)
    if (entry.held && !standIns_.contains(entry.key())) ++held;
  if (held < settings_.autoSyncHeld()) settings_.setAutoSyncHeld(held);
  if (!disposed_) emit changed();
}

}  // namespace pylo
