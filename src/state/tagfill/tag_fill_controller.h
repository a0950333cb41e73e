#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/musicbrainz/tag_suggestion.h"
#include "domain/library/track.h"
#include "state/tagfill/tag_fill_plan.h"

namespace pylo {

class AcoustIdClient;
class HistoryRun;
class MediaOps;
class MusicBrainzClient;
class SettingsStore;
class TimerSource;
class TrackFingerprinter;

// The outcome of looking one song up: found with no plan means its tags already match.
struct TagFillReview {
  bool found = false;
  std::optional<TagFillPlan> plan;
};

// A library fill's counts; the idle value has everything zero.
struct TagFillProgress {
  bool running = false;
  int done = 0;
  int total = 0;
  int written = 0;
  int notFound = 0;
  int unchanged = 0;
  int skipped = 0;
  int failed = 0;
  int bySound = 0;
  std::optional<QString> current;
  std::chrono::milliseconds remaining{0};
  bool operator==(const TagFillProgress&) const = default;
};

// What the controller reaches; the clients and the fingerprinter may be missing in builds or
// tests without them.
struct TagFillParts {
  MusicBrainzClient* musicBrainz = nullptr;
  AcoustIdClient* acoustId = nullptr;
  const TrackFingerprinter* fingerprinter = nullptr;
  MediaOps* media = nullptr;
  SettingsStore* settings = nullptr;
  TimerSource* timers = nullptr;
};

// Fills a song's tags from the open music metadata service, or from its sound when its tags
// find nothing: one song reviewed before writing, a list of songs written as found, and the
// blank tags of songs as they play. UI thread.
class TagFillController : public QObject {
  Q_OBJECT
 public:
  explicit TagFillController(TagFillParts parts, QObject* parent = nullptr);

  // `onListening` is called just before the lookup turns to the song's sound.
  QCoro::Task<TagFillReview> review(TrackPtr track, std::function<void()> onListening = {});
  // True when the file took at least one accepted change; the write's failure as its words.
  QCoro::Task<Expected<bool, QString>> apply(TagFillPlan plan);
  std::chrono::milliseconds estimate(const TrackList& tracks, bool includeComposer) const;

  // Songs are looked up by their sound too: the host decodes and the service has a key.
  bool canIdentifyBySound() const;
  // The host could look songs up by their sound, but the service has no key yet.
  bool soundNeedsKey() const;
  bool autoFillOn() const;
  bool composerOn() const;
  QCoro::Task<> setAutoFill(bool on);
  QCoro::Task<> setComposer(bool on);

  const TagFillProgress& progress() const { return progress_; }
  void cancel();
  void clearProgress();
  void dispose();

  // Looks every song up and writes the pre-ticked changes, counting the outcomes.
  QCoro::Task<> fillAll(TrackList tracks, bool onlyEmpty, bool includeComposer);
  // Prepares a plan for the blank tags of a song that became current, after 5 s.
  QCoro::Task<> autoFill(TrackPtr track, std::function<bool()> stillCurrent);
  // Writes the prepared plans, except those of the two songs the player holds.
  QCoro::Task<> applyPendingAuto(std::optional<QString> fadingId, std::optional<QString> currentId);

  // Filled by the wiring.
  std::function<QCoro::Task<>(QSet<QString> paths)> onWritten;
  std::function<TrackPtr(const QString& id)> trackById;
  // A tools history run for a library fill; none while the history is off.
  std::function<std::shared_ptr<HistoryRun>()> startHistory;

  int pendingCount() const { return int(pending_.size()); }

 signals:
  void changed();

 private:
  struct Stored {
    bool read = false;
    TrackPtr track;
    QMap<TagField, QString> unread;
  };

  QCoro::Task<Stored> asStored(TrackPtr track) const;
  QCoro::Task<std::optional<TagSuggestion>> bySound(TrackPtr track, bool withComposer, bool withDetails);
  QCoro::Task<std::optional<TagSuggestion>> lookUp(TrackPtr track, bool withComposer, bool withDetails) const;
  bool hasBlanks(const Track& track, bool fileRead, const QMap<TagField, QString>& unread) const;
  static bool wantsDetails(const Stored& stored, bool onlyEmpty);
  void publish(TagFillProgress progress);
  TimerSource& timers() const;

  TagFillParts parts_;
  TagFillProgress progress_;
  bool cancelled_ = false;
  QSet<QString> tried_;
  QList<TagFillPlan> pending_;
};

}  // namespace pylo
