#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "core/util/ordered_map.h"
#include "domain/library/track.h"
#include "domain/library/track_marks.h"

namespace pylo {

class Preferences;
class PendingTimer;
class TimerSource;

// Every song's trim and resume marks ("trackMarks", saved 3 s after the first change of a
// run), the three loudness-normalisation settings, and the gain factor the player asks for,
// read lazily from the song's loudness tags.
class MarksController : public QObject {
  Q_OBJECT
 public:
  explicit MarksController(Preferences& preferences, TimerSource* timers = nullptr, QObject* parent = nullptr);
  ~MarksController() override;

  // The song of an id, or none; answers none until the container sets it.
  std::function<TrackPtr(const QString& id)> trackLookup;
  // A local song's loudness tags, or why they could not be read; unset reads as no tags.
  std::function<QCoro::Task<Expected<Loudness, QString>>(const Track& track)> loudnessReader;

  TrackMarks forTrack(const QString& id) const;
  void setTrim(const QString& id, std::optional<qint64> startMs, std::optional<qint64> endMs);
  void clearTrim(const QString& id);
  // Quiet: listeners are not told.
  void noteResume(const QString& id, qint64 ms);
  void clearResume(const QString& id);
  void flush();
  void reload();
  void dispose();

  bool normalize() const;
  void setNormalize(bool value);
  NormalizeMode mode() const;
  void setMode(NormalizeMode value);
  double preampDb() const;
  void setPreampDb(double value);
  double gainFor(const QString& id);

 signals:
  void changed();

 private:
  void load();
  void write(const QString& id, TrackMarks marks, bool quiet);
  void scheduleSave();
  void saveNow();
  QCoro::Task<> measure(QString id);
  void notify();

  Preferences& prefs_;
  TimerSource& timers_;
  OrderedMap<TrackMarks> marks_;
  QHash<QString, Loudness> loudness_;
  QSet<QString> measuring_;
  std::unique_ptr<PendingTimer> saveTimer_;
  bool disposed_ = false;
};

}  // namespace pylo
