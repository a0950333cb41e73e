#include "data/audio/waveforms.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "core/async/workers.h"
#include "core/storage/file_ops.h"
#include "data/audio/amplitudes.h"
#include "data/library/local_media_source.h"

namespace pylo {
namespace {

constexpr char magic[] = "PWF1";
constexpr qsizetype headerBytes = 20;

std::optional<QString> standardCacheFolder() {
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QString base = environment.value(QStringLiteral("XDG_CACHE_HOME"));
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
    const QString home = QDir::homePath();
    if (home.isEmpty()) return std::nullopt;
    base = home + QStringLiteral("/.cache");
  }
  const QString folder = base + QStringLiteral("/org.pylo.Pylo/waveforms");
  if (!QDir().mkpath(folder)) return std::nullopt;
  return folder;
}

QCoro::Task<Expected<std::vector<float>, QString>> decodeOffUi(const QString& path, int count) {
  auto work = [path, count] { return readAmplitudes(path, count); };
  auto reading = co_await runOffUi(std::move(work), QStringLiteral("waveform"));
  if (!reading) co_return Unexpected{reading.error().message};
  co_return std::move(*reading);
}

bool opens(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly);
}

}  // namespace

Waveforms::Waveforms(Ops ops) : ops_(std::move(ops)) {}

Waveforms::Ops Waveforms::defaultOps() { return {&decodeOffUi, &standardCacheFolder, &opens}; }

Waveforms& Waveforms::instance() {
  static Waveforms store(defaultOps());
  return store;
}

bool Waveforms::readable(const TrackPtr& track) {
  if (!track || track->sourceId != QStringLiteral("local") || track->ref.isEmpty() || track->durationMs > longestMs)
    return false;
  const qsizetype dot = track->ref.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return false;
  static const QStringList kinds{QStringLiteral("mp3"), QStringLiteral("flac"), QStringLiteral("wav"),
                                 QStringLiteral("wave"), QStringLiteral("ogg"), QStringLiteral("oga")};
  return kinds.contains(track->ref.mid(dot + 1).toLower());
}

std::optional<QByteArray> Waveforms::peek(const TrackPtr& track) const {
  if (!track) return std::nullopt;
  for (const auto& [id, shape] : memory_)
    if (id == track->id) return shape.isEmpty() ? std::nullopt : std::optional<QByteArray>(shape);
  return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> Waveforms::load(TrackPtr track) {
  if (!readable(track)) co_return std::nullopt;
  const QString id = track->id;
  for (qsizetype i = 0; i < memory_.size(); ++i) {
    if (memory_[i].first != id) continue;
    const QByteArray shape = memory_[i].second;
    memory_.move(i, memory_.size() - 1);
    co_return shape.isEmpty() ? std::nullopt : std::optional<QByteArray>(shape);
  }
  if (const auto shared = pending_.constFind(id); shared != pending_.cend()) {
    Completion<std::optional<QByteArray>> waiting = *shared;
    co_return co_await waiting;
  }
  Completion<std::optional<QByteArray>> reading;
  pending_.insert(id, reading);
  std::optional<QByteArray> shape = co_await read(std::move(track));
  pending_.remove(id);
  reading.complete(shape);
  co_return shape;
}

QCoro::Task<std::optional<QByteArray>> Waveforms::read(TrackPtr track) {
  const QString id = track->id;
  const QString path = LocalMediaSource::absolutePath(track->ref);
  const QFileInfo info(path);
  if (!info.isFile()) co_return std::nullopt;
  const FileStamp stamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
  const std::optional<QString> folder = ops_.cacheFolder ? ops_.cacheFolder() : std::nullopt;
  if (folder) {
    if (std::optional<QByteArray> cached = readCache(*folder, id, stamp)) {
      remember(id, *cached);
      co_return cached->isEmpty() ? std::nullopt : cached;
    }
  }
  if (!guardOpen_) {
    guardOpen_ = true;
    guard_.open(folder);
  }
  if (guard_.skips(id, stamp)) co_return std::nullopt;
  if (!co_await turn()) co_return std::nullopt;
  guard_.starting(id, stamp);
  const Expected<std::vector<float>, QString> readings = co_await ops_.decode(path, bars);
  std::optional<QByteArray> shape;
  if (readings) {
    shape = shapeOf(*readings);
  } else if (ops_.canOpen && ops_.canOpen(path)) {
    qWarning().noquote() << "Pylo: no waveform for" << id << "(UnreadableAudio(" + readings.error() + "))";
    shape = QByteArray();
  }
  guard_.finished(id);
  done();
  if (!shape) co_return std::nullopt;
  if (folder) writeCache(*folder, id, stamp, *shape);
  remember(id, *shape);
  co_return shape->isEmpty() ? std::nullopt : shape;
}

QByteArray Waveforms::shapeOf(const std::vector<float>& readings) {
  double peak = 0;
  for (float r : readings)
    if (std::isfinite(r)) peak = std::max(peak, double(r));
  QByteArray shape(qsizetype(readings.size()), '\0');
  if (peak <= 0.000001) return shape;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const float r = readings[i];
    if (!std::isfinite(r) || r <= 0) continue;
    shape[qsizetype(i)] = char(quint8(std::clamp(std::round(double(r) / peak * 255.0), 0.0, 255.0)));
  }
  return shape;
}

QString Waveforms::fileNameFor(const QString& trackId) {
  return QString::fromLatin1(QCryptographicHash::hash(trackId.toUtf8(), QCryptographicHash::Md5).toHex()) +
         QStringLiteral(".wave");
}

QCoro::Task<bool> Waveforms::turn() {
  if (!busy_) {
    busy_ = true;
    co_return true;
  }
  Completion<bool> mine;
  waiters_.push_back(mine);
  while (int(waiters_.size()) > waitersKept) {
    waiters_.front().complete(false);
    waiters_.pop_front();
  }
  co_return co_await mine;
}

void Waveforms::done() {
  if (waiters_.empty()) {
    busy_ = false;
    return;
  }
  // The song asked for last goes first.
  Completion<bool> next = waiters_.back();
  waiters_.pop_back();
  next.complete(true);
}

void Waveforms::remember(const QString& id, const QByteArray& shape) {
  memory_.removeIf([&](const auto& entry) { return entry.first == id; });
  memory_.append({id, shape});
  while (memory_.size() > memoryEntries) memory_.removeFirst();
}

std::optional<QByteArray> Waveforms::readCache(const QString& folder, const QString& id,
                                               const FileStamp& stamp) const {
  const auto read = fileops::readFile(folder + QLatin1Char('/') + fileNameFor(id));
  if (!read || !read->has_value()) return std::nullopt;
  const QByteArray& bytes = **read;
  if (bytes.size() < headerBytes || !bytes.startsWith(magic)) return std::nullopt;
  const qint64 size = qFromLittleEndian<qint64>(bytes.constData() + 4);
  const qint64 modified = qFromLittleEndian<qint64>(bytes.constData() + 12);
  if (size != stamp.size || modified != stamp.modifiedMs) return std::nullopt;
  return bytes.mid(headerBytes);
}

void Waveforms::writeCache(const QString& folder, const QString& id, const FileStamp& stamp,
                           const QByteArray& shape) {
  QByteArray bytes(magic, 4);
  char number[8];
  qToLittleEndian<qint64>(stamp.size, number);
  bytes.append(number, 8);
  qToLittleEndian<qint64>(stamp.modifiedMs, number);
  bytes.append(number, 8);
  bytes.append(shape);
  const auto written = fileops::writeFileAtomically(folder + QLatin1Char('/') + fileNameFor(id), bytes);
  if (!written) {
    qWarning().noquote() << "Pylo: waveform not kept (" << written.error().message << ")";
    return;
  }
  if (swept_) return;
  swept_ = true;
  // Nothing waits for the sweep: it runs on the pool and ends by itself.
  (void)QtConcurrent::run([folder] { sweepWaveFolder(folder, sweepAbove, sweepKeep); });
}

void sweepWaveFolder(const QString& folder, int above, int keep) {
  const QFileInfoList files =
      QDir(folder).entryInfoList({QStringLiteral("*.wave")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
  if (files.size() <= above) return;
  for (qsizetype i = 0; i < files.size() - keep; ++i)
    if (!QFile::remove(files[i].filePath())) return;
}

}  // namespace pylo
