#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

#include "core/net/request_pacer.h"
#include "data/musicbrainz/tag_suggestion.h"
#include "domain/library/track.h"

class QNetworkAccessManager;

namespace pylo {

class TimerSource;

struct MusicBrainzOptions {
  QUrl base{QStringLiteral("https://musicbrainz.org/ws/2")};
  // The project's public contact, named in every request's user agent as the service asks.
  QString contact = QStringLiteral("https://pylo.app");
  QString version;  // the program's version; empty leaves it out
  std::chrono::milliseconds gap{1100};
  std::chrono::milliseconds requestLimit{20000};
  TimerSource* timers = nullptr;
  RequestPacer::Clock now;
};

// "Pylo/<version> (<contact>)", or "Pylo (<contact>)" without a usable version.
QString musicBrainzUserAgent(const QString& version, const QString& contact);

// Turns a song into better tags from the open music metadata service: by a text search of its
// title and artist, or by a recording id the fingerprint lookup found. Requests start one after
// another at least `gap` apart, a busy service is asked again; release details and the writers
// of works are kept for the run. Never fails: a failed request is an absent value. UI thread.
class MusicBrainzClient {
 public:
  using Options = MusicBrainzOptions;

  explicit MusicBrainzClient(Options options = {}, QNetworkAccessManager* network = nullptr);
  ~MusicBrainzClient();
  MusicBrainzClient(const MusicBrainzClient&) = delete;
  MusicBrainzClient& operator=(const MusicBrainzClient&) = delete;

  QCoro::Task<std::optional<TagSuggestion>> lookup(TrackPtr track, bool withComposer, bool withDetails);
  QCoro::Task<std::optional<TagSuggestion>> recording(QString recordingId, int score, bool withComposer,
                                                      bool withDetails);
  static std::chrono::milliseconds estimateFor(int songs, int albums, bool includeComposer);
  static QString titleCaseGenre(const QString& text);
  void close();

  // Genre votes by lower-cased name, in the order the names first came.
  struct Votes {
    QStringList order;
    QHash<QString, int> count;
    void add(const QString& name, int votes);
  };

  struct Details {
    Votes artistGenres;
    std::optional<QString> genre;
    std::optional<QString> language;
  };

 private:
  struct Found {
    TagSuggestion fields;
    QString id;
    std::optional<boost::json::value> release;
  };

  QCoro::Task<std::optional<boost::json::value>> get(QString path, QList<QPair<QString, QString>> query);
  QCoro::Task<std::optional<Found>> searchRecording(TrackPtr track);
  QCoro::Task<std::optional<Found>> trySearch(const Track& track, QString title, QString artist, bool strict,
                                              bool withDuration);
  QCoro::Task<Details> detailsFor(boost::json::value release);
  QCoro::Task<std::optional<QString>> composerForWork(QString workId);

  Options options_;
  std::unique_ptr<QNetworkAccessManager> own_;
  QNetworkAccessManager* network_;
  RequestPacer pacer_;
  QHash<QString, QString> works_;
  QHash<QString, Details> details_;
  bool closed_ = false;
};

}  // namespace pylo
