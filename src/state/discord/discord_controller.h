#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include <boost/json/object.hpp>
#include <qcoro/qcorotask.h>

#include "domain/library/track.h"

namespace pylo {

class DiscordLink;
struct DiscordFrame;
class PendingTimer;
class SocialSettings;
class TimerSource;

// Shows the playing song as the user's presence in the chat app over its local IPC: holds the
// link while the setting is on and an application id is known, does the handshake, and sends
// the activity 1.5 s after something visible changed, at most 5 times in 20 s. Tries again
// every 60 s while the chat app is away; stops after a refusal until the user changes
// something. UI thread.
class DiscordController : public QObject {
  Q_OBJECT
 public:
  struct Options {
    QString builtInAppId;
    // The product site, behind the activity's button.
    QString siteAddress;
    std::function<std::unique_ptr<DiscordLink>()> openLink;
    TimerSource* timers = nullptr;  // the event loop's when none
    std::function<qint64()> nowMs;  // the system clock when unset
    qint64 pid = 0;                 // this process's when 0
  };

  DiscordController(SocialSettings& settings, Options options, QObject* parent = nullptr);
  ~DiscordController() override;

  // The track's own cover address, a public lookup for one, and a line above the title.
  std::function<std::optional<QString>(const Track& track)> artOf;
  std::function<QCoro::Task<std::optional<QString>>(TrackPtr track)> lookUpArt;
  std::function<std::optional<QString>(const Track& track)> streamTitleOf;

  static bool validAppId(const QString& text);

  bool enabled() const;
  bool hideNames() const;
  QString ownAppId() const;
  bool usingOwnAppId() const;
  bool hasBuiltInAppId() const { return validAppId(options_.builtInAppId); }
  QString applicationId() const;
  bool hasAppId() const { return !applicationId().isEmpty(); }
  bool linked() const { return linked_; }
  std::optional<QString> refusal() const { return refusal_; }

  void start();
  // What the player plays; no track clears the presence.
  void update(TrackPtr track, bool playing, qint64 positionMs);
  void noteSeek();
  QCoro::Task<> setEnabled(bool on);
  QCoro::Task<> setHideNames(bool hide);
  QCoro::Task<> setApplicationId(QString text);
  void dispose();

 signals:
  void changed();

 private:
  struct Playback {
    TrackPtr track;
    bool playing = false;
    qint64 positionMs = 0;
  };

  void connectLink();
  void scheduleRetry();
  void pump();
  void onFrame(const DiscordFrame& frame);
  void offer();
  void flush();
  bool differs(const std::optional<boost::json::object>& wanted) const;
  std::optional<boost::json::object> desired();
  std::optional<QString> artFor(const TrackPtr& track);
  QCoro::Task<> lookUp(TrackPtr track);
  void write(const boost::json::object& command);
  void teardown(bool clear = false);
  void clearNow();
  void refuse(const QString& message, const char* line);
  QString nonce();
  qint64 now() const;

  SocialSettings& settings_;
  Options options_;
  TimerSource& timers_;
  std::unique_ptr<DiscordLink> link_;
  bool linked_ = false;
  std::optional<QString> refusal_;
  QByteArray pending_;
  QList<qint64> sentAt_;
  std::optional<QString> lastSignature_;
  std::optional<qint64> lastStart_;
  std::optional<Playback> current_;
  qint64 updatedAt_ = 0;
  QList<QPair<QString, std::optional<QString>>> artCache_;
  QSet<QString> artPending_;
  quint64 nonceCount_ = 0;
  std::mt19937 random_{std::random_device{}()};
  std::unique_ptr<PendingTimer> flushTimer_;
  std::unique_ptr<PendingTimer> pollTimer_;
  std::unique_ptr<PendingTimer> retryTimer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The settings rows' line for a refusal.
QString discordRefusalLine(const std::optional<QString>& message);

}  // namespace pylo
