#include "state/servers/jellyfin_reporter.h"

#include <QDebug>

#include "data/jellyfin/jellyfin_source.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kTimeUpdateMs = 10000;
constexpr qint64 kReplayBelowMs = 5000;

const char* kindName(JellyfinReportKind kind) {
  switch (kind) {
    case JellyfinReportKind::start: return "start";
    case JellyfinReportKind::progress: return "progress";
    case JellyfinReportKind::stopped: return "stopped";
  }
  return "start";
}

}  // namespace

JellyfinPlaybackReporter::JellyfinPlaybackReporter(CurrentClient client, Converts converts, Version version,
                                                   Clock clock)
    : client_(std::move(client)), converts_(std::move(converts)), version_(std::move(version)),
      clock_(std::move(clock)) {}

QDateTime JellyfinPlaybackReporter::now() const { return clock_ ? clock_() : QDateTime::currentDateTimeUtc(); }

std::optional<QString> JellyfinPlaybackReporter::itemIdOf(const TrackPtr& track) const {
  if (!track || track->sourceId != JellyfinSource::sourceId) return std::nullopt;
  const std::shared_ptr<JellyfinClient> client = client_();
  if (!client || !client->account().configured()) return std::nullopt;
  const QString id = JellyfinSource::parseRef(track->ref).id;
  if (id.isEmpty()) return std::nullopt;
  return id;
}

void JellyfinPlaybackReporter::update(TrackPtr track, bool playing, std::chrono::milliseconds position) {
  if (open_ && (!track || open_->trackId != track->id)) {
    stop(*open_, open_->lastPositionMs);
    open_.reset();
  }
  const auto itemId = itemIdOf(track);
  if (!itemId) {
    endedId_.reset();
    return;
  }
  if (endedId_) {
    const bool replay = playing && position.count() < kReplayBelowMs;
    if (*endedId_ == track->id && !replay) return;
    endedId_.reset();
  }
  if (!open_) {
    open_ = Report{track->id, *itemId, track->durationMs, randomHex(16),
                   converts_ && converts_(*track) ? u"Transcode"_s : u"DirectPlay"_s};
  }
  Report& report = *open_;
  report.lastPositionMs = position.count();
  const QDateTime at = now();
  if (report.started) {
    if (playing == report.paused) {
      report.paused = !playing;
      report.lastSent = at;
      send(JellyfinReportKind::progress, report, report.lastPositionMs, playing ? u"Unpause"_s : u"Pause"_s);
    } else if (playing && report.lastSent.msecsTo(at) >= kTimeUpdateMs) {
      report.lastSent = at;
      send(JellyfinReportKind::progress, report, report.lastPositionMs, u"TimeUpdate"_s);
    }
  } else if (playing) {
    report.started = true;
    report.paused = false;
    report.lastSent = at;
    send(JellyfinReportKind::start, report, report.lastPositionMs);
  }
}

void JellyfinPlaybackReporter::ended(const QString& trackId, bool completed) {
  if (!open_ || open_->trackId != trackId) return;
  const Report report = *open_;
  open_.reset();
  endedId_ = trackId;
  stop(report, completed && report.durationMs > 0 ? report.durationMs : report.lastPositionMs);
}

void JellyfinPlaybackReporter::stop(const Report& report, qint64 positionMs) {
  if (report.started) send(JellyfinReportKind::stopped, report, positionMs);
}

void JellyfinPlaybackReporter::send(JellyfinReportKind kind, const Report& report, qint64 positionMs,
                                    std::optional<QString> event) {
  std::shared_ptr<JellyfinClient> client = client_();
  if (!client || !client->account().configured()) return;
  queue_.append({std::move(client), JellyfinReport{kind, std::move(event), report.itemId, report.playMethod,
                                                   report.paused, report.sessionId, positionMs}});
  if (!pumping_) {
    QCoro::Task<> sending = pump();
  }
}

QCoro::Task<> JellyfinPlaybackReporter::pump() {
  pumping_ = true;
  while (!queue_.isEmpty()) {
    const Pending next = queue_.takeFirst();
    const bool taken = co_await next.client->reportPlayback(next.report, version_ ? version_() : QString());
    if (!taken) qDebug().noquote() << u"Pylo: jellyfin %1 report failed (refused)"_s.arg(QLatin1String(kindName(next.report.kind)));
  }
  pumping_ = false;
}

}  // namespace pylo
