#include "data/audio/decode_guard.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/storage/file_ops.h"

namespace pylo {
namespace {

QString nameOf(DecodeGuard::Suspect kind) {
  switch (kind) {
    case DecodeGuard::Suspect::waiting: return QStringLiteral("waiting");
    case DecodeGuard::Suspect::retry: return QStringLiteral("retry");
    case DecodeGuard::Suspect::gaveUp: return QStringLiteral("gaveUp");
  }
  return {};
}

std::optional<DecodeGuard::Suspect> kindNamed(const QString& name) {
  for (DecodeGuard::Suspect kind :
       {DecodeGuard::Suspect::waiting, DecodeGuard::Suspect::retry, DecodeGuard::Suspect::gaveUp})
    if (nameOf(kind) == name) return kind;
  return std::nullopt;
}

bool isWhole(const QJsonValue& value) { return value.isDouble() && value.toDouble() == double(value.toInteger()); }

// [text, whole, whole] as the text and the stamp.
std::optional<std::pair<QString, FileStamp>> triple(const QJsonValue& value) {
  const QJsonArray array = value.toArray();
  if (!value.isArray() || array.size() != 3 || !array[0].isString() || !isWhole(array[1]) || !isWhole(array[2]))
    return std::nullopt;
  return std::pair{array[0].toString(), FileStamp{array[1].toInteger(), array[2].toInteger()}};
}

}  // namespace

void DecodeGuard::open(const std::optional<QString>& folder) {
  if (!folder) return;
  file_ = *folder + QStringLiteral("/guard.json");
  const auto read = fileops::readFile(*file_);
  if (!read) {
    qWarning().noquote() << "Pylo: waveform guard unavailable (" << read.error().message << ")";
    return;
  }
  const QJsonObject stored = read->has_value() ? QJsonDocument::fromJson(**read).object() : QJsonObject();
  const QJsonObject suspects = stored.value(QStringLiteral("suspects")).toObject();
  for (auto it = suspects.begin(); it != suspects.end(); ++it) {
    const auto entry = triple(it.value());
    if (!entry) continue;
    if (const std::optional<Suspect> kind = kindNamed(entry->first)) suspects_.insert(it.key(), {*kind, entry->second});
  }
  if (const auto decoding = triple(stored.value(QStringLiteral("decoding")))) {
    const auto& [id, stamp] = *decoding;
    const auto known = suspects_.constFind(id);
    if (known != suspects_.cend() && known->kind == Suspect::retry && known->stamp == stamp) {
      suspects_.insert(id, {Suspect::gaveUp, stamp});
      qWarning().noquote() << "Pylo: the shape of" << id << "was being read as Pylo last stopped; not reading it again";
    } else {
      suspects_.insert(id, {Suspect::waiting, stamp});
      qWarning().noquote() << "Pylo: the shape of" << id << "was being read as Pylo last stopped; skipping it once";
    }
  } else {
    for (Entry& entry : suspects_)
      if (entry.kind == Suspect::waiting) entry.kind = Suspect::retry;
  }
  save(std::nullopt);
}

bool DecodeGuard::skips(const QString& id, const FileStamp& stamp) {
  const auto known = suspects_.constFind(id);
  if (known == suspects_.cend()) return false;
  if (known->stamp != stamp) {
    // The song file changed: what crashed before may read well now.
    suspects_.remove(id);
    return false;
  }
  return known->kind != Suspect::retry;
}

void DecodeGuard::starting(const QString& id, const FileStamp& stamp) { save(std::pair{id, stamp}); }

void DecodeGuard::finished(const QString& id) {
  const auto known = suspects_.constFind(id);
  if (known != suspects_.cend() && known->kind == Suspect::retry) suspects_.remove(id);
  save(std::nullopt);
}

void DecodeGuard::save(const std::optional<std::pair<QString, FileStamp>>& decoding) {
  if (!file_) return;
  QJsonObject suspects;
  for (auto it = suspects_.cbegin(); it != suspects_.cend(); ++it)
    suspects.insert(it.key(), QJsonArray{nameOf(it->kind), it->stamp.size, it->stamp.modifiedMs});
  QJsonObject guard;
  guard.insert(QStringLiteral("decoding"),
               decoding ? QJsonValue(QJsonArray{decoding->first, decoding->second.size, decoding->second.modifiedMs})
                        : QJsonValue(QJsonValue::Null));
  guard.insert(QStringLiteral("suspects"), suspects);
  const auto written = fileops::writeFileAtomically(*file_, QJsonDocument(guard).toJson(QJsonDocument::Compact));
  if (!written) qWarning().noquote() << "Pylo: waveform guard not kept (" << written.error().message << ")";
}

}  // namespace pylo
