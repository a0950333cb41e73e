#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "data/radio/radio_records.h"

class QNetworkAccessManager;

namespace pylo {

struct RadioResult {
  QList<Station> stations;
  std::optional<QString> error;  // none: the request succeeded
};

struct RadioPlace {
  QString name;
  QString code;  // a country's ISO code, else the name
  int stationCount = 0;
  bool operator==(const RadioPlace&) const = default;
};

struct RadioPlaces {
  QList<RadioPlace> places;
  std::optional<QString> error;
};

// Where the directory lives. Every mirror's name must end in the API domain; `addressOf`
// turns a mirror's name into the address asked (tests map names onto fakes on 127.0.0.1).
struct RadioBrowserOptions {
  QString defaultMirror = QStringLiteral("de1.api.radio-browser.info");
  QString mirrorListHost = QStringLiteral("all.api.radio-browser.info");
  QString apiDomain = QStringLiteral("api.radio-browser.info");
  std::function<QUrl(const QString& host)> addressOf;  // none: https on the host
  std::chrono::milliseconds requestLimit{12000};
  std::chrono::milliseconds mirrorListLimit{8000};
  std::chrono::milliseconds clickLimit{6000};
  std::chrono::minutes mirrorListLife{60};
};

// The mirror names of a "/json/servers" answer that lie under `apiDomain`, lower-cased, once.
QStringList radioMirrorNames(const boost::json::value& json, const QString& apiDomain);
// "Pylo/<version> (Corvane Works)"; the version keeps only letters, digits, ".", "+", "-".
QString radioUserAgent(const QString& version);
// The stations of a directory answer with a name and a stream, in its order; a sentence when
// the answer is not a list.
RadioResult readRadioStations(const boost::json::value& answer);
// Two searches interleaved, each station once, ordered and cut to 60.
RadioResult mergeRadioResults(const RadioResult& a, const RadioResult& b, RadioOrder order);

// The open radio directory: searches, the most played, countries and languages, play notes.
// Moves to another mirror when the current one fails. Failures come back as sentences.
class RadioBrowser {
 public:
  using Options = RadioBrowserOptions;
  static constexpr int kLimit = 60;

  explicit RadioBrowser(Options options = {}, QNetworkAccessManager* network = nullptr);
  ~RadioBrowser();
  RadioBrowser(const RadioBrowser&) = delete;
  RadioBrowser& operator=(const RadioBrowser&) = delete;

  QCoro::Task<RadioResult> find(RadioFilter filter);
  QCoro::Task<RadioResult> top();
  QCoro::Task<RadioPlaces> countries();
  QCoro::Task<RadioPlaces> languages();
  // Tells the directory a station was played; every failure is silent.
  QCoro::Task<> noteClick(QString stationId);

  const QString& mirror() const { return mirror_; }
  // No play note is on its way.
  bool idle() const { return *clicks_ == 0; }

 private:
  using Query = QList<std::pair<QString, QString>>;
  struct Answer {
    std::optional<QString> error;
    std::optional<boost::json::value> json;
  };
  struct MirrorAnswer {
    Answer answer;
    bool mirrorFailed = false;
  };

  QUrl addressOf(const QString& host, const QString& path, const Query& query) const;
  QCoro::Task<MirrorAnswer> askAt(QString host, QString path, Query query);
  QCoro::Task<Answer> ask(QString path, Query query);
  QCoro::Task<QStringList> otherMirrors(QString current);
  QCoro::Task<std::optional<QStringList>> askForMirrors();
  QCoro::Task<RadioResult> get(QString path, Query query);
  QCoro::Task<RadioPlaces> places(QString path);

  Options options_;
  std::unique_ptr<QNetworkAccessManager> own_;
  QNetworkAccessManager* network_;
  QString mirror_;
  std::optional<QStringList> mirrorList_;
  std::optional<QDateTime> mirrorListAt_;
  std::optional<Completion<std::optional<QStringList>>> mirrorListRequest_;
  // False once the browser is gone: a request that answers later touches nothing of it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<int> clicks_ = std::make_shared<int>(0);
};

}  // namespace pylo
