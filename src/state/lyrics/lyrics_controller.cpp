#include "state/lyrics/lyrics_controller.h"

#include "core/async/completion.h"
#include "core/stores/library_settings.h"
#include "data/lyrics/lyrics_store.h"

namespace pylo {

namespace {

QCoro::Task<std::optional<LyricsHit>> localWith(std::shared_ptr<LyricsFetcher> fetcher, Track track) {
  co_return co_await fetcher->local(std::move(track));
}

QCoro::Task<std::optional<LyricsHit>> onlineWith(std::shared_ptr<LyricsFetcher> fetcher, Track track) {
  co_return co_await fetcher->online(std::move(track));
}

}  // namespace

LyricsSources LyricsSources::of(std::shared_ptr<LyricsFetcher> fetcher) {
  LyricsSources sources;
  sources.local = [fetcher](Track track) { return localWith(fetcher, std::move(track)); };
  sources.online = [fetcher](Track track) { return onlineWith(fetcher, std::move(track)); };
  sources.close = [fetcher] { fetcher->close(); };
  return sources;
}

LyricsController::LyricsController(LyricsSources sources, LibrarySettings& settings, LyricsStore& store,
                                   TimerSource& timers, QObject* parent)
    : QObject(parent), sources_(std::move(sources)), settings_(settings), store_(store), timers_(timers) {}

LyricsController::~LyricsController() {
  *alive_ = false;
  for (void* waiting : std::exchange(pauses_, {})) std::coroutine_handle<>::from_address(waiting).resume();
}

bool LyricsController::autoImportOn() const { return settings_.lyricsAutoImport(); }

bool LyricsController::overwriteManual() const { return settings_.lyricsOverwriteManual(); }

void LyricsController::setAutoImport(bool on) {
  QCoro::Task<> saving = settings_.setLyricsAutoImport(on);
  if (on) tried_.clear();
  emit changed();
}

void LyricsController::setOverwriteManual(bool on) {
  QCoro::Task<> saving = settings_.setLyricsOverwriteManual(on);
  if (on) tried_.clear();
  emit changed();
}

void LyricsController::dispose() {
  if (sources_.close) sources_.close();
  disconnect(this, &LyricsController::changed, nullptr, nullptr);
}

void LyricsController::noteManualEdit(const QString& trackId) {
  noLyrics_.remove(trackId);
  setState(trackId, LyricsSearchState::idle);
}

void LyricsController::setState(const QString& trackId, LyricsSearchState state) {
  if (stateFor(trackId) == state) return;
  if (state == LyricsSearchState::idle) {
    states_.remove(trackId);
  } else {
    states_.insert(trackId, state);
  }
  emit changed();
}

bool LyricsController::keepTyped(const QString& trackId, bool automatic) const {
  return automatic && !overwriteManual() && store_.originFor(trackId) == LyricsOrigin::manual;
}

bool LyricsController::storedTimed(const QString& trackId) const {
  const LyricsList lines = store_.lyricsFor(trackId);
  return lines && anyTimed(*lines);
}

auto LyricsController::pause(std::chrono::milliseconds span) {
  struct Awaiter {
    LyricsController* owner;
    std::chrono::milliseconds span;
    std::unique_ptr<PendingTimer> timer;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
      owner->pauses_.insert(handle.address());
      timer = owner->timers_.start(span, [owner = owner, alive = owner->alive_, handle] {
        detail::runLater([owner, alive, handle] {
          if (*alive && owner->pauses_.remove(handle.address())) handle.resume();
        });
      });
    }
    void await_resume() {}
  };
  return Awaiter{this, span, nullptr};
}

QCoro::Task<LyricsLookup> LyricsController::autoImport(Track track, StillWanted stillWanted) {
  if (!autoImportOn() || !store_.loaded()) co_return LyricsLookup::skipped;
  if (tried_.contains(track.id)) co_return LyricsLookup::skipped;
  tried_.insert(track.id);
  if (noLyrics_.contains(track.id)) co_return LyricsLookup::notFound;
  if (const std::optional<LyricsOrigin> origin = store_.originFor(track.id)) {
    if (*origin != LyricsOrigin::manual || !overwriteManual()) co_return LyricsLookup::skipped;
  }
  RunOptions options;
  options.automatic = true;
  options.wantTimings = storedTimed(track.id);
  options.stillWanted = std::move(stillWanted);
  co_return co_await run(std::move(track), std::move(options));
}

QCoro::Task<LyricsLookup> LyricsController::findNow(Track track, ReplaceTimed replaceTimed) {
  noLyrics_.remove(track.id);
  tried_.insert(track.id);
  RunOptions options;
  options.wantTimings = true;
  options.replaceTimed = std::move(replaceTimed);
  co_return co_await run(std::move(track), std::move(options));
}

QCoro::Task<LyricsLookup> LyricsController::findSynced(Track track) {
  noLyrics_.remove(track.id);
  tried_.insert(track.id);
  RunOptions options;
  options.needTimings = true;
  co_return co_await run(std::move(track), std::move(options));
}

QCoro::Task<LyricsLookup> LyricsController::run(Track track, RunOptions options) {
  if (running_.contains(track.id)) co_return LyricsLookup::skipped;
  running_.insert(track.id);
  const QString id = track.id;
  const std::shared_ptr<bool> alive = alive_;
  try {
    const LyricsLookup answer = co_await runSteps(std::move(track), std::move(options));
    if (*alive) running_.remove(id);
    co_return answer;
  } catch (...) {
    if (*alive) running_.remove(id);
    throw;
  }
}

QCoro::Task<LyricsLookup> LyricsController::runSteps(Track track, RunOptions options) {
  const QString id = track.id;
  const bool timings = options.wantTimings || options.needTimings;
  // Lookups outlive a controller that goes away meanwhile; they then end quietly.
  const std::shared_ptr<bool> alive = alive_;
  setState(id, LyricsSearchState::searching);
  std::optional<LyricsHit> hit = co_await sources_.local(track);
  if (!*alive) co_return LyricsLookup::skipped;
  if (!hit || (timings && !hit->synced())) {
    if (options.stillWanted) {
      co_await pause(onlineWait);
      if (!*alive) co_return LyricsLookup::skipped;
      if (!options.stillWanted()) {
        tried_.remove(id);
        setState(id, LyricsSearchState::idle);
        co_return LyricsLookup::skipped;
      }
    }
    std::optional<LyricsHit> online = co_await sources_.online(track);
    if (!*alive) co_return LyricsLookup::skipped;
    if (!hit || (online && online->synced() && !hit->synced())) {
      if (online) hit = std::move(online);
    }
  }
  if (!hit) {
    noLyrics_.insert(id);
    setState(id, LyricsSearchState::notFound);
    co_return LyricsLookup::notFound;
  }
  if (hit->instrumental) {
    noLyrics_.insert(id);
    setState(id, LyricsSearchState::instrumental);
    co_return LyricsLookup::instrumental;
  }
  if (keepTyped(id, options.automatic)) {
    setState(id, LyricsSearchState::idle);
    co_return LyricsLookup::skipped;
  }
  if (options.needTimings && !hit->synced()) {
    if (!store_.hasLyrics(id)) store_.setLyrics(id, hit->lines, hit->origin);
    setState(id, LyricsSearchState::idle);
    co_return LyricsLookup::unsynced;
  }
  if (!hit->synced() && storedTimed(id)) {
    std::optional<bool> replace;
    if (options.replaceTimed) replace = co_await options.replaceTimed();
    if (!*alive) co_return LyricsLookup::skipped;
      if (replace != true) {
      setState(id, LyricsSearchState::idle);
      co_return LyricsLookup::keptTimed;
    }
    if (keepTyped(id, options.automatic)) {
      setState(id, LyricsSearchState::idle);
      co_return LyricsLookup::skipped;
    }
  }
  store_.setLyrics(id, hit->lines, hit->origin);
  setState(id, LyricsSearchState::idle);
  if (timings && !hit->synced()) co_return LyricsLookup::unsynced;
  co_return LyricsLookup::found;
}

}  // namespace pylo
