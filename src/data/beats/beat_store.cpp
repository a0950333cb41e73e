#include "data/beats/beat_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <boost/json/parse.hpp>

#include "core/async/workers.h"
#include "core/json/json_writer.h"
#include "core/storage/file_ops.h"
#include "core/stores/equalizer_settings.h"
#include "core/text/app_words.h"

namespace pylo {
namespace {

const QChar wordJoiner(0x2060);

std::optional<boost::json::value> parsed(const QString& text, QString& error) {
  boost::system::error_code ec;
  boost::json::value value = boost::json::parse(text.toStdString(), ec);
  if (ec) {
    error = QString::fromStdString(ec.message());
    return std::nullopt;
  }
  return value;
}

QStringList textsOf(const QList<Pad>& pads) {
  QStringList texts;
  for (const Pad& pad : pads) texts.append(QString::fromStdString(writeJson(pad.toJson())));
  return texts;
}

QStringList textsOf(const QList<SavedBeat>& beats) {
  QStringList texts;
  for (const SavedBeat& beat : beats) texts.append(QString::fromStdString(writeJson(beat.toJson())));
  return texts;
}

bool sameName(const QString& a, const QString& b) { return a.toLower() == b.toLower(); }

SavedBeat bounded(SavedBeat beat) {
  beat.name = beat.name.left(BeatStore::maxBeatNameLength);
  if (beat.pattern.steps().size() > std::size_t(BeatStore::maxPatternRows)) {
    std::vector<std::pair<QString, std::vector<bool>>> rows;
    for (const auto& [id, row] : beat.pattern.steps()) {
      if (rows.size() == std::size_t(BeatStore::maxPatternRows)) break;
      rows.emplace_back(id, std::vector<bool>(row.begin(), row.end()));
    }
    beat.pattern = BeatPattern(rows);
  }
  return beat;
}

}  // namespace

QString cleanPadExtension(const QString& extension) {
  QString kept;
  for (QChar c : extension)
    if (c.unicode() < 128 && c.isLetterOrNumber()) kept.append(c);
  return kept.isEmpty() ? QStringLiteral("wav") : kept;
}

BeatStore::BeatStore(EqualizerSettings& settings, QString supportFolder)
    : settings_(&settings), soundsFolder_(QDir(supportFolder).filePath(QStringLiteral("beats"))) {}

bool BeatStore::insideFolder(const Pad& pad) const {
  static const QRegularExpression customId(QStringLiteral("^custom-[0-9]{1,20}$"));
  if (!customId.match(pad.id).hasMatch()) return false;
  const QFileInfo file(pad.file);
  if (!file.isAbsolute() || !file.fileName().startsWith(pad.id + u'.')) return false;
  return QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(soundsFolder_);
}

QList<Pad> BeatStore::loadPads() const {
  QList<Pad> pads;
  for (const QString& text : settings_->customPads()) {
    QString error;
    const std::optional<boost::json::value> value = parsed(text, error);
    if (!value) {
      qWarning("Pylo: unreadable custom pad (%s)", qPrintable(error));
      continue;
    }
    std::optional<Pad> pad = Pad::fromJson(*value);
    if (!pad) continue;
    if (!insideFolder(*pad)) {
      qWarning("Pylo: custom pad left out (its sound lies outside the beats folder)");
      continue;
    }
    pad->label = pad->label.left(maxPadLabelLength);
    pads.append(*pad);
    if (pads.size() == maxCustomPads) break;
  }
  return pads;
}

QCoro::Task<> BeatStore::savePads(const QList<Pad>& pads) {
  QCoro::Task<> writing = settings_->setCustomPads(textsOf(pads));
  co_return;
}

QCoro::Task<std::optional<Pad>> BeatStore::savePad(QString label, QByteArray bytes, QString extension) {
  if (bytes.size() > maxPadBytes) {
    qWarning("Pylo: could not save custom sound (the file is larger than %lld bytes)", maxPadBytes);
    co_return std::nullopt;
  }
  if (loadPads().size() >= maxCustomPads) {
    qWarning("Pylo: could not save custom sound (there are %d pads already)", maxCustomPads);
    co_return std::nullopt;
  }
  const QString id = QStringLiteral("custom-") + QString::number(QDateTime::currentMSecsSinceEpoch() * 1000);
  const QString path = QDir(soundsFolder_).filePath(id + u'.' + cleanPadExtension(extension));
  const std::weak_ptr<int> life = life_;
  const WorkerResult<StorageResult<>> written =
      co_await runOffUi([path, bytes] { return fileops::writeFileAtomically(path, bytes); },
                        QStringLiteral("pad sound"));
  if (life.expired()) co_return std::nullopt;
  if (!written || !*written) {
    const QString why = !written ? written.error().message : written->error().message;
    qWarning("Pylo: could not save custom sound (%s)", qPrintable(why));
    co_return std::nullopt;
  }
  QString name = label.trimmed().left(maxPadLabelLength);
  if (name.isEmpty()) name = QString(appWords()->awMySound).remove(wordJoiner);
  const Pad pad{id, name, {}, path};
  QList<Pad> pads = loadPads();
  pads.append(pad);
  co_await savePads(pads);
  co_return pad;
}

QCoro::Task<> BeatStore::deletePadFile(QString id) {
  const QDir folder(soundsFolder_);
  const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : entries) {
    if (!name.startsWith(id + u'.')) continue;
    if (const StorageResult<> removed = fileops::removeFile(folder.filePath(name)); !removed) {
      qWarning("Pylo: could not delete custom sound (%s)", qPrintable(removed.error().message));
      break;
    }
  }
  co_return;
}

QList<SavedBeat> BeatStore::loadBeats() const {
  QList<SavedBeat> beats;
  for (const QString& text : settings_->savedBeats()) {
    QString error;
    const std::optional<boost::json::value> value = parsed(text, error);
    if (!value) {
      qWarning("Pylo: unreadable saved beat (%s)", qPrintable(error));
      continue;
    }
    SavedBeatRead read = savedBeatFromJson(*value);
    if (!read.fault.isEmpty()) {
      qWarning("Pylo: unreadable saved beat (%s)", qPrintable(read.fault));
      continue;
    }
    if (read.beat) beats.append(bounded(std::move(*read.beat)));
    if (beats.size() == maxSavedBeats) break;
  }
  return beats;
}

QCoro::Task<bool> BeatStore::saveBeat(SavedBeat beat) {
  beat = bounded(std::move(beat));
  QList<SavedBeat> beats = loadBeats();
  beats.removeIf([&](const SavedBeat& b) { return sameName(b.name, beat.name); });
  if (beats.size() >= maxSavedBeats) co_return false;
  beats.append(beat);
  QCoro::Task<> writing = settings_->setSavedBeats(textsOf(beats));
  co_return true;
}

QCoro::Task<> BeatStore::deleteBeat(QString name) {
  QList<SavedBeat> beats = loadBeats();
  beats.removeIf([&](const SavedBeat& b) { return sameName(b.name, name); });
  QCoro::Task<> writing = settings_->setSavedBeats(textsOf(beats));
  co_return;
}

}  // namespace pylo
