#include "ui/home/home_list_state.h"

#include <QColor>

#include "core/text/app_words.h"
#include "core/text/formatting.h"
#include "core/text/word_joiners.h"
#include "domain/home/home_rails.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/listening/stats_controller.h"
#include "state/nav/nav_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int controlRadius = 14;
constexpr int cardRadius = 22;

TrackList resolvedIds(const LibraryController& library, const QStringList& ids, qsizetype limit = -1) {
  TrackList tracks;
  for (const QString& id : ids) {
    if (limit >= 0 && tracks.size() >= limit) break;
    if (TrackPtr track = library.byId().value(id)) tracks.append(std::move(track));
  }
  return tracks;
}

QString artistOf(const Track& track) {
  return track.artist.isEmpty() ? withoutWordJoiners(appWords()->awUnknownArtist) : track.artist;
}

}  // namespace

QString homeListTitleKey(HomeListKind kind) {
  switch (kind) {
    case HomeListKind::recent: return u"hlRecentlyListened"_s;
    case HomeListKind::rotation: return u"hlBackInRotation"_s;
    case HomeListKind::most: return u"smMostPlayed"_s;
    case HomeListKind::added: return u"smRecentlyAdded"_s;
    case HomeListKind::morning: return u"hlMorningMix"_s;
    case HomeListKind::afternoon: return u"hlAfternoonRotation"_s;
    case HomeListKind::evening: return u"hlEveningWindDown"_s;
    case HomeListKind::night: break;
  }
  return u"hlLateNight"_s;
}

QString homeListTitle(const L& l, HomeListKind kind) { return l.textOf(homeListTitleKey(kind)); }

void HomeListModel::setRows(QList<HomeListRow> rows) {
  const bool counted = rows.size() != rows_.size();
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
  if (counted) emit countChanged();
}

int HomeListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant HomeListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const HomeListRow& row = rows_.at(index.row());
  const Track* track = row.track.get();
  switch (role) {
    case TitleRole: return row.title;
    case SubtitleRole: return row.subtitle;
    case TrailingRole: return row.trailing;
    case RadiusRole: return row.radius;
    case SongRole: return row.song;
    case HasTrackRole: return track != nullptr;
    case CoverPathRole: return track ? track->artPath.value_or(QString()) : QString();
    case CoverUrlRole: return track ? track->artUrl.value_or(QString()) : QString();
    case GradientStartRole: return QColor::fromRgba(track ? track->gradient().first : 0);
    case GradientEndRole: return QColor::fromRgba(track ? track->gradient().second : 0);
    case TrackIdRole: return track ? track->id : QString();
    case MenuLabelRole: return L::of().a11yMoreOptionsFor(row.title);
    default: return {};
  }
}

QHash<int, QByteArray> HomeListModel::roleNames() const {
  return {{TitleRole, "title"},         {SubtitleRole, "subtitle"},          {TrailingRole, "trailing"},
          {RadiusRole, "radius"},       {SongRole, "song"},                  {HasTrackRole, "hasTrack"},
          {CoverPathRole, "coverPath"}, {CoverUrlRole, "coverUrl"},          {GradientStartRole, "gradientStart"},
          {GradientEndRole, "gradientEnd"}, {TrackIdRole, "trackId"}, {MenuLabelRole, "menuLabel"}};
}

HomeListState::HomeListState(Ports ports, HomeListKind kind, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), kind_(kind), model_(std::make_unique<HomeListModel>()) {
  connect(&ports_.library, &LibraryController::changed, this, &HomeListState::rebuild);
  connect(&ports_.stats, &StatsController::changed, this, &HomeListState::rebuild);
  rebuild();
}

QString HomeListState::title() const { return homeListTitle(L::of(), kind_); }

QString HomeListState::shuffleLabel() const { return L::of().a11yShuffleWhat(title()); }

QString HomeListState::body() const {
  if (model_->count() > 0) return u"rows"_s;
  return loadingOrScanning(ports_.library.status()) ? u"busy"_s : u"empty"_s;
}

QString HomeListState::emptyTitle() const {
  return kind_ == HomeListKind::added ? L::of().hlNoSongsYet() : L::of().hlNothingPlayed();
}

QString HomeListState::emptyActionLabel() const {
  if (kind_ == HomeListKind::added) return L::of().libChooseFolders();
  return playSomethingAction(ports_.library, ports_.player, ports_.nav).label;
}

TrackList HomeListState::songs() const {
  if (const std::optional<DayPart> part = dayPartOf(kind_))
    return resolvedIds(ports_.library, ports_.stats.idsForDayPart(*part));
  switch (kind_) {
    case HomeListKind::recent: return resolvedIds(ports_.library, ports_.stats.recents(), homeRecentLimit);
    case HomeListKind::most: return resolvedIds(ports_.library, ports_.stats.mostPlayedIds());
    case HomeListKind::added: return ports_.library.recentlyAdded();
    default: return {};
  }
}

TrackList HomeListState::queue() const { return songs(); }

QList<HomeListRow> HomeListState::rotationRows() const {
  const L& l = L::of();
  const TrackList recent = resolvedIds(ports_.library, ports_.stats.recents(), homeRecentLimit);
  QStringList albums, artists;
  for (const TrackPtr& track : recent) {
    if (!track->album.isEmpty() && !albums.contains(track->album)) albums.append(track->album);
    if (!track->artist.isEmpty() && !artists.contains(track->artist)) artists.append(track->artist);
  }
  QList<HomeListRow> rows;
  const QList<AlbumGroup> groups = ports_.library.albums();
  for (const QString& name : albums) {
    const auto group = std::find_if(groups.begin(), groups.end(), [&name](const AlbumGroup& g) { return g.name == name; });
    if (group == groups.end() || group->tracks.isEmpty()) continue;
    HomeListRow row{group->tracks.first(), name, l.hlAlbumBy(group->artist), l.countTracks(group->tracks.size()),
                    controlRadius, false};
    row.album = name;
    row.albumArtist = group->keyArtist();
    rows.append(row);
  }
  const QList<ArtistGroup> singers = ports_.library.artists();
  for (const QString& name : artists) {
    const auto group = std::find_if(singers.begin(), singers.end(), [&name](const ArtistGroup& g) { return g.name == name; });
    if (group == singers.end() || group->tracks.isEmpty()) continue;
    HomeListRow row{group->tracks.first(), name, l.searchArtist(), l.countSongs(group->tracks.size()), cardRadius, false};
    row.artist = name;
    rows.append(row);
  }
  return rows;
}

void HomeListState::rebuild() {
  QList<HomeListRow> rows;
  if (kind_ == HomeListKind::rotation) {
    rows = rotationRows();
  } else {
    const L& l = L::of();
    const std::optional<DayPart> part = dayPartOf(kind_);
    const QDateTime now = ports_.now ? ports_.now() : QDateTime::currentDateTime();
    const TrackList tracks = songs();
    rows.reserve(tracks.size());
    for (const TrackPtr& track : tracks) {
      QString trailing;
      if (part) trailing = l.countPlays(ports_.stats.dayPartPlays(track->id, *part));
      else if (kind_ == HomeListKind::most) trailing = l.countPlays(ports_.stats.playCounts().contains(track->id) ? ports_.stats.playCounts().at(track->id) : 0);
      else if (kind_ == HomeListKind::added) trailing = addedAgoLabel(track->addedAt(), now);
      else trailing = fmtMs(track->durationMs);
      rows.append({track, track->title, artistOf(*track), trailing, controlRadius, true});
    }
  }
  model_->setRows(std::move(rows));
  emit rowsChanged();
}

void HomeListState::tap(int index) {
  const QList<HomeListRow>& rows = model_->rows();
  if (index < 0 || index >= rows.size()) return;
  const HomeListRow& row = rows.at(index);
  if (!row.song) {
    if (!row.album.isEmpty()) ports_.nav.openAlbum(row.album, row.albumArtist);
    else ports_.nav.openArtist(row.artist);
    return;
  }
  TrackList tracks;
  tracks.reserve(rows.size());
  for (const HomeListRow& each : rows) tracks.append(each.track);
  QCoro::Task<> playing = ports_.player.playFromTracks(std::move(tracks), index);
}

void HomeListState::shuffle() {
  TrackList tracks = queue();
  if (!tracks.isEmpty()) QCoro::Task<> playing = ports_.player.shuffleTracks(std::move(tracks));
}

void HomeListState::runEmptyAction() {
  if (kind_ == HomeListKind::added) {
    ports_.nav.openUtil(AppScreen::folders);
    return;
  }
  if (const EmptyStateAction action = playSomethingAction(ports_.library, ports_.player, ports_.nav); action.run)
    action.run();
}

QString HomeListState::trackIdAt(int index) const {
  const QList<HomeListRow>& rows = model_->rows();
  return index >= 0 && index < rows.size() && rows.at(index).track ? rows.at(index).track->id : QString();
}

void HomeListState::catalogueReplaced() {
  emit textsChanged();
  rebuild();
}

}  // namespace pylo
