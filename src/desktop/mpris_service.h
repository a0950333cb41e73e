#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "playback/pylo_audio_handler.h"

namespace pylo {

// The desktop's media controls and media keys: the MPRIS2 root and Player interfaces on the
// session bus, answered by the media-session handler and fed by what it publishes.
class MprisService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* serviceName = "org.mpris.MediaPlayer2.pylo";
  static constexpr const char* objectPath = "/org/mpris/MediaPlayer2";
  static constexpr qint64 seekStepMs = 10000;

  explicit MprisService(PyloAudioHandler& handler, QObject* parent = nullptr);
  ~MprisService() override;

  // Registers the object and takes the bus name; false when the bus refused either.
  bool publishOn(QDBusConnection bus);

  // The object path that stands for a track id, and back.
  static QDBusObjectPath trackPathOf(const QString& trackId);
  static std::optional<QString> trackIdOf(const QDBusObjectPath& path);

  PyloAudioHandler& handler() { return handler_; }
  QVariantMap metadata() const;
  QString playbackStatus() const;
  QString loopStatus() const;

  // Hooks, filled by the wiring; empty by default.
  std::function<void()> onRaise;
  std::function<void()> onQuit;
  std::function<void(bool)> onSetShuffle;
  std::function<void(RepeatSetting)> onSetRepeat;
  std::function<void(double)> onSetRate;
  std::function<double()> readVolume;
  std::function<void(double)> onSetVolume;

 private:
  void propertiesChanged(const QString& interface, const QVariantMap& changed);
  void itemChanged();
  void stateChanged();

  PyloAudioHandler& handler_;
  QDBusConnection bus_;
  bool published_ = false;
  QVariantMap lastMetadata_;
  QVariantMap lastState_;
};

class MprisRootAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
  Q_PROPERTY(bool CanQuit READ canQuit)
  Q_PROPERTY(bool CanRaise READ canRaise)
  Q_PROPERTY(bool HasTrackList READ hasTrackList)
  Q_PROPERTY(QString Identity READ identity)
  Q_PROPERTY(QString DesktopEntry READ desktopEntry)
  Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
  Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
 public:
  explicit MprisRootAdaptor(MprisService* service);

  bool canQuit() const { return true; }
  bool canRaise() const { return true; }
  bool hasTrackList() const { return false; }
  QString identity() const { return "Pylo"; }
  QString desktopEntry() const { return "org.pylo.Pylo"; }
  QStringList supportedUriSchemes() const { return {}; }
  QStringList supportedMimeTypes() const { return {}; }

 public slots:
  void Raise();
  void Quit();

 private:
  MprisService* service_;
};

class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
  Q_PROPERTY(QString LoopStatus READ loopStatus WRITE setLoopStatus)
  Q_PROPERTY(double Rate READ rate WRITE setRate)
  Q_PROPERTY(bool Shuffle READ shuffle WRITE setShuffle)
  Q_PROPERTY(QVariantMap Metadata READ metadata)
  Q_PROPERTY(double Volume READ volume WRITE setVolume)
  Q_PROPERTY(qlonglong Position READ position)
  Q_PROPERTY(double MinimumRate READ minimumRate)
  Q_PROPERTY(double MaximumRate READ maximumRate)
  Q_PROPERTY(bool CanGoNext READ canGoNext)
  Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
  Q_PROPERTY(bool CanPlay READ canPlay)
  Q_PROPERTY(bool CanPause READ canPause)
  Q_PROPERTY(bool CanSeek READ canSeek)
  Q_PROPERTY(bool CanControl READ canControl)
 public:
  explicit MprisPlayerAdaptor(MprisService* service);

  QString playbackStatus() const { return service_->playbackStatus(); }
  QString loopStatus() const { return service_->loopStatus(); }
  void setLoopStatus(const QString& status);
  double rate() const { return service_->handler().publishedState().speed; }
  void setRate(double rate);
  bool shuffle() const { return service_->handler().publishedState().shuffle; }
  void setShuffle(bool on);
  QVariantMap metadata() const { return service_->metadata(); }
  double volume() const;
  void setVolume(double volume);
  qlonglong position() const { return service_->handler().shownPosition() * 1000; }
  double minimumRate() const { return 0.25; }
  double maximumRate() const { return 4.0; }
  bool canGoNext() const { return hasItem(); }
  bool canGoPrevious() const { return hasItem(); }
  bool canPlay() const { return hasItem(); }
  bool canPause() const { return hasItem(); }
  bool canSeek() const { return hasItem(); }
  bool canControl() const { return true; }

 public slots:
  void Next();
  void Previous();
  void Pause();
  void PlayPause();
  void Stop();
  void Play();
  void Seek(qlonglong offsetMicroseconds);
  void SetPosition(const QDBusObjectPath& trackId, qlonglong positionMicroseconds);
  void OpenUri(const QString& uri);

 signals:
  void Seeked(qlonglong positionMicroseconds);

 private:
  bool hasItem() const { return service_->handler().publishedItem().has_value(); }

  MprisService* service_;
};

}  // namespace pylo
