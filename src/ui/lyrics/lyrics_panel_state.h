#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"
#include "domain/lyrics/lyric_line.h"

namespace pylo {

class LyricsController;
class LyricsStore;

// What the lyrics panel reaches outside itself; tests give fakes.
struct LyricsPanelPorts {
  LyricsStore* store = nullptr;
  LyricsController* controller = nullptr;
  // The track of the queue's current entry, or none.
  std::function<TrackPtr()> currentTrack;
  std::function<qint64()> durationMs;
  std::function<void(qint64 ms)> seek;
  // Whether the song's source allows editing its lyrics.
  std::function<bool(const Track&)> canEdit;
  // A danger-styled question; true only for a yes.
  using Confirm = std::function<QCoro::Task<bool>(QString confirmLabel, QString body, QString title)>;
  Confirm confirm;
  std::function<void(const QString& message)> toast;
  // Whether lines get their Latin readings.
  std::function<bool()> romanize;
};

// The lyrics panel of the now-playing screens: the song playing (or the one it was opened
// for while the queue is empty), its lines with the one being sung lit, following the song
// until the user scrolls, a tap seeking to a line, and the lookup of lyrics.
class LyricsPanelState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the lyrics screens' views over the lyrics and the player")
  Q_PROPERTY(QString songLine READ songLine NOTIFY songChanged)
  Q_PROPERTY(QString trackId READ trackId NOTIFY songChanged)
  Q_PROPERTY(QString title READ title NOTIFY songChanged)
  Q_PROPERTY(QString artist READ artist NOTIFY songChanged)
  Q_PROPERTY(QString coverPath READ coverPath NOTIFY songChanged)
  Q_PROPERTY(bool canEdit READ canEdit NOTIFY songChanged)
  Q_PROPERTY(QStringList lines READ lines NOTIFY linesChanged)
  // One per line, empty where a line has no reading; none while readings are off.
  Q_PROPERTY(QStringList readings READ readings NOTIFY linesChanged)
  Q_PROPERTY(QString originLine READ originLine NOTIFY linesChanged)
  Q_PROPERTY(bool hasLines READ hasLines NOTIFY linesChanged)
  Q_PROPERTY(bool anyTimed READ anyTimedLine NOTIFY linesChanged)
  Q_PROPERTY(int activeLine READ activeLine NOTIFY activeLineChanged)
  Q_PROPERTY(bool following READ following NOTIFY followingChanged)
  Q_PROPERTY(bool searching READ searching NOTIFY searchChanged)
  Q_PROPERTY(QString emptyNote READ emptyNote NOTIFY searchChanged)
  Q_PROPERTY(bool nudgeOpen READ nudgeOpen NOTIFY nudgeChanged)
  Q_PROPERTY(bool offsetSet READ offsetSet NOTIFY linesChanged)
  Q_PROPERTY(QString offsetText READ offsetText NOTIFY linesChanged)
  Q_PROPERTY(QStringList nudgeLabels READ nudgeLabels NOTIFY linesChanged)
 public:
  LyricsPanelState(LyricsPanelPorts ports, TrackPtr openedFor, QObject* parent = nullptr);
  ~LyricsPanelState() override;

  QString songLine() const;
  QString trackId() const { return shown_ ? shown_->id : QString(); }
  QString title() const { return shown_ ? shown_->title : QString(); }
  QString artist() const { return shown_ ? shown_->displayArtist() : QString(); }
  QString coverPath() const { return shown_ ? shown_->artPath.value_or(QString()) : QString(); }
  bool canEdit() const;
  QStringList lines() const;
  QStringList readings() const { return romanizeOn_ ? readings_ : QStringList(); }
  QString originLine() const;
  bool hasLines() const { return lines_ && !lines_->isEmpty(); }
  bool anyTimedLine() const { return lines_ && anyTimed(*lines_); }
  int activeLine() const { return active_; }
  bool following() const { return following_; }
  bool searching() const;
  QString emptyNote() const;
  const Track* shown() const { return shown_.get(); }
  bool nudgeOpen() const { return nudgeOpen_; }
  bool offsetSet() const { return offset_ != 0; }
  // The offset as signed seconds, or "As timed".
  QString offsetText() const;
  QStringList nudgeLabels() const;

  // The song the panel was opened for, shown while the queue is empty.
  void setOpenedFor(TrackPtr track);
  // Every position the player reports.
  void notePosition(qint64 positionMs);
  // The store, the lookups or the player told of a change.
  void refresh();
  // The language changed: every text is read again.
  void catalogueReplaced();

  Q_INVOKABLE void tapLine(int index);
  Q_INVOKABLE void userScrolled();
  Q_INVOKABLE void followAgain();
  // The header's find asks first when the stored lyrics are the user's; the empty state's
  // never does (nothing is stored).
  Q_INVOKABLE void findLyrics(bool fromHeader);
  Q_INVOKABLE void toggleNudge();
  // Adds the step of that index to the song's offset, read from the store now.
  Q_INVOKABLE void nudge(int stepIndex);
  Q_INVOKABLE void resetOffset();

 signals:
  void songChanged();
  void linesChanged();
  void activeLineChanged();
  void followingChanged();
  void searchChanged();
  void nudgeChanged();
  // The list should bring the active line into view.
  void showActive();

 private:
  QCoro::Task<> find(Track track, bool askFirst);
  void setFollowing(bool on);
  bool followReadings();

  LyricsPanelPorts ports_;
  TrackPtr openedFor_;
  TrackPtr shown_;
  LyricsList lines_;
  qint64 offset_ = 0;
  int active_ = -1;
  bool following_ = true;
  bool nudgeOpen_ = false;
  bool romanizeOn_ = false;
  // Computed once per lyrics list, kept while readings are off.
  LyricsList readingsFor_;
  QStringList readings_;
  bool searching_ = false;
  int searchState_ = 0;
  qint64 lastPosition_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
