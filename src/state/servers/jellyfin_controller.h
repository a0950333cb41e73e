#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/secrets/secret_store.h"
#include "data/jellyfin/jellyfin_source.h"
#include "state/servers/server_songs.h"

namespace pylo {

class JellyfinPlaybackReporter;

struct JellyfinSetup {
  SecretStore* secrets = nullptr;  // none: nothing can be kept, every sign-in fails as storage
  QString osName;
  JellyfinProfile profile = JellyfinProfile::wide;
  std::function<QString()> version;  // the application's version; "0" when it gives none
  JellyfinLimits limits;
};

// The Jellyfin account: signs in and out, keeps the sign-in (never the password) in the secret
// store, and lists the server's songs for the library.
class JellyfinController : public QObject {
  Q_OBJECT
 public:
  static inline const QString secretName = QStringLiteral("jellyfinAccount");

  explicit JellyfinController(JellyfinSetup setup, QObject* parent = nullptr);
  ~JellyfinController() override;

  // Reads the saved sign-in; a playback request waits for this (at most 10 s).
  void start();

  std::shared_ptr<JellyfinSource> source() const { return source_; }
  bool connected() const { return account_ && account_->configured(); }
  const std::optional<JellyfinAccount>& account() const { return account_; }
  const TrackList& songs() const { return list_.songs; }
  TrackPtr trackFor(const QString& id) const { return list_.byId.value(id); }
  bool refreshing() const { return list_.refreshing; }
  bool capped() const { return list_.capped; }
  std::optional<JellyfinProblem> problem() const { return problem_; }

  // None on success.
  QCoro::Task<std::optional<JellyfinFailure>> connect(QString address, QString password, QString user);
  QCoro::Task<> refresh();
  QCoro::Task<> disconnect();

  JellyfinPlaybackReporter& reporter();

  // Drops the remembered tracks of a source; set by the wiring.
  std::function<void(const QString& sourceId)> forgetSource;
  // Records a saved sign-in that could not be read, for the one notice; set by the wiring.
  std::function<void()> onUnreadable;

 signals:
  void changed();

 private:
  QCoro::Task<SignInResult> load();
  QCoro::Task<> forgetUnreadable(QString why);
  void take(const JellyfinAccount& account);
  QString version() const;
  std::shared_ptr<JellyfinClient> clientFor(JellyfinAccount account);

  JellyfinSetup setup_;
  QNetworkAccessManager network_;
  std::shared_ptr<JellyfinSource> source_;
  std::optional<JellyfinAccount> account_;
  ServerSongs list_;
  std::optional<JellyfinProblem> problem_;
  std::unique_ptr<JellyfinPlaybackReporter> reporter_;
};

}  // namespace pylo
