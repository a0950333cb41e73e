#include "data/podcasts/podcast_cache.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <boost/json.hpp>

#include "core/storage/app_storage.h"
#include "core/storage/write_turns.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

PodcastCache::PodcastCache(AppStorage& storage, QString supportFolder)
    : state_(std::make_shared<State>(State{&storage, 0})), supportFolder_(std::move(supportFolder)) {}

PodcastCache::~PodcastCache() { state_->storage = nullptr; }

QString PodcastCache::keyFor(const QString& text) {
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString PodcastCache::listKey(const QString& feed) { return u"podcasts/"_s + keyFor(feed) + u".json"_s; }

QCoro::Task<QList<Episode>> PodcastCache::read(QString feed) {
  const auto stored = co_await state_->storage->readString(listKey(feed));
  if (!stored) {
    qDebug().noquote() << u"Pylo: podcast cache read failed (%1)"_s.arg(stored.error().message);
    co_return {};
  }
  if (!*stored) co_return {};
  auto decoded = parseStoredJson(**stored);
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    qDebug().noquote() << u"Pylo: podcast cache read failed (%1)"_s.arg(error->message);
    co_return {};
  }
  const json::array* items = std::get<json::value>(decoded).if_array();
  if (!items) co_return {};
  QList<Episode> episodes;
  episodes.reserve(qsizetype(items->size()));
  for (const json::value& item : *items) {
    RecordReadError error;
    std::optional<Episode> episode = Episode::fromJson(item, feed, &error);
    if (!error.what.isEmpty()) {
      qDebug().noquote() << u"Pylo: podcast cache read failed (%1)"_s.arg(error.what);
      co_return {};
    }
    if (episode) episodes.push_back(std::move(*episode));
  }
  co_return episodes;
}

QCoro::Task<> PodcastCache::write(QString feed, QList<Episode> episodes) {
  json::array items;
  items.reserve(size_t(episodes.size()));
  for (const Episode& e : episodes) items.push_back(e.toJson());
  const QString key = listKey(feed);
  QString text = storedJsonText(items);
  const std::shared_ptr<State> state = state_;
  ++state->writes;
  // A write waits for the one before it; the cache may be gone by its turn.
  const auto written = co_await WriteTurns::take(key, [state, key, text = std::move(text)]() -> QCoro::Task<StorageResult<>> {
    if (!state->storage) co_return StorageResult<>{};
    co_return co_await state->storage->writeString(key, text);
  });
  --state->writes;
  if (!written) qDebug().noquote() << u"Pylo: podcast cache write failed (%1)"_s.arg(written.error().message);
}

QCoro::Task<> PodcastCache::forget(QString feed) {
  const QString key = listKey(feed);
  const std::shared_ptr<State> state = state_;
  ++state->writes;
  co_await WriteTurns::take(key, [state, key]() -> QCoro::Task<StorageResult<>> {
    if (!state->storage) co_return StorageResult<>{};
    co_return co_await state->storage->remove(key);
  });
  --state->writes;
}

QString PodcastCache::audioDir() const {
  const QString dir = supportFolder_ + u"/podcasts/audio"_s;
  QDir().mkpath(dir);
  return dir;
}

QString PodcastCache::audioPathFor(const QString& reference, const QString& audioUrl) const {
  return audioDir() + u'/' + keyFor(reference) + extensionFor(audioUrl);
}

QMap<QString, qint64> PodcastCache::downloadSizes() const {
  QMap<QString, qint64> sizes;
  const QDir dir(audioDir());
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
    sizes.insert(info.filePath(), info.size());
  }
  return sizes;
}

bool PodcastCache::isDownloadPath(const QString& path) const {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  if (!info.isAbsolute()) return false;
  // The parent as the file system resolves it, so ".." and links cannot lead elsewhere.
  const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
  const QString ours = QFileInfo(audioDir()).canonicalFilePath();
  return !ours.isEmpty() && parent == ours && !info.isSymLink();
}

QString PodcastCache::extensionFor(const QString& audioUrl) {
  const QUrl url(audioUrl);
  const QString path = (url.isValid() ? url.path() : audioUrl).toLower();
  static const QStringList extensions{u".mp3"_s, u".m4a"_s, u".m4b"_s, u".aac"_s, u".ogg"_s,
                                      u".opus"_s, u".wav"_s, u".flac"_s, u".mp4"_s, u".m4v"_s};
  for (const QString& ext : extensions) {
    if (path.endsWith(ext) || path.contains(ext + u'/')) return ext;
  }
  return u".mp3"_s;
}

}  // namespace pylo
