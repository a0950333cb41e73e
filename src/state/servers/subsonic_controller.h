#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/secrets/secret_store.h"
#include "data/subsonic/subsonic_source.h"
#include "state/servers/server_songs.h"

namespace pylo {

// The Subsonic-protocol account: connects by probing the typed address, keeps the account in
// the secret store, and lists the server's songs for the library.
class SubsonicController : public QObject {
  Q_OBJECT
 public:
  static inline const QString secretName = QStringLiteral("subsonicAccount");

  // `secrets` none: nothing can be kept, every connect fails as "storage".
  explicit SubsonicController(SecretStore* secrets, SubsonicLimits limits = {}, QObject* parent = nullptr);

  // Reads the saved account; a playback request waits for this (at most 10 s).
  void start();

  std::shared_ptr<SubsonicSource> source() const { return source_; }
  bool connected() const { return account_ && account_->configured(); }
  const std::optional<SubsonicAccount>& account() const { return account_; }
  const TrackList& songs() const { return list_.songs; }
  TrackPtr trackFor(const QString& id) const { return list_.byId.value(id); }
  bool refreshing() const { return list_.refreshing; }
  bool capped() const { return list_.capped; }
  // Why the last listing failed; none after one that succeeded.
  std::optional<SubsonicListingError> problem() const { return problem_; }

  // None on success, else the failure text: "unreachable", "refused", "storage" or the server's.
  QCoro::Task<std::optional<QString>> connectAddress(QString address, QString password, QString user);
  QCoro::Task<> refresh();
  QCoro::Task<> disconnect();

  std::function<void(const QString& sourceId)> forgetSource;
  std::function<void()> onUnreadable;

 signals:
  void changed();

 private:
  QCoro::Task<SignInResult> load();
  QCoro::Task<> forgetUnreadable(QString why);
  void take(const SubsonicAccount& account);

  SecretStore* secrets_;
  SubsonicLimits limits_;
  QNetworkAccessManager network_;
  std::shared_ptr<SubsonicSource> source_ = std::make_shared<SubsonicSource>();
  std::optional<SubsonicAccount> account_;
  ServerSongs list_;
  std::optional<SubsonicListingError> problem_;
};

}  // namespace pylo
