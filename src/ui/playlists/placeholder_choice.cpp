#include "ui/playlists/placeholder_choice.h"

#include <QPointer>
#include <QRegularExpression>

#include "core/text/formatting.h"
#include "core/text/word_joiners.h"
#include "domain/playlists/import_review.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/sheet_stack.h"
#include "ui/playlists/import_words.h"
#include "ui/playlists/playlist_sheet_kit.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QVariantMap rowOf(const Track& track, const QString& label, const QString& detail) {
  QVariantMap row = trackArt(track);
  row.insert(u"trackId"_s, track.id);
  row.insert(u"label"_s, label);
  row.insert(u"detail"_s, detail);
  return row;
}

TrackPtr trackIn(const TrackList& tracks, const QString& id) {
  for (const TrackPtr& track : tracks)
    if (track && track->id == id) return track;
  return nullptr;
}

}  // namespace

QVariantList candidateRows(const L& l, const MissingSong& placeholder, const TrackList& candidates) {
  QVariantList rows;
  const QString unknown = withoutWordJoiners(l.awUnknownArtist());
  for (const TrackPtr& track : candidates) {
    const QString artist = track->artist.trimmed().isEmpty() ? unknown : track->artist;
    const ReviewReason reason = reviewReason(placeholder, *track, int(candidates.size()));
    const QString length =
        track->durationMs > 0 ? fmtSeconds(std::llround(double(track->durationMs) / 1000.0)) : QString();
    rows.append(rowOf(*track, track->title + u" \u00B7 "_s + artist, joinedParts({length, reasonWords(l, reason)})));
  }
  return rows;
}

TrackList libraryMatches(const TrackList& library, const QString& search, int cap) {
  static const QRegularExpression spaces(u"\\s+"_s);
  const QStringList words = search.toLower().split(spaces, Qt::SkipEmptyParts);
  TrackList found;
  for (const TrackPtr& track : library) {
    if (found.size() >= cap) break;
    const QString text = (track->title + u' ' + track->artist).toLower();
    bool all = true;
    for (const QString& word : words)
      if (!text.contains(word)) {
        all = false;
        break;
      }
    if (all) found.append(track);
  }
  return found;
}

QVariantList pickerRows(const TrackList& tracks) {
  QVariantList rows;
  for (const TrackPtr& track : tracks) {
    const QString length = track->durationMs > 0 ? fmtMs(track->durationMs) : QString();
    rows.append(rowOf(*track, track->title, joinedParts({track->displayArtist(), length})));
  }
  return rows;
}

CandidateSheetState::CandidateSheetState(QVariantList rows, QObject* parent) : QObject(parent), rows_(std::move(rows)) {}

QString CandidateSheetState::title() const { return L::of().impWhichSong(); }
QString CandidateSheetState::pickLabel() const { return L::of().impPickFromLibrary(); }

void CandidateSheetState::choose(const QString& trackId) {
  if (finished) finished(trackId);
}

void CandidateSheetState::pickFromLibrary() {
  if (!pick) return;
  QPointer<CandidateSheetState> self(this);
  pick().then([self](TrackPtr track) {
    if (self && track && self->finished) self->finished(track->id);
  });
}

LibraryPickerState::LibraryPickerState(std::function<TrackList()> library, QString query, QObject* parent)
    : QObject(parent), library_(std::move(library)), query_(std::move(query)) {
  rows_ = pickerRows(libraryMatches(library_(), query_));
}

void LibraryPickerState::setQuery(const QString& query) {
  if (query == query_) return;
  query_ = query;
  rows_ = pickerRows(libraryMatches(library_(), query_));
  emit queryChanged();
}

void LibraryPickerState::choose(const QString& trackId) {
  if (finished) finished(trackId);
}

TrackList candidateTracks(const MissingSong& record, const std::function<TrackPtr(const QString&)>& trackFor) {
  TrackList tracks;
  for (const QString& id : record.candidates)
    if (TrackPtr track = trackFor(id)) tracks.append(std::move(track));
  return tracks;
}

QCoro::Task<TrackPtr> chooseCandidate(ActionScope scope, MissingSong placeholder, TrackList candidates) {
  if (!scope.shown()) co_return TrackPtr();
  auto* state = new CandidateSheetState(candidateRows(L::of(), placeholder, candidates));
  QPointer<SheetStack> sheets = EngineObjects::find<SheetStack>(scope.engine.data());
  auto id = std::make_shared<int>(0);
  state->finished = [sheets, id](const QString& trackId) {
    if (sheets && sheets->isActive(*id)) sheets->close(*id, trackId);
  };
  const QString search = searchQueryFor(placeholder);
  state->pick = [scope, search]() { return pickFromLibrary(scope, search); };
  const std::optional<QVariant> chosen =
      co_await showStateSheet(scope.engine, u"playlists/CandidateSheet.qml"_s, state, u"choice"_s, true, 0.9, id.get());
  if (!chosen) co_return TrackPtr();
  const QString trackId = chosen->toString();
  if (TrackPtr track = trackIn(candidates, trackId)) co_return track;
  co_return scope.services ? scope.services->trackFor(trackId) : nullptr;
}

QCoro::Task<TrackPtr> pickFromLibrary(ActionScope scope, QString search) {
  if (!scope.shown()) co_return TrackPtr();
  AppServices* services = scope.services;
  auto* state = new LibraryPickerState([services] { return services->library().tracks(); }, search);
  QPointer<SheetStack> sheets = EngineObjects::find<SheetStack>(scope.engine.data());
  auto id = std::make_shared<int>(0);
  state->finished = [sheets, id](const QString& trackId) {
    if (sheets && sheets->isActive(*id)) sheets->close(*id, trackId);
  };
  const std::optional<QVariant> picked = co_await showStateSheet(scope.engine, u"playlists/LibraryPickerSheet.qml"_s,
                                                                 state, u"picker"_s, true, 0.9, id.get());
  if (!picked || !scope.services) co_return TrackPtr();
  co_return scope.services->trackFor(picked->toString());
}

int acceptChosen(const ActionScope& scope, const PlaceholderFills& choices, bool closeSheets) {
  if (!scope.services) return 0;
  const ChosenFills fills = scope.services->playlists().fillChosen(choices);
  if (closeSheets && fills.filled > 0)
    if (SheetStack* sheets = EngineObjects::find<SheetStack>(scope.engine.data())) closeAllSheets(*sheets);
  toastIn(scope, acceptedToastText(L::of(), fills));
  return fills.filled;
}

}  // namespace pylo
