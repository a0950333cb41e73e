#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

#include "core/net/request_pacer.h"

class QNetworkAccessManager;

namespace pylo {

class TimerSource;

// One recording that matches a fingerprint.
struct AcoustIdMatch {
  QString artist;
  QString recordingId;
  std::optional<QString> releaseTitle;
  double score = 0;  // the match score of the result the recording belongs to, 0..1
  QString title;
  std::optional<int> year;
  bool operator==(const AcoustIdMatch&) const = default;
};

struct AcoustIdOptions {
  QUrl base{QStringLiteral("https://api.acoustid.org")};
  // Names the program to the service: the services file's or the user's own. Without one
  // nothing is asked.
  QString clientKey;
  std::chrono::milliseconds gap{340};
  std::chrono::milliseconds requestLimit{15000};
  TimerSource* timers = nullptr;
  // A steady clock; the event loop's unless a test gives one.
  std::function<std::chrono::milliseconds()> now;
};

// Asks the fingerprint lookup service which recordings match a fingerprint and a duration.
// Never fails: every failure is an empty list and one log line. Requests leave one after
// another, at least `gap` apart. UI thread.
class AcoustIdClient {
 public:
  using Options = AcoustIdOptions;

  explicit AcoustIdClient(Options options = {}, QNetworkAccessManager* network = nullptr);
  ~AcoustIdClient();
  AcoustIdClient(const AcoustIdClient&) = delete;
  AcoustIdClient& operator=(const AcoustIdClient&) = delete;

  // Whether it has a client key, without which nothing is asked; the user may give one later.
  bool keyed() const { return !options_.clientKey.isEmpty(); }
  void setClientKey(QString key) { options_.clientKey = std::move(key); }
  // Best first.
  QCoro::Task<QList<AcoustIdMatch>> lookup(int durationSeconds, QString fingerprint);
  // The matches of a decoded answer whose status was "ok".
  static QList<AcoustIdMatch> parseResults(const boost::json::value& json);
  void close();

 private:
  Options options_;
  std::unique_ptr<QNetworkAccessManager> own_;
  QNetworkAccessManager* network_;
  RequestPacer pacer_;
  bool closed_ = false;
};

}  // namespace pylo
