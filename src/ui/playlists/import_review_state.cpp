#include "ui/playlists/import_review_state.h"

#include <QPointer>

#include "core/text/formatting.h"
#include "domain/playlists/import_review.h"
#include "l10n/messages.h"
#include "ui/playlists/import_words.h"
#include "ui/playlists/placeholder_choice.h"

namespace pylo {

using namespace Qt::StringLiterals;

ImportReviewState::ImportReviewState(ImportReviewInputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {
  if (inputs_.playlists)
    connect(inputs_.playlists, &PlaylistsController::changed, this, &ImportReviewState::rebuild);
}

void ImportReviewState::setPlaylistId(qint64 id) {
  if (id == playlistId_) return;
  playlistId_ = id;
  rebuild();
}

TrackList ImportReviewState::candidatesOf(const MissingSong& record) const {
  return candidateTracks(record, inputs_.trackFor);
}

void ImportReviewState::rebuild() {
  QVariantList cards;
  if (inputs_.playlists) {
    const L& l = L::of();
    const QStringList ids =
        inputs_.playlists->toCheckIn(playlistId_, [this](const QString& id) { return inputs_.trackFor(id) != nullptr; });
    for (const QString& id : ids) {
      const std::optional<MissingSong> record = inputs_.playlists->missingFor(id);
      if (!record) continue;
      const TrackList candidates = candidatesOf(*record);
      if (candidates.isEmpty()) continue;
      const Track& first = *candidates.first();
      const ReviewReason reason = reviewReason(*record, first, int(candidates.size()));
      cards.append(QVariantMap{
          {u"placeholderId"_s, id},
          {u"trackId"_s, first.id},
          {u"leftLabel"_s, l.impInPlaylist()},
          {u"leftTitle"_s, record->title},
          {u"leftSubtitle"_s, joinedParts({record->artist.trimmed(),
                                           record->durationMs > 0 ? fmtMs(record->durationMs) : QString(),
                                           importSourceWords(record->source)})},
          {u"rightLabel"_s, l.impInLibrary()},
          {u"rightTitle"_s, first.title},
          {u"rightSubtitle"_s,
           joinedParts({first.displayArtist(), first.durationMs > 0 ? fmtMs(first.durationMs) : QString()})},
          {u"note"_s, reasonWords(l, reason)},
      });
    }
  }
  if (cards == cards_) return;
  cards_ = std::move(cards);
  emit cardsChanged();
}

void ImportReviewState::useAll() {
  if (!inputs_.playlists || !inputs_.accept) return;
  PlaceholderFills choices;
  for (const QVariant& card : cards_) {
    const QString id = card.toMap().value(u"placeholderId"_s).toString();
    const std::optional<MissingSong> record = inputs_.playlists->missingFor(id);
    if (!record) continue;
    const TrackList candidates = candidatesOf(*record);
    if (!candidates.isEmpty()) choices.append({id, candidates.first()->id});
  }
  if (!choices.isEmpty()) inputs_.accept(choices);
}

void ImportReviewState::useThis(const QString& placeholderId) {
  if (!inputs_.accept) return;
  for (const QVariant& card : cards_) {
    const QVariantMap map = card.toMap();
    if (map.value(u"placeholderId"_s).toString() == placeholderId) {
      inputs_.accept({{placeholderId, map.value(u"trackId"_s).toString()}});
      return;
    }
  }
}

void ImportReviewState::chooseOther(const QString& placeholderId) {
  if (!inputs_.playlists || !inputs_.choose) return;
  const std::optional<MissingSong> record = inputs_.playlists->missingFor(placeholderId);
  if (!record) return;
  QPointer<ImportReviewState> self(this);
  inputs_.choose(*record, candidatesOf(*record)).then([self, placeholderId](TrackPtr track) {
    if (self && track && self->inputs_.accept) self->inputs_.accept({{placeholderId, track->id}});
  });
}

void ImportReviewState::leaveMissing(const QString& placeholderId) {
  if (inputs_.playlists) inputs_.playlists->leaveMissing(placeholderId);
}

}  // namespace pylo
