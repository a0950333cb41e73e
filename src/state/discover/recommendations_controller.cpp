#include "state/discover/recommendations_controller.h"

#include <QDateTime>
#include <QTimer>

#include "core/stores/recs_store.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString signatureOf(const TrackList& songs) {
  if (songs.isEmpty()) return u"0"_s;
  return QString::number(songs.size()) + u':' + songs.front()->id + u':' + songs.back()->id;
}

RecommendationsController::RecommendationsController(RecsStore& store, DeezerApiOptions catalogue,
                                                     std::function<bool()> mayRun, std::function<qint64()> nowMs)
    : store_(store),
      api_(std::make_unique<DeezerApi>(std::move(catalogue))),
      mayRun_(std::move(mayRun)),
      nowMs_(std::move(nowMs)),
      turnedDown_(store.load()) {
  if (!nowMs_) nowMs_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

RecommendationsController::~RecommendationsController() { api_->close(); }

void RecommendationsController::ensure(const QString& scope, Owned owned, const TrackList& songs) {
  if (building_.contains(scope) || (mayRun_ && !mayRun_())) return;
  const qint64 life = cameBackEmpty_.contains(scope) ? kEmptyRetryMs : kFreshMs;
  const QString signature = signatureOf(songs);
  if (now() - builtAt_.value(scope, 0) < life && signatures_.value(scope) == signature) return;
  QStringList seeds = seedArtists(songs);
  if (seeds.isEmpty()) return;
  QTimer::singleShot(0, this, [this, scope, seeds, signature, owned = std::move(owned)] {
    QCoro::Task<> running = build(scope, seeds, signature, owned);
  });
}

QCoro::Task<QList<DeezerTrack>> RecommendationsController::tracksFor(QString seed) {
  const QList<DeezerArtist> found = co_await api_->searchArtists(seed);
  if (found.isEmpty()) co_return QList<DeezerTrack>{};
  QList<DeezerTrack> tracks;
  const QList<DeezerArtist> related = co_await api_->artistRelated(found.front().id, 2);
  for (const DeezerArtist& near : related.mid(0, 2)) tracks.append(co_await api_->artistTop(near.id, 6));
  if (tracks.isEmpty()) tracks = co_await api_->artistTop(found.front().id, 6);
  co_return tracks;
}

QCoro::Task<> RecommendationsController::build(QString scope, QStringList seeds, QString signature, Owned owned) {
  if (building_.contains(scope)) co_return;
  building_.insert(scope);
  emit changed();
  QList<SuggestionGroup> groups;
  for (const QString& seed : seeds) {
    QList<DeezerTrack> tracks = co_await tracksFor(seed);
    if (!tracks.isEmpty()) groups.append(SuggestionGroup{seed, std::move(tracks)});
  }
  if (groups.isEmpty()) {
    cameBackEmpty_.insert(scope);
  } else {
    cameBackEmpty_.remove(scope);
    const QSet<QString> down(turnedDown_.cbegin(), turnedDown_.cend());
    suggestions_.insert(scope, rankSuggestions(down, owned ? owned() : QSet<QString>{}, groups));
  }
  signatures_.insert(scope, signature);
  builtAt_.insert(scope, now());
  building_.remove(scope);
  emit changed();
}

void RecommendationsController::dismiss(const Suggestion& suggestion) {
  const QString key = keyOfDeezer(suggestion.track);
  if (!turnedDown_.contains(key)) turnedDown_.append(key);
  saveTurnedDown();
  for (auto it = suggestions_.begin(); it != suggestions_.end(); ++it)
    it->removeIf([&key](const Suggestion& s) { return keyOfDeezer(s.track) == key; });
  emit changed();
}

void RecommendationsController::undismissAll() {
  turnedDown_.clear();
  saveTurnedDown();
  builtAt_.clear();
  emit changed();
}

void RecommendationsController::clear() {
  suggestions_.clear();
  signatures_.clear();
  builtAt_.clear();
  emit changed();
}

void RecommendationsController::saveTurnedDown() { QCoro::Task<> saving = store_.save(turnedDown_); }

}  // namespace pylo
