#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "domain/library/media_source.h"
#include "domain/library/track.h"

namespace pylo {

class PlayerController;

// What the view of the song now playing asks of the rest of the app; filled where the model
// is made, each skipped where empty.
struct NowPlayingHooks {
  std::function<bool(const Track& track)> liked;
  std::function<void(const Track& track)> toggleLike;
  std::function<TrackActionSet(const Track& track)> actionsFor;
  // The side pane chosen beside the now-playing page: "queue", "lyrics" or empty.
  std::function<QString()> nowPane;
  std::function<void(const QString& pane)> setNowPane;
  // Listening that leaves nothing in the log; the page offers to turn it off.
  std::function<bool()> privateListening;
  std::function<void(bool on)> setPrivateListening;
  // The page may tint itself from the cover (the cover then casts its shadow).
  std::function<bool()> artTint;
  // The song a playing station says is on air; empty when it says nothing.
  std::function<QString()> liveTitle;
};

// The song now playing as every surface shows it (mini player, now-playing page, desktop
// bar): one model over the player, its values in groups that each notify only when they
// moved. A position tick notifies `positionChanged` alone, so only the seek bar and its
// times re-evaluate; the song's own values notify once per song.
class NowPlayingModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("one per service container, reached through NowPlaying")
  Q_PROPERTY(bool hasTrack READ hasTrack NOTIFY songChanged)
  Q_PROPERTY(QString trackId READ trackId NOTIFY songChanged)
  Q_PROPERTY(QString title READ title NOTIFY songChanged)
  Q_PROPERTY(QString artist READ artist NOTIFY songChanged)
  Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY songChanged)
  Q_PROPERTY(QVariantMap art READ art NOTIFY songChanged)
  Q_PROPERTY(bool isRadio READ isRadio NOTIFY songChanged)
  Q_PROPERTY(bool canOpenArtist READ canOpenArtist NOTIFY songChanged)
  Q_PROPERTY(QStringList actionSlots READ actionSlots NOTIFY songChanged)
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
  Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY positionChanged)
  Q_PROPERTY(QString remainingText READ remainingText NOTIFY positionChanged)
  Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
  Q_PROPERTY(bool shuffleOn READ shuffleOn NOTIFY modesChanged)
  Q_PROPERTY(int repeatMode READ repeatMode NOTIFY modesChanged)
  Q_PROPERTY(bool looping READ looping NOTIFY modesChanged)
  Q_PROPERTY(QString repeatText READ repeatText NOTIFY modesChanged)
  Q_PROPERTY(QVariantMap previousArt READ previousArt NOTIFY neighboursChanged)
  Q_PROPERTY(QVariantMap nextArt READ nextArt NOTIFY neighboursChanged)
  Q_PROPERTY(bool liked READ liked NOTIFY likedChanged)
  Q_PROPERTY(double effectiveSpeed READ effectiveSpeed NOTIFY speedChanged)
  Q_PROPERTY(bool speedHeld READ speedHeld NOTIFY speedChanged)
  Q_PROPERTY(QString speedLabel READ speedLabel NOTIFY speedChanged)
  Q_PROPERTY(bool speedOn READ speedOn NOTIFY speedChanged)
  Q_PROPERTY(bool sleepActive READ sleepActive NOTIFY sleepChanged)
  Q_PROPERTY(QString sleepLabel READ sleepLabel NOTIFY sleepChanged)
  Q_PROPERTY(QString nowPane READ nowPane NOTIFY paneChanged)
  Q_PROPERTY(bool privateListening READ privateListening NOTIFY privateChanged)
  Q_PROPERTY(bool artTint READ artTint NOTIFY artTintChanged)
  Q_PROPERTY(int queueCount READ queueCount NOTIFY queueChanged)
  Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)

 public:
  // A station's song on air stands in the artist line while it plays.
  void followLiveTitle();
  // Matches the player's repeat setting.
  enum RepeatMode { RepeatOff = 0, RepeatAll = 1, RepeatOne = 2 };
  Q_ENUM(RepeatMode)

  NowPlayingModel(PlayerController& player, NowPlayingHooks hooks, QObject* parent = nullptr);

  bool hasTrack() const { return bool(track_); }
  const TrackPtr& track() const { return track_; }
  QString trackId() const;
  QString title() const;
  QString artist() const;
  QString sourceLabel() const;
  // The cover of the song: coverPath, coverUrl, gradientStart, gradientEnd, hasTrack.
  QVariantMap art() const { return artOf(track_); }
  bool isRadio() const { return radio_; }
  bool canOpenArtist() const;
  QStringList actionSlots() const { return slots_; }
  bool playing() const { return playing_; }
  qint64 position() const { return position_; }
  QString elapsedText() const;
  QString remainingText() const;
  qint64 duration() const { return duration_; }
  bool shuffleOn() const { return shuffle_; }
  int repeatMode() const { return repeat_; }
  // A section loop with both of its points plays.
  bool looping() const { return looping_; }
  QString repeatText() const;
  QVariantMap previousArt() const { return artOf(previous_); }
  QVariantMap nextArt() const { return artOf(next_); }
  bool liked() const { return liked_; }
  double effectiveSpeed() const;
  bool speedHeld() const;
  // The speed set for playback ("1.25×"), or "Speed" at exactly 1×.
  QString speedLabel() const;
  bool speedOn() const;
  bool sleepActive() const;
  QString sleepLabel() const { return sleepLabel_; }
  QString nowPane() const { return pane_; }
  bool privateListening() const { return private_; }
  bool artTint() const { return artTint_; }
  int queueCount() const { return queueCount_; }
  double volume() const;

  Q_INVOKABLE void toggle();
  Q_INVOKABLE void next();
  Q_INVOKABLE void previous();
  Q_INVOKABLE void seek(qint64 positionMs);
  Q_INVOKABLE void toggleShuffle();
  Q_INVOKABLE void cycleRepeat();
  Q_INVOKABLE void toggleLike();
  Q_INVOKABLE void toggleMute();
  Q_INVOKABLE void setVolume(double value, bool store);
  // A skip button held down plays at `rate` until it lets go; the newest hold wins.
  Q_INVOKABLE void holdSpeed(QObject* owner, double rate);
  Q_INVOKABLE void releaseHoldSpeed(QObject* owner);
  // Shows the pane, or hides it when it is the one shown.
  Q_INVOKABLE void toggleNowPane(const QString& pane);
  Q_INVOKABLE void endPrivateListening();

  // The likes or the settings told of a change.
  void likesChanged();
  void settingsChanged();

 signals:
  void songChanged();
  void playingChanged();
  void positionChanged();
  void durationChanged();
  void modesChanged();
  void neighboursChanged();
  void likedChanged();
  void speedChanged();
  void sleepChanged();
  void paneChanged();
  void privateChanged();
  void artTintChanged();
  void queueChanged();
  void volumeChanged();

 private:
  static QVariantMap artOf(const TrackPtr& track);
  void follow();
  void followSong();
  void followPosition(qint64 positionMs);
  void followDuration();
  void followSleep();
  void followLiked();
  void followPane();
  void followPrivate();
  void followArtTint();

  PlayerController& player_;
  NowPlayingHooks hooks_;
  QString liveTitle_;
  TrackPtr track_;
  bool radio_ = false;
  bool podcast_ = false;
  TrackActionSet allowed_;
  QStringList slots_;
  bool playing_ = false;
  qint64 position_ = 0;
  qint64 duration_ = 0;
  bool shuffle_ = false;
  int repeat_ = RepeatOff;
  bool looping_ = false;
  TrackPtr previous_;
  TrackPtr next_;
  bool liked_ = false;
  QString sleepLabel_;
  QString pane_;
  bool private_ = false;
  bool artTint_ = false;
  int queueCount_ = 0;
};

}  // namespace pylo
