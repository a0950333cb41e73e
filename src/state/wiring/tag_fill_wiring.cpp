#include "state/wiring/tag_fill_wiring.h"

#include <QCoreApplication>

#include "core/config/services_file.h"
#include "core/startup/host.h"
#include "core/util/timer_source.h"
#include "data/chromaprint/acoustid_client.h"
#include "data/musicbrainz/musicbrainz_client.h"
#include "playback/audio_decoder.h"
#include "playback/player_controller.h"
#include "playback/track_fingerprinter.h"
#include "state/library/library_controller.h"
#include "state/tagfill/tag_fill_controller.h"
#include "state/wiring/app_services.h"

namespace pylo {

namespace {

QCoro::Task<> rescanWritten(const TagFillWiring& wiring, QSet<QString> refs) {
  co_await wiring.library->rescan(refs);
  TrackList fresh;
  for (const TrackPtr& track : wiring.library->tracks()) {
    if (refs.contains(track->ref)) fresh << track;
  }
  if (!fresh.isEmpty() && wiring.player) wiring.player->refreshTracks(fresh);
}

void offerCurrentSong(TagFillWiring& wiring, PlayerController& player) {
  const TrackPtr current = player.currentTrack();
  const QString id = current ? current->id : QString();
  if (id == wiring.lastCurrent) return;
  const QString previous = std::exchange(wiring.lastCurrent, id);
  TagFillController& fill = *wiring.controller;
  // The song before may still be fading out in the crossfade tail.
  fill.applyPendingAuto(previous.isEmpty() ? std::nullopt : std::optional<QString>(previous),
                        id.isEmpty() ? std::nullopt : std::optional<QString>(id));
  if (current) fill.autoFill(current, [&player, id] { return player.currentTrack() && player.currentTrack()->id == id; });
}

}  // namespace

TagFillWiring::~TagFillWiring() { QObject::disconnect(playing); }

std::unique_ptr<TagFillWiring> TagFillWiring::wire(const Host& host, ChannelEnd* channels, MediaOps& media,
                                                   SettingsStore& settings, LibraryController& library,
                                                   const ServicesFile& services) {
  auto wiring = std::make_unique<TagFillWiring>();
  wiring->library = &library;
  MusicBrainzOptions brainz;
  brainz.version = QCoreApplication::applicationVersion();
  if (const QUrl base = services.entry(service::musicBrainz).base; !base.isEmpty()) brainz.base = base;
  wiring->musicBrainz = std::make_unique<MusicBrainzClient>(brainz);
  // The key may come later, from the user: the service keys give it.
  AcoustIdOptions acoustId;
  const ServiceEntry fingerprint = services.entry(service::acoustId);
  if (!fingerprint.base.isEmpty()) acoustId.base = fingerprint.base;
  acoustId.clientKey = fingerprint.key;
  wiring->acoustId = std::make_unique<AcoustIdClient>(acoustId);
  TagFillParts parts{wiring->musicBrainz.get(), nullptr, nullptr, &media, &settings, nullptr};
  if (channels && host.nativeDecoder) {
    wiring->decoder = std::make_unique<AudioDecoder>(host, *channels, TimerSource::system());
    wiring->fingerprinter = std::make_unique<TrackFingerprinter>(media, *wiring->decoder);
    parts.acoustId = wiring->acoustId.get();
    parts.fingerprinter = wiring->fingerprinter.get();
  }
  wiring->controller = std::make_unique<TagFillController>(parts);
  TagFillWiring* held = wiring.get();
  wiring->controller->onWritten = [held](QSet<QString> refs) { return rescanWritten(*held, std::move(refs)); };
  // The whole library: a song hidden by the songs tab's filter is still the user's.
  wiring->controller->trackById = [&library](const QString& id) { return library.byId().value(id); };
  return wiring;
}

void TagFillWiring::followPlayer(PlayerController& playing_) {
  player = &playing_;
  playing = QObject::connect(&playing_, &PlayerController::changed, [this] { offerCurrentSong(*this, *player); });
}

TagFillController& AppServices::tagFill() const { return *tagFill_->controller; }

}  // namespace pylo
