#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_db.h"
#include "data/cloud/cloud_error.h"

namespace pylo {

class CloudAuth;
class CloudFiles;
class TimerSource;

// Removes everything the cloud keeps for the signed-in user: the session and its
// subcollections, the listen links, friendships, handle and messaging-bot links, every
// collection under the user's document, the stored files, the user's document and last the
// account. It stops at the first step that fails or hangs; since each step only deletes what
// is still there, running it again carries on where it stopped.
class AccountDeletion {
 public:
  static constexpr std::chrono::seconds kStepLimit{45};
  static constexpr int kPage = 100;

  struct Ports {
    CloudAuth& auth;
    CloudDb& db;
    CloudFiles& files;
    TimerSource* timers = nullptr;
  };
  // None when the user has just proved who they are, else the words to show.
  using Prove = std::function<QCoro::Task<std::optional<QString>>()>;
  // Suspends the sign-out steps; gives their resume.
  using Suspend = std::function<std::function<void()>()>;
  // True when the user proved who they are again.
  using Reauth = std::function<QCoro::Task<bool>()>;

  explicit AccountDeletion(Ports ports);

  // Told each step's words as it starts, and the songs deleted so far with their total.
  std::function<void(const QString& step)> onStep;
  std::function<void(qint64 done, std::optional<qint64> total)> onSongs;

  // None on success, else the sentence to show; the sign-out steps are resumed when it stops.
  QCoro::Task<std::optional<QString>> run(Prove prove, Suspend suspend, Reauth reauth, QString uid);

  // The collections under users/{uid}, in the order they go.
  static const QStringList& userCollections();
  static const QStringList& sessionCollections();

 private:
  // Why a run stopped: a step passed its limit, or the cloud refused.
  struct Stop {
    bool tooLong = false;
    CloudError error;
  };
  using Step = Expected<void, Stop>;

  QCoro::Task<std::optional<QString>> deleteAll(QString uid, Reauth reauth);
  QCoro::Task<Step> steps(QString uid);
  QCoro::Task<Step> deleteCollection(QString path);
  QCoro::Task<Step> deleteSongs(QString uid);
  QCoro::Task<Step> deleteFound(CloudQuery query);
  QCoro::Task<Step> deleteStorage(QString uid);
  QCoro::Task<Step> deletePrefix(QString path);
  QCoro::Task<std::optional<QString>> deleteAuthUser(QString uid, Reauth reauth);
  template <typename T>
  QCoro::Task<Expected<T, Stop>> op(QCoro::Task<Expected<T, CloudError>> call);
  void step(const QString& words) const;
  // Logs why the run stopped and gives the sentence for it.
  static QString stopWords(const Stop& stop);
  TimerSource& timers() const;

  Ports ports_;
};

// The sentence for a refusal of the deletion.
QString deletionFailureWords(CloudFailure kind);

}  // namespace pylo
