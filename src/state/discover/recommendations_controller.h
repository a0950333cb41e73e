#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "data/catalogue/deezer_api.h"
#include "data/catalogue/suggestions.h"

namespace pylo {

class RecsStore;

// Catalogue songs suggested through the artists a scope's songs hold ("taste" for the home,
// "playlist:" and an id for a playlist). Builds are fresh for 6 hours, 5 minutes after one
// that found nothing, and again at once when the scope's songs change. Turned-down songs are
// never suggested until the list is cleared.
class RecommendationsController : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kFreshMs = 21600000;
  static constexpr qint64 kEmptyRetryMs = 300000;

  // The set of suggestion keys the listener already has; asked once per build.
  using Owned = std::function<QSet<QString>()>;

  RecommendationsController(RecsStore& store, DeezerApiOptions catalogue, std::function<bool()> mayRun,
                            std::function<qint64()> nowMs = {});
  ~RecommendationsController() override;

  QList<Suggestion> forScope(const QString& scope) const { return suggestions_.value(scope); }
  bool building(const QString& scope) const { return building_.contains(scope); }
  // Starts a build on the next turn when the scope has none that is fresh for these songs.
  void ensure(const QString& scope, Owned owned, const TrackList& songs);
  void dismiss(const Suggestion& suggestion);
  void undismissAll();
  void clear();
  const QStringList& turnedDown() const { return turnedDown_; }

 signals:
  void changed();

 private:
  QCoro::Task<> build(QString scope, QStringList seeds, QString signature, Owned owned);
  QCoro::Task<QList<DeezerTrack>> tracksFor(QString seed);
  void saveTurnedDown();
  qint64 now() const { return nowMs_(); }

  RecsStore& store_;
  std::unique_ptr<DeezerApi> api_;
  std::function<bool()> mayRun_;
  std::function<qint64()> nowMs_;
  QHash<QString, QList<Suggestion>> suggestions_;
  QHash<QString, QString> signatures_;
  QHash<QString, qint64> builtAt_;
  QSet<QString> building_;
  QSet<QString> cameBackEmpty_;
  QStringList turnedDown_;
};

// "0" for no songs, else the count, the first and the last song's id.
QString signatureOf(const TrackList& songs);

}  // namespace pylo
