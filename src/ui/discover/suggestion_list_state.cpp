#include "ui/discover/suggestion_list_state.h"

#include "data/catalogue/deezer_preview.h"
#include "data/catalogue/suggestions.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/discover/recommendations_controller.h"
#include "state/library/library_controller.h"
#include "state/playlists/playlists_controller.h"
#include "ui/discover/deezer_previews.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

using namespace Qt::StringLiterals;

SuggestionListState::SuggestionListState(Ports ports, qint64 playlistId, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), playlistId_(playlistId) {
  connect(&ports_.recommendations, &RecommendationsController::changed, this, &SuggestionListState::syncRows);
  connect(&ports_.player, &PlayerController::changed, this, &SuggestionListState::syncRows);
  connect(&ports_.playlists, &PlaylistsController::changed, this, &SuggestionListState::ensure);
  connect(&ports_.library, &LibraryController::changed, this, &SuggestionListState::ensure);
  ensure();
}

QString SuggestionListState::scope() const { return u"playlist:"_s + QString::number(playlistId_); }

void SuggestionListState::ensure() {
  const std::optional<Playlist> playlist = playlistId_ > 0 ? ports_.playlists.byId(playlistId_) : std::nullopt;
  if (playlist) {
    const QHash<QString, TrackPtr> byId = ports_.library.byId();
    TrackList songs;
    for (const QString& id : playlist->ids)
      if (const TrackPtr track = byId.value(id)) songs.append(track);
    LibraryController* library = &ports_.library;
    ports_.recommendations.ensure(
        scope(),
        [library, songs] {
          QSet<QString> owned;
          for (const TrackPtr& track : songs) owned.insert(suggestionKey(track->artist, track->title));
          for (const TrackPtr& track : library->tracks()) owned.insert(suggestionKey(track->artist, track->title));
          return owned;
        },
        songs);
  }
  syncRows();
}

void SuggestionListState::syncRows() {
  const L& l = L::of();
  const TrackPtr current = ports_.player.currentTrack();
  QVariantList rows;
  if (playlistId_ > 0)
    for (const Suggestion& suggestion : ports_.recommendations.forScope(scope())) {
      const DeezerTrack& track = suggestion.track;
      rows.append(QVariantMap{{u"title"_s, track.title},
                              {u"subtitle"_s, track.artist + u" \u00B7 "_s + l.alBecauseYouListenTo(suggestion.seed)},
                              {u"coverUrl"_s, track.art},
                              {u"current"_s, current && current->id == u"deezer|"_s + QString::number(track.id)}});
    }
  if (rows == rows_) return;
  rows_ = rows;
  emit changed();
}

void SuggestionListState::play(int index) {
  QList<DeezerTrack> tracks;
  for (const Suggestion& suggestion : ports_.recommendations.forScope(scope())) tracks.append(suggestion.track);
  if (index >= 0 && index < tracks.size()) playDeezerPreviews(ports_.player, ports_.nav, ports_.toasts, tracks, index);
}

void SuggestionListState::add(int index) {
  const QList<Suggestion> suggestions = ports_.recommendations.forScope(scope());
  if (index < 0 || index >= suggestions.size() || playlistId_ <= 0) return;
  const Suggestion suggestion = suggestions[index];
  const TrackPtr track = std::make_shared<const Track>(deezerPreviewTrack(suggestion.track));
  if (ports_.remember) ports_.remember(track);
  ports_.playlists.addTrack(playlistId_, track->id);
  ports_.recommendations.dismiss(suggestion);
  if (ports_.toasts) ports_.toasts->show(L::of().plAddedTitle(track->title));
}

void SuggestionListState::dismiss(int index) {
  const QList<Suggestion> suggestions = ports_.recommendations.forScope(scope());
  if (index >= 0 && index < suggestions.size()) ports_.recommendations.dismiss(suggestions[index]);
}

}  // namespace pylo
