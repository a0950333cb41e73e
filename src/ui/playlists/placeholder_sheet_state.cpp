#include "ui/playlists/placeholder_sheet_state.h"

#include "core/text/formatting.h"
#include "domain/playlists/import_review.h"
#include "l10n/messages.h"
#include "ui/playlists/import_words.h"
#include "ui/playlists/placeholder_choice.h"

namespace pylo {

using namespace Qt::StringLiterals;

PlaceholderSheetState::PlaceholderSheetState(PlaceholderSheetInputs inputs, qint64 playlistId, QString placeholderId,
                                             QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)), playlistId_(playlistId), key_(std::move(placeholderId)) {
  if (inputs_.playlists) {
    connect(inputs_.playlists, &PlaylistsController::changed, this, &PlaceholderSheetState::refresh);
    record_ = inputs_.playlists->missingFor(key_);
  }
}

PlaceholderSheetState::~PlaceholderSheetState() { closed(); }

void PlaceholderSheetState::refresh() {
  if (inputs_.playlists) record_ = inputs_.playlists->missingFor(key_);
  emit changed();
}

void PlaceholderSheetState::closed() {
  open_ = false;
  if (!clip_) return;
  std::unique_ptr<PreviewClip> clip = std::move(clip_);
  clip->disconnect(this);
  PreviewClip* leaving = clip.release();
  leaving->dispose().then([leaving] { leaving->deleteLater(); });
}

QString PlaceholderSheetState::title() const { return record_ ? record_->title : QString(); }

QString PlaceholderSheetState::detail() const {
  if (!record_) return {};
  return joinedParts({record_->artist.trimmed(), record_->album.trimmed(),
                      record_->durationMs > 0 ? fmtMs(record_->durationMs) : QString()});
}

QString PlaceholderSheetState::sourceLine() const {
  if (!record_) return {};
  const QString raw = record_->raw.trimmed();
  if (raw.isEmpty() || raw == record_->title.trimmed()) return {};
  return L::of().impOnYoutube(raw);
}

TrackList PlaceholderSheetState::candidates() const {
  if (!record_ || !inputs_.trackFor) return {};
  return candidateTracks(*record_, inputs_.trackFor);
}

QString PlaceholderSheetState::checkLabel() const {
  const TrackList found = candidates();
  return found.isEmpty() ? QString() : L::of().impCheckMatches(found.size());
}

bool PlaceholderSheetState::findPreviewShown() const { return record_ && !record_->deezer && inputs_.findOne; }

bool PlaceholderSheetState::previewShown() const { return record_ && record_->deezer && inputs_.newClip; }

QString PlaceholderSheetState::findAllLabel() const {
  if (!record_ || !inputs_.playlists || !inputs_.fillAll) return {};
  if (inputs_.fillRunning && inputs_.fillRunning()) return {};
  int count = 0;
  for (const QString& id : inputs_.playlists->placeholdersIn(playlistId_)) {
    const std::optional<MissingSong> record = inputs_.playlists->missingFor(id);
    if (record && !record->deezer) ++count;
  }
  return count >= 2 ? L::of().impFindAllPreviews(count) : QString();
}

QVariantList PlaceholderSheetState::listenRows() const {
  return {QVariantMap{{u"label"_s, u"Spotify"_s}, {u"badge"_s, u"spotify"_s}},
          QVariantMap{{u"label"_s, u"YouTube"_s}, {u"badge"_s, u"youtube"_s}},
          QVariantMap{{u"label"_s, u"Apple Music"_s}, {u"badge"_s, u"applemusic"_s}}};
}

QVariantList PlaceholderSheetState::buyRows() const {
  return {QVariantMap{{u"label"_s, u"Bandcamp"_s}}, QVariantMap{{u"label"_s, u"Qobuz"_s}},
          QVariantMap{{u"label"_s, u"iTunes Store"_s}}};
}

void PlaceholderSheetState::checkMatches() {
  if (!record_ || !inputs_.chooseCandidate) return;
  const TrackList found = candidates();
  if (found.isEmpty()) return;
  QPointer<PlaceholderSheetState> self(this);
  const QString key = key_;
  inputs_.chooseCandidate(*record_, found).then([self, key](TrackPtr track) {
    if (self && self->open_ && track && self->inputs_.accept) self->inputs_.accept({{key, track->id}});
  });
}

void PlaceholderSheetState::pickFromLibrary() {
  if (!record_ || !inputs_.pickFromLibrary) return;
  QPointer<PlaceholderSheetState> self(this);
  const QString key = key_;
  inputs_.pickFromLibrary(searchQueryFor(*record_)).then([self, key](TrackPtr track) {
    if (self && self->open_ && track && self->inputs_.accept) self->inputs_.accept({{key, track->id}});
  });
}

void PlaceholderSheetState::findPreview() {
  if (searching_ || !findPreviewShown()) return;
  runLookup();
}

QCoro::Task<> PlaceholderSheetState::runLookup() {
  QPointer<PlaceholderSheetState> self(this);
  searching_ = true;
  emit changed();
  const PreviewLookup outcome = co_await inputs_.findOne(key_);
  if (!self) co_return;
  searching_ = false;
  emit changed();
  if (!open_ || !inputs_.toast) co_return;
  const L& l = L::of();
  if (outcome == PreviewLookup::failed) inputs_.toast(l.impDeezerUnreachable(), {}, {});
  if (outcome == PreviewLookup::none) inputs_.toast(l.toastNoPreview(), {}, {});
}

void PlaceholderSheetState::togglePreview() {
  if (loading_ || !previewShown()) return;
  if (!clip_) {
    clip_ = inputs_.newClip();
    if (!clip_) return;
    connect(clip_.get(), &PreviewClip::playingChanged, this, &PlaceholderSheetState::changed);
  }
  if (clip_->playing()) {
    clip_->stop();
    return;
  }
  startPreview();
}

QCoro::Task<> PlaceholderSheetState::startPreview() {
  QPointer<PlaceholderSheetState> self(this);
  loading_ = true;
  emit changed();
  QString error;
  const CatalogueMatch match = *record_->deezer;
  std::optional<QString> found = match.previewUrl;
  if (inputs_.previewUri) found = co_await inputs_.previewUri(match);
  if (!self) co_return;
  const QUrl address(found.value_or(QString()));
  if (address.isEmpty() || !clip_) {
    error = u"no preview address"_s;
  } else {
    if (inputs_.mainPlaying && inputs_.mainPlaying() && inputs_.pauseMain) inputs_.pauseMain();
    const PlayerResult played = co_await clip_->play(address);
    if (!self) co_return;
    if (!played) error = played.error().message.isEmpty() ? u"preview failed"_s : played.error().message;
  }
  loading_ = false;
  emit changed();
  if (!error.isEmpty() && open_ && inputs_.failure) inputs_.failure(L::of().impPreviewFailed(), error);
}

void PlaceholderSheetState::findAllPreviews() {
  if (findAllLabel().isEmpty()) return;
  if (inputs_.closeSheets) inputs_.closeSheets();
  inputs_.fillAll(playlistId_);
}

void PlaceholderSheetState::openOutside(const QUrl& address) {
  if (inputs_.closeSheets) inputs_.closeSheets();
  if (inputs_.openOutside) inputs_.openOutside(address);
}

void PlaceholderSheetState::openListen(int service) {
  if (!record_ || service < 0 || service > int(ListenService::appleMusic)) return;
  openOutside(listenUrl(ListenService(service), *record_));
}

void PlaceholderSheetState::openBuy(int store) {
  if (!record_ || store < 0 || store > int(BuyStore::iTunes)) return;
  openOutside(buyUrl(BuyStore(store), *record_, inputs_.countryCode, inputs_.languageCode));
}

void PlaceholderSheetState::removeRow() {
  if (!record_ || !inputs_.playlists) return;
  PlaylistsController* playlists = inputs_.playlists;
  const std::optional<Playlist> playlist = playlists->byId(playlistId_);
  if (!playlist) return;
  const int index = int(playlist->ids.indexOf(key_));
  if (index < 0) return;
  const qint64 id = playlistId_;
  const QString key = key_;
  const QString title = record_->title;
  playlists->removeTrackAt(id, index);
  if (inputs_.toast) {
    QPointer<PlaylistsController> guard(playlists);
    inputs_.toast(L::of().toastRemoved(title), [guard, id, index, key] {
      if (guard) guard->insertTrackAt(id, index, key);
    }, L::of().commonUndo());
  }
  if (inputs_.closeSheets) inputs_.closeSheets();
}

}  // namespace pylo
