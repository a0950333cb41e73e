#pragma once

#include <QObject>
#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>

#include "playback/mpv_options.h"

struct mpv_handle;
struct mpv_event;

namespace pylo {

enum class MpvEnd { endOfFile, error, other };

// One entry of mpv's list of sound outputs: "pulse/alsa_output.pci…", "Built-in Audio".
struct MpvAudioDevice {
  QString name;
  QString description;

  bool operator==(const MpvAudioDevice&) const = default;
};

// mpv's text for a time in seconds.
QString mpvSeconds(qint64 ms);

// One mpv handle set up to play audio only, with nothing of the user's configuration, and its
// events: mpv wakes us on one of its threads, the UI thread drains the events and reports them.
class MpvSession : public QObject {
  Q_OBJECT
 public:
  explicit MpvSession(const MediaPlayerOptions& options, QObject* parent = nullptr);
  ~MpvSession() override;

  // Whether mpv started; a session without it refuses every command.
  bool isAvailable() const { return mpv_ != nullptr; }
  // Starts reporting mpv's events; called once the owner has set its first properties.
  void listen();

  // False when mpv refused the command or did not start.
  bool command(std::initializer_list<const char*> args);
  void setFlag(const char* name, bool on);
  void setDouble(const char* name, double value);
  void setText(const char* name, const char* value);
  qint64 intOf(const char* name) const;
  // Empty when mpv has no such text property.
  QString textOf(const char* name) const;
  QList<MpvAudioDevice> audioDevices() const;
  // From now on, tells when an output comes or goes; mpv looks for outputs only from then.
  void watchAudioDevices();

 signals:
  void fileStarted(qint64 entryId);
  void fileLoaded();
  void fileEnded(qint64 entryId, MpvEnd reason, const QString& error);
  void positionObserved(qint64 ms);
  // None when mpv knows no duration.
  void durationObserved(std::optional<qint64> ms);
  void icyTitleObserved(const QString& title);
  // An output came or went.
  void audioDevicesChanged();

 private:
  Q_INVOKABLE void drainEvents();
  void handleEvent(const mpv_event& event);
  void onPropertyChanged(const mpv_event& event);

  mpv_handle* mpv_ = nullptr;
  bool watchingDevices_ = false;
};

}  // namespace pylo
