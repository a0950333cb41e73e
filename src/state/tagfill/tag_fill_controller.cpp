#include "state/tagfill/tag_fill_controller.h"

#include <QDebug>
#include <QElapsedTimer>
#include <cmath>

#include "core/async/completion.h"
#include "core/async/timer_wait.h"
#include "core/stores/settings_store.h"
#include "core/text/app_words.h"
#include "core/util/timer_source.h"
#include "data/chromaprint/acoustid_client.h"
#include "data/media/media_ops.h"
#include "data/musicbrainz/musicbrainz_client.h"
#include "playback/track_fingerprinter.h"
#include "state/tools/tools_history.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto applyLimit = 90s;
constexpr auto refreshLimit = 120s;
constexpr auto autoWait = 5s;
constexpr double soundFloor = 0.5;

void log(const QString& line) { qDebug().noquote() << u"Pylo: "_s + line; }

int percentOf(double score) { return int(std::lround(score * 100)); }

template <typename T>
QCoro::Task<> forwardInto(QCoro::Task<T> operation, Completion<T> done) {
  done.complete(co_await std::move(operation));
}

// Waits for `operation` at most `limit`; the operation itself runs on either way.
template <typename T>
QCoro::Task<std::optional<T>> orGiveUp(QCoro::Task<T> operation, std::chrono::milliseconds limit, TimerSource& timers) {
  Completion<std::optional<T>> done;
  const std::unique_ptr<PendingTimer> timer = timers.start(limit, [done]() mutable { done.complete(std::nullopt); });
  auto wrap = [](QCoro::Task<T> op, Completion<std::optional<T>> into) -> QCoro::Task<> {
    into.complete(std::optional<T>(co_await std::move(op)));
  };
  wrap(std::move(operation), done);
  co_return co_await done;
}

QCoro::Task<bool> finished(QCoro::Task<> operation) {
  co_await std::move(operation);
  co_return true;
}

std::optional<int> numberIn(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  bool ok = false;
  const int n = text->toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

TagFillController::TagFillController(TagFillParts parts, QObject* parent) : QObject(parent), parts_(parts) {}

TimerSource& TagFillController::timers() const { return parts_.timers ? *parts_.timers : TimerSource::system(); }

bool TagFillController::canIdentifyBySound() const {
  return parts_.fingerprinter && parts_.acoustId && parts_.acoustId->keyed();
}

bool TagFillController::soundNeedsKey() const {
  return parts_.fingerprinter && parts_.acoustId && !parts_.acoustId->keyed();
}

bool TagFillController::autoFillOn() const { return parts_.settings && parts_.settings->tagAutoFill(); }

bool TagFillController::composerOn() const { return !parts_.settings || parts_.settings->tagAutoFillComposer(); }

QCoro::Task<> TagFillController::setAutoFill(bool on) {
  if (parts_.settings) co_await parts_.settings->setTagAutoFill(on);
  if (on) tried_.clear();
  emit changed();
}

QCoro::Task<> TagFillController::setComposer(bool on) {
  if (parts_.settings) co_await parts_.settings->setTagAutoFillComposer(on);
  if (on) tried_.clear();
  emit changed();
}

void TagFillController::publish(TagFillProgress progress) {
  progress_ = std::move(progress);
  emit changed();
}

void TagFillController::cancel() {
  cancelled_ = true;
  emit changed();
}

void TagFillController::clearProgress() {
  if (!progress_.running) publish(TagFillProgress{});
}

void TagFillController::dispose() {
  cancelled_ = true;
  if (parts_.musicBrainz) parts_.musicBrainz->close();
  if (parts_.acoustId) parts_.acoustId->close();
}

std::chrono::milliseconds TagFillController::estimate(const TrackList& tracks, bool includeComposer) const {
  QSet<QString> albums;
  for (const TrackPtr& track : tracks) {
    albums.insert(track->album.isEmpty() ? track->id : track->album + QChar(0) + track->artist);
  }
  return MusicBrainzClient::estimateFor(int(tracks.size()), int(albums.size()), includeComposer);
}

QCoro::Task<TagFillController::Stored> TagFillController::asStored(TrackPtr track) const {
  const std::optional<StoredTags> stored = parts_.media ? co_await parts_.media->readStoredTags(track) : std::nullopt;
  if (!stored) co_return Stored{false, track, {}};
  Track completed = *track;
  if (completed.albumArtist.trimmed().isEmpty()) completed.albumArtist = stored->albumArtist;
  if (completed.genre.trimmed().isEmpty()) completed.genre = stored->genre;
  if (completed.language.trimmed().isEmpty()) completed.language = stored->language;
  QMap<TagField, QString> unread;
  if (!track->trackNumber && !stored->trackText.isEmpty()) unread.insert(TagField::trackNumber, stored->trackText);
  if ((!track->year || *track->year < 1) && !stored->yearText.isEmpty()) unread.insert(TagField::year, stored->yearText);
  co_return Stored{true, makeTrack(std::move(completed)), unread};
}

QCoro::Task<std::optional<TagSuggestion>> TagFillController::lookUp(TrackPtr track, bool withComposer,
                                                                   bool withDetails) const {
  if (!parts_.musicBrainz) co_return std::nullopt;
  co_return co_await parts_.musicBrainz->lookup(track, withComposer, withDetails);
}

QCoro::Task<std::optional<TagSuggestion>> TagFillController::bySound(TrackPtr track, bool withComposer,
                                                                    bool withDetails) {
  if (!canIdentifyBySound()) co_return std::nullopt;
  const auto print = co_await parts_.fingerprinter->fingerprint(track);
  if (!print) {
    log(u"could not fingerprint "_s + track->title + u" ("_s + print.error() + u')');
    co_return std::nullopt;
  }
  if (!*print || (*print)->durationSeconds <= 0) co_return std::nullopt;
  const QList<AcoustIdMatch> results = co_await parts_.acoustId->lookup((*print)->durationSeconds, (*print)->fingerprint);
  if (results.isEmpty() || results.front().score < soundFloor) co_return std::nullopt;
  const AcoustIdMatch& best = results.front();
  if (parts_.musicBrainz) {
    if (auto found = co_await parts_.musicBrainz->recording(best.recordingId, percentOf(best.score), withComposer, withDetails)) {
      co_return found;
    }
  }
  for (const AcoustIdMatch& match : results) {
    if (match.score < soundFloor || match.title.isEmpty()) continue;
    TagSuggestion s;
    s.title = match.title;
    if (!match.artist.isEmpty()) s.artist = match.artist;
    s.album = match.releaseTitle;
    s.year = match.year;
    s.score = percentOf(match.score);
    s.bySound = true;
    co_return s;
  }
  co_return std::nullopt;
}

QCoro::Task<TagFillReview> TagFillController::review(TrackPtr track, std::function<void()> onListening) {
  if (!MediaOps::canEditTags(*track)) co_return TagFillReview{};
  const bool withComposer = composerOn();
  const Stored stored = co_await asStored(track);
  std::optional<TagSuggestion> suggestion = co_await lookUp(stored.track, withComposer, stored.read);
  if (!suggestion && canIdentifyBySound()) {
    if (onListening) onListening();
    suggestion = co_await bySound(track, withComposer, stored.read);
  }
  if (!suggestion) co_return TagFillReview{};
  co_return TagFillReview{true, TagFillPlan::from(stored.track, *suggestion, false, stored.unread)};
}

QCoro::Task<Expected<bool, QString>> TagFillController::apply(TagFillPlan plan) {
  const QList<TagChange> accepted = plan.accepted();
  if (accepted.isEmpty() || !parts_.media) co_return false;
  TagEdit edit;
  edit.blanksClear = true;
  for (const TagChange& change : accepted) {
    const QString& text = change.suggested;
    switch (change.field) {
      case TagField::title: edit.title = text; break;
      case TagField::artist: edit.artist = text; break;
      case TagField::albumArtist: edit.albumArtist = text; break;
      case TagField::album: edit.album = text; break;
      case TagField::composer: edit.composer = text; break;
      case TagField::year: edit.year = numberIn(text); break;
      case TagField::trackNumber: edit.trackNumber = numberIn(text); break;
      case TagField::genre: edit.genre = text; break;
      case TagField::language: edit.language = text; break;
    }
    if (change.current.trimmed().isEmpty()) edit.keepExisting.insert(change.field);
  }
  const auto written = co_await orGiveUp(parts_.media->writeTags(plan.track, std::move(edit)), applyLimit, timers());
  if (!written) co_return Unexpected{appWords()->awTagWriteTimedOut};
  if (!*written) co_return Unexpected{(*written).error().message};
  co_return !(*written)->isEmpty();
}

bool TagFillController::hasBlanks(const Track& track, bool fileRead, const QMap<TagField, QString>& unread) const {
  for (TagField field : allTagFields) {
    if (field == TagField::composer && !composerOn()) continue;
    if ((field == TagField::genre || field == TagField::language) && !fileRead) continue;
    if (MediaOps::fieldSupported(track, field) && TagFillPlan::current(track, field, unread).isEmpty()) return true;
  }
  return false;
}

bool TagFillController::wantsDetails(const Stored& stored, bool onlyEmpty) {
  if (!stored.read) return false;
  if (!onlyEmpty) return true;
  return stored.track->genre.trimmed().isEmpty() || stored.track->language.trimmed().isEmpty();
}

QCoro::Task<> TagFillController::fillAll(TrackList tracks, bool onlyEmpty, bool includeComposer) {
  if (progress_.running) co_return;
  TrackList songs;
  for (const TrackPtr& track : tracks) {
    if (MediaOps::canEditTags(*track)) songs << track;
  }
  if (songs.isEmpty()) co_return;
  const int n = int(songs.size());
  cancelled_ = false;
  TagFillProgress counts;
  counts.running = true;
  counts.total = n;
  counts.remaining = estimate(songs, includeComposer);
  publish(counts);

  if (!parts_.media || !co_await parts_.media->ensureWriteAccess(songs)) {
    publish(TagFillProgress{});
    co_return;
  }
  QElapsedTimer clock;
  clock.start();
  QSet<QString> written;
  int handled = 0;
  const std::shared_ptr<HistoryRun> run = startHistory ? startHistory() : nullptr;
  for (int j = 0; j < n && !cancelled_; ++j) {
    const TrackPtr song = songs[j];
    counts.done = j;
    counts.current = song->title;
    counts.remaining = j == 0 ? estimate(songs, includeComposer)
                              : std::chrono::milliseconds(clock.elapsed() / j * (n - j));
    publish(counts);

    const Stored stored = co_await asStored(song);
    const bool details = wantsDetails(stored, onlyEmpty);
    std::optional<TagSuggestion> suggestion = co_await lookUp(stored.track, includeComposer, details);
    if (!suggestion && canIdentifyBySound() && !cancelled_) suggestion = co_await bySound(song, includeComposer, details);
    handled = j + 1;
    if (!suggestion) {
      ++counts.notFound;
      continue;
    }
    const std::optional<TagFillPlan> plan = TagFillPlan::from(stored.track, *suggestion, onlyEmpty, stored.unread);
    if (!plan) {
      ++counts.unchanged;
      continue;
    }
    if (plan->accepted().isEmpty()) {
      ++counts.skipped;
      continue;
    }
    const Expected<bool, QString> applied = co_await apply(*plan);
    if (!applied) {
      log(u"tag fill failed for "_s + song->title + u" ("_s + applied.error() + u')');
      ++counts.failed;
      if (run) run->add(*song, {HistoryChange::failed, false, HistoryCloud::none, applied.error()});
    } else if (*applied) {
      ++counts.written;
      written.insert(song->ref);
      if (plan->bySound) ++counts.bySound;
      if (run) {
        QMap<QString, QString> fields;
        for (const TagChange& change : plan->accepted()) fields.insert(tagFieldName(change.field), change.suggested);
        run->add(*song, {HistoryChange::tagsFilled, plan->bySound, HistoryCloud::none, std::nullopt, std::nullopt, fields});
      }
    } else {
      ++counts.failed;
      if (run) run->add(*song, {HistoryChange::failed, false, HistoryCloud::none, std::nullopt, u"notWritten"_s});
    }
  }
  if (run) co_await run->save();
  if (!written.isEmpty() && onWritten) {
    const auto refreshed = co_await orGiveUp(finished(onWritten(written)), refreshLimit, timers());
    if (!refreshed) log(u"library refresh after the tag fill still running (gave up waiting)"_s);
  }
  counts.running = false;
  counts.done = cancelled_ ? handled : n;
  counts.current.reset();
  counts.remaining = 0ms;
  publish(counts);
}

QCoro::Task<> TagFillController::autoFill(TrackPtr track, std::function<bool()> stillCurrent) {
  if (!autoFillOn() || progress_.running || !MediaOps::canEditTags(*track)) co_return;
  if (tried_.contains(track->id)) co_return;
  tried_.insert(track->id);
  if (!hasBlanks(*track, true, {})) co_return;
  co_await restFor(timers(), autoWait);
  if (stillCurrent && !stillCurrent()) {
    tried_.remove(track->id);
    co_return;
  }
  const Stored stored = co_await asStored(track);
  if (!hasBlanks(*stored.track, stored.read, stored.unread)) co_return;
  const std::optional<TagSuggestion> suggestion = co_await lookUp(stored.track, composerOn(), wantsDetails(stored, true));
  if (!suggestion) co_return;
  const std::optional<TagFillPlan> plan = TagFillPlan::from(stored.track, *suggestion, true, stored.unread);
  if (!plan || plan->accepted().isEmpty()) co_return;
  pending_ << *plan;
}

QCoro::Task<> TagFillController::applyPendingAuto(std::optional<QString> fadingId, std::optional<QString> currentId) {
  if (progress_.running) co_return;
  QList<TagFillPlan> ready;
  QList<TagFillPlan> busy;
  for (const TagFillPlan& plan : pending_) {
    const QString& id = plan.track->id;
    (id == currentId || id == fadingId ? busy : ready) << plan;
  }
  if (ready.isEmpty()) co_return;
  pending_ = busy;
  TrackList songs;
  for (const TagFillPlan& plan : ready) songs << plan.track;
  if (!parts_.media || !co_await parts_.media->ensureWriteAccess(songs)) co_return;
  QSet<QString> written;
  for (TagFillPlan plan : ready) {
    if (const TrackPtr now = trackById ? trackById(plan.track->id) : nullptr) {
      for (TagChange& change : plan.changes) {
        if (change.accepted && !currentValue(*now, change.field).trimmed().isEmpty()) change.accepted = false;
      }
    }
    const Expected<bool, QString> applied = co_await apply(plan);
    if (!applied) {
      log(u"auto tag fill failed ("_s + plan.track->title + u": "_s + applied.error() + u')');
    } else if (*applied) {
      written.insert(plan.track->ref);
    }
  }
  if (!written.isEmpty() && onWritten) co_await onWritten(written);
}

}  // namespace pylo
