#include "data/backdrop/art_tints.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "core/storage/app_storage.h"
#include "core/storage/file_ops.h"

namespace pylo {

namespace json = boost::json;
using namespace Qt::StringLiterals;

namespace {

const QString fileKey = u"art_tints.json"_s;
const QString storedArtPrefix = u"idb:"_s;
constexpr std::chrono::milliseconds saveWait{3000};

std::optional<TintPair> pairOf(const json::value& v) {
  if (!v.is_array() || v.get_array().size() != 2) return std::nullopt;
  Argb c[2];
  for (int i = 0; i < 2; ++i) {
    const json::value& n = v.get_array()[size_t(i)];
    if (n.is_int64()) c[i] = Argb(n.get_int64());
    else if (n.is_uint64()) c[i] = Argb(n.get_uint64());
    else return std::nullopt;
  }
  return TintPair{c[0], c[1]};
}

std::optional<QByteArray> pixelsOf(const QByteArray& bytes) {
  QImage image = QImage::fromData(bytes);
  if (image.isNull()) return std::nullopt;
  image = image.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

}  // namespace

QString coverFileName(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return cut < 0 ? path : path.mid(cut + 1);
}

ArtTintResolver::ArtTintResolver(AppStorage& storage, TimerSource& timers, QObject* parent)
    : QObject(parent), storage_(storage), timers_(timers) {}

ArtTintResolver::~ArtTintResolver() { *alive_ = false; }

void ArtTintResolver::load() {
  if (loading_) return;
  loading_ = true;
  QCoro::Task<> reading = readFile();
}

QCoro::Task<> ArtTintResolver::readFile() {
  const std::shared_ptr<bool> alive = alive_;
  const StorageResult<std::optional<QString>> text = co_await storage_.readString(fileKey);
  if (!*alive) co_return;
  Stored stored;
  if (text && *text) {
    boost::system::error_code error;
    const json::value root = json::parse((*text)->toStdString(), error);
    if (!error && root.is_object()) {
      for (const auto& member : root.get_object()) {
        const std::optional<TintPair> pair = pairOf(member.value());
        if (!pair) continue;
        const QString name = fromJsonString(member.key());
        if (!stored.pairs.contains(name)) stored.order.append(name);
        stored.pairs.insert(name, *pair);
      }
    }
  }
  stored_ = std::move(stored);
  emit changed();
}

std::optional<TintPair> ArtTintResolver::colorsFor(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  if (const auto hit = memory_.constFind(path); hit != memory_.cend()) return *hit;
  if (failed_.contains(path)) return std::nullopt;
  if (!stored_) {
    load();
    return std::nullopt;
  }
  if (const auto known = stored_->pairs.constFind(coverFileName(path)); known != stored_->pairs.cend()) {
    memory_.insert(path, *known);
    return *known;
  }
  // On a later turn, so the answer given here stays true until `changed()` tells otherwise.
  QTimer::singleShot(0, this, [this, path] { QCoro::Task<> extracting = extract(path); });
  return std::nullopt;
}

QCoro::Task<> ArtTintResolver::extract(QString path) {
  if (inFlight_.contains(path) || memory_.contains(path) || failed_.contains(path)) co_return;
  inFlight_.insert(path);
  const std::shared_ptr<bool> alive = alive_;
  std::optional<QByteArray> bytes;
  if (path.startsWith(storedArtPrefix)) {
    const StorageResult<std::optional<QByteArray>> read = co_await storage_.readBytes(path.mid(storedArtPrefix.size()));
    if (!*alive) co_return;
    if (read) bytes = *read;
  } else if (QFileInfo(path).isFile()) {
    const StorageResult<std::optional<QByteArray>> read = fileops::readFile(path);
    if (read) bytes = *read;
    else failed_.insert(path);
  }
  if (bytes) {
    if (const std::optional<QByteArray> pixels = pixelsOf(*bytes)) {
      const TintPair pair = dominantTintPair(*pixels);
      memory_.insert(path, pair);
      if (stored_) {
        const QString name = coverFileName(path);
        if (!stored_->pairs.contains(name)) stored_->order.append(name);
        stored_->pairs.insert(name, pair);
        scheduleSave();
      }
      inFlight_.remove(path);
      emit changed();
      co_return;
    }
    failed_.insert(path);  // bytes that are no picture: not tried again this run
  }
  inFlight_.remove(path);
}

void ArtTintResolver::scheduleSave() {
  dirty_ = true;
  if (saveTimer_) return;
  saveTimer_ = timers_.start(saveWait, [this] { flush(); });
}

void ArtTintResolver::flush() {
  saveTimer_.reset();
  if (dirty_ && !saving_) QCoro::Task<> writing = saveNow();
}

QCoro::Task<> ArtTintResolver::saveNow() {
  const std::shared_ptr<bool> alive = alive_;
  saving_ = true;
  while (dirty_ && stored_) {
    dirty_ = false;
    while (stored_->order.size() > storedLimit) stored_->pairs.remove(stored_->order.takeFirst());
    json::object o;
    for (const QString& name : stored_->order) {
      const TintPair& pair = stored_->pairs[name];
      o[toJsonString(name)] = json::array{std::uint64_t(pair.tint), std::uint64_t(pair.shade)};
    }
    const StorageResult<> written = co_await storage_.writeString(fileKey, QString::fromStdString(writeJson(o)));
    if (!*alive) co_return;
    if (!written) {
      dirty_ = true;
      qDebug().noquote() << u"Pylo: could not save art tints (write failed)"_s;
      break;
    }
  }
  saving_ = false;
}

}  // namespace pylo
