#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/jellyfin/jellyfin_client.h"
#include "domain/library/track.h"

namespace pylo {

// Tells a Jellyfin server what plays from it: a start when a track first plays, a progress
// report on pause, resume and at most every 10 s while playing, a stop when it ends or playback
// moves on. One report is open at a time; the sends go out strictly one after another.
class JellyfinPlaybackReporter {
 public:
  using CurrentClient = std::function<std::shared_ptr<JellyfinClient>()>;
  using Converts = std::function<bool(const Track&)>;
  using Version = std::function<QString()>;
  using Clock = std::function<QDateTime()>;

  JellyfinPlaybackReporter(CurrentClient client, Converts converts, Version version, Clock clock = {});

  // Every player change and position tick: the current track (none during private listening).
  void update(TrackPtr track, bool playing, std::chrono::milliseconds position);
  // The track ended; `completed` when it played to its end.
  void ended(const QString& trackId, bool completed);

  // No report waits to be sent.
  bool idle() const { return !pumping_; }

 private:
  struct Report {
    QString trackId;
    QString itemId;
    qint64 durationMs = 0;
    QString sessionId;
    QString playMethod;
    bool started = false;
    bool paused = false;
    qint64 lastPositionMs = 0;
    QDateTime lastSent;
  };

  void send(JellyfinReportKind kind, const Report& report, qint64 positionMs, std::optional<QString> event = {});
  void stop(const Report& report, qint64 positionMs);
  std::optional<QString> itemIdOf(const TrackPtr& track) const;
  QDateTime now() const;

  CurrentClient client_;
  Converts converts_;
  Version version_;
  Clock clock_;
  std::optional<Report> open_;
  std::optional<QString> endedId_;
  struct Pending {
    std::shared_ptr<JellyfinClient> client;
    JellyfinReport report;
  };
  QCoro::Task<> pump();
  QList<Pending> queue_;
  bool pumping_ = false;
};

}  // namespace pylo
