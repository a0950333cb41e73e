#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/async/in_flight.h"
#include "core/util/retry_watch.h"
#include "core/util/timer_source.h"
#include "data/social/profile_calls.h"
#include "domain/social/profile.h"

namespace pylo {

class CloudAuth;
class CloudFiles;

// The signed-in user's own public profile, and the shared, cached reader of everybody's.
// Each edit gives none on success, else one short text for the user.
class ProfileController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
  Q_PROPERTY(bool needsSetup READ needsSetup NOTIFY changed)
  Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
  Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
  Q_PROPERTY(QString handle READ handle NOTIFY changed)
  Q_PROPERTY(QString status READ status NOTIFY changed)
  Q_PROPERTY(QString bio READ bio NOTIFY changed)
  Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY changed)
  Q_PROPERTY(bool hasOwnPhoto READ hasOwnPhoto NOTIFY changed)
  Q_PROPERTY(QString accountName READ accountName NOTIFY changed)

 public:
  struct Ports {
    CloudAuth& auth;
    CloudDb& db;
    CloudFiles* files = nullptr;
    TimerSource* timers = &TimerSource::system();
  };

  static constexpr std::chrono::seconds kOwnLimit{20};
  static constexpr std::chrono::seconds kOthersLimit{6};
  static constexpr std::chrono::seconds kLoadRetry{15};

  explicit ProfileController(Ports ports, QObject* parent = nullptr);
  ~ProfileController() override;

  // None when valid, else the handle rules' text.
  static std::optional<QString> validateHandle(const QString& text);

  const std::optional<PyloProfile>& profile() const { return profile_; }
  bool signedIn() const { return !uid_.isEmpty(); }
  bool loading() const { return loading_; }
  bool loadFailed() const { return loadFailed_; }
  bool needsSetup() const { return signedIn() && !loading_ && !loadFailed_ && !profile_; }
  bool hasProfile() const { return profile_.has_value(); }
  QString displayName() const { return profile_ ? profile_->displayName : QString(); }
  QString handle() const { return profile_ ? profile_->handle : QString(); }
  QString status() const { return profile_ ? profile_->status : QString(); }
  QString bio() const { return profile_ ? profile_->bio : QString(); }
  QString photoUrl() const { return profile_ ? profile_->photoUrl.value_or(QString()) : QString(); }
  bool hasOwnPhoto() const { return profile_ && profile_->photoPath; }
  // The sign-in account's display name, which the setup starts from.
  QString accountName() const;

  QCoro::Task<std::optional<QString>> createProfile(QString displayName, QString handle);
  QCoro::Task<std::optional<QString>> saveProfileText(QString displayName, QString status, QString bio);
  QCoro::Task<std::optional<QString>> setHandle(QString handle);
  QCoro::Task<std::optional<QString>> setAvatar(QByteArray bytes);
  QCoro::Task<std::optional<QString>> removeAvatar();
  QCoro::Task<std::optional<QString>> setWebProfile(bool on);

  // Another user's profile: from the cache unless `fresh`; reads of one uid in flight are shared.
  QCoro::Task<std::optional<PyloProfile>> fetchProfile(QString uid, bool fresh = false);
  std::optional<PyloProfile> cachedProfile(const QString& uid) const;
  bool lastReadFailed(const QString& uid) const { return failed_.contains(uid); }
  // The owner of the handle; `onFailure` runs when the registry could not be read.
  QCoro::Task<std::optional<PyloProfile>> lookupByHandle(QString handle, std::function<void()> onFailure = {});

  // Cloud steps started here and not finished yet.
  int callsInFlight() const { return inFlightCalls_.count(); }

 signals:
  void changed();

 private:
  struct Read {
    std::optional<PyloProfile> profile;
    bool complete = true;
  };

  void userStep();
  QCoro::Task<> load(QString uid);
  QCoro::Task<Expected<std::optional<PyloProfile>, QString>> rebuildFromRegistry(QString uid);
  QCoro::Task<PyloProfile> ownAvatar(PyloProfile profile);
  QCoro::Task<Read> withSummary(PyloProfile profile, std::chrono::milliseconds limit);
  QCoro::Task<Read> readOther(QString uid);
  QCoro::Task<std::optional<QUrl>> avatarUrl(QString path, bool* unreachable);
  void watched(const std::optional<CloudFields>& data);
  void armLoadRetry(const QString& uid);
  bool current(const QString& uid) const { return !uid.isEmpty() && uid == uid_; }
  QString accountPhoto() const;
  void setProfile(std::optional<PyloProfile> next);

  Ports ports_;
  ProfileCalls calls_;
  QString uid_;
  std::optional<PyloProfile> profile_;
  bool loading_ = false;
  bool loadFailed_ = false;
  quint64 loads_ = 0;
  std::unique_ptr<PendingTimer> loadRetry_;
  UidScopedWatch<std::optional<CloudFields>> watch_;
  QHash<QString, PyloProfile> cache_;
  QHash<QString, Completion<std::optional<PyloProfile>>> inFlight_;
  QSet<QString> failed_;
  InFlight inFlightCalls_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
