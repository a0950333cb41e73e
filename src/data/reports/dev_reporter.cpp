#include "data/reports/dev_reporter.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "core/storage/preferences.h"
#include "data/cloud/cloud_db.h"
#include "data/cloud/cloud_files.h"
#include "data/library/local_media_source.h"
#include "data/update/app_version.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString kSlotKey = u"devReports.nextSlot"_s;

QString slotFolder(const QString& uid, int slot) { return u"reports/%1/%2/"_s.arg(uid).arg(slot); }

}  // namespace

CloudDevReportBackend::CloudDevReportBackend(CloudDb& db, CloudFiles& files, std::function<qint64()> nowMs)
    : db_(&db), files_(&files), nowMs_(nowMs ? std::move(nowMs) : [] { return QDateTime::currentMSecsSinceEpoch(); }) {}

QCoro::Task<Expected<bool, CloudError>> CloudDevReportBackend::claim(QString documentId, CloudFields fields) {
  const QString path = u"reports/"_s + documentId;
  bool held = false;
  const qint64 now = nowMs_();
  const Expected<void, CloudError> ran =
      co_await db_->runTransaction([&](CloudTransaction& transaction) -> QCoro::Task<Expected<void, CloudError>> {
        const Expected<CloudDoc, CloudError> doc = co_await transaction.get(path);
        if (!doc) co_return Unexpected(doc.error());
        const QDateTime at = doc->data.value(u"at"_s).toDateTime();
        held = doc->exists && at.isValid() && at.toMSecsSinceEpoch() > now - kHeldMs;
        if (!held) transaction.write(CloudWrite::set(path, fields));
        co_return Expected<void, CloudError>();
      });
  if (!ran) co_return Unexpected(ran.error());
  co_return !held;
}

QCoro::Task<Expected<void, CloudError>> CloudDevReportBackend::upload(QString path, QByteArray bytes,
                                                                      QString contentType) {
  co_return co_await files_->upload(std::move(path), std::move(bytes), std::move(contentType));
}

CloudFields reportFields(const DevReport& report, const DevReportEnv& env, FilePlan plan, const QString& uid,
                         int slot, bool shot) {
  const QString folder = slotFolder(uid, slot);
  CloudFields fields{
      {u"from"_s, uid},
      {u"kind"_s, u"app"_s},
      {u"about"_s, cutText(report.area.isEmpty() ? u"error"_s : report.area, 64)},
      {u"quote"_s, cutText(report.detail(), 400)},
      {u"at"_s, FieldOp::serverTimestamp()},
      {u"slot"_s, qint64(slot)},
      {u"code"_s, cutText(report.code, 64)},
      {u"tried"_s, cutText(report.tried, 200)},
      {u"version"_s, cutText(env.version, 64)},
      {u"platform"_s, cutText(env.platform, 16)},
      {u"os"_s, cutText(env.os, 64)},
      {u"cloudId"_s, plan == FilePlan::cloud && report.song ? cutText(report.song->cloudId.value_or(QString()), 200)
                                                             : QString()},
      {u"file"_s, QString()},
      {u"fileBytes"_s, qint64(0)},
      {u"fileNote"_s, nameOf(plan)},
      {u"topic"_s, nameOf(report.topic)},
      {u"note"_s, cutText(report.note.trimmed(), 1000)},
      {u"shot"_s, shot ? folder + u"shot.png"_s : QString()},
  };
  if (const auto& song = report.song) {
    fields.insert(u"song"_s, QVariantMap{{u"title"_s, cutText(song->title, 200)},
                                         {u"artist"_s, cutText(song->artist, 200)},
                                         {u"album"_s, cutText(song->album, 200)},
                                         {u"format"_s, cutText(song->format, 8)},
                                         {u"size"_s, song->size.value_or(-1)}});
    if (plan == FilePlan::attach) {
      fields.insert(u"file"_s, folder + u"song."_s + reportSongExtension(song->format));
      fields.insert(u"fileBytes"_s, song->size.value_or(0));
    }
  }
  return fields;
}

DevReportSong reportSongOf(const Track& track, const std::optional<QString>& path, std::optional<qint64> bytes) {
  DevReportSong song;
  song.title = track.title;
  song.artist = track.displayArtist();
  song.album = track.album;
  song.format = DevReportSong::formatOf(path.value_or(track.ref));
  song.size = bytes;
  if (LocalMediaSource::isDeviceFile(track))
    song.path = path.value_or(track.ref);
  else
    song.cloudId = DevReportSong::cloudIdOf(track.sourceId, track.ref);
  return song;
}

DevReportSong reportSongWithSize(const Track& track) {
  if (!LocalMediaSource::isDeviceFile(track)) return reportSongOf(track);
  const QFileInfo file(track.ref);
  std::optional<qint64> bytes;
  if (file.isFile() && file.isReadable()) bytes = file.size();
  return reportSongOf(track, track.ref, bytes);
}

QCoro::Task<DevReportEnv> devReportEnv(QString osVersion) {
  const AppVersion version = co_await AppVersion::load();
  co_return DevReportEnv{version.label(), u"linux"_s, osVersion};
}

QCoro::Task<std::optional<FilePlan>> planFile(std::optional<DevReportSong> song, MeteredQuestion ask,
                                              bool unmetered) {
  const FilePlan plan = filePlanBeforeAsking(song);
  if (plan != FilePlan::attach) co_return plan;
  const qint64 size = song->size.value_or(0);
  if (unmetered || size <= kReportMeteredAsk || !ask) co_return plan;
  const std::optional<bool> upload = co_await ask(size);
  if (!upload) co_return std::nullopt;
  co_return *upload ? FilePlan::attach : FilePlan::declinedOnMobile;
}

DevReporter::DevReporter(Deps deps) : deps_(std::move(deps)) {}

void DevReporter::log(const QString& line) const {
  if (deps_.log)
    deps_.log(line);
  else
    qDebug().noquote() << line;
}

QCoro::Task<DevSendResult> DevReporter::send(DevReport report, FilePlan plan, std::optional<QByteArray> shot) {
  if (shot && (shot->isEmpty() || shot->size() > kReportShotLimit)) shot.reset();
  const QString uid = deps_.uid ? deps_.uid() : QString();
  if (uid.isEmpty()) co_return DevSendResult::notSignedIn;
  const DevReportEnv env = co_await deps_.env();
  const qint64 start = deps_.preferences->getInt(kSlotKey).value_or(0);
  std::optional<int> slot;
  for (int attempt = 0; attempt < kReportSlots && !slot; ++attempt) {
    const int candidate = int(((start + attempt) % kReportSlots + kReportSlots) % kReportSlots);
    const Expected<bool, CloudError> written = co_await deps_.backend->claim(
        u"app_%1_%2"_s.arg(uid).arg(candidate), reportFields(report, env, plan, uid, candidate, shot.has_value()));
    if (!written) {
      log(u"Pylo: could not send the report (%1)"_s.arg(cloudCode(written.error().kind)));
      co_return DevSendResult::failed;
    }
    if (*written) slot = candidate;
  }
  if (!slot) co_return DevSendResult::rateLimited;
  co_await deps_.preferences->setInt(kSlotKey, (*slot + 1) % kReportSlots);

  const QString folder = slotFolder(uid, *slot);
  bool shotFailed = false;
  if (shot) {
    const Expected<void, CloudError> sent = co_await deps_.backend->upload(folder + u"shot.png"_s, *shot, u"image/png"_s);
    if (!sent) {
      log(u"Pylo: the report's screenshot did not upload (%1)"_s.arg(cloudCode(sent.error().kind)));
      shotFailed = true;
    }
  }
  if (plan == FilePlan::attach && report.song && report.song->path) {
    const QString format = report.song->format;
    QFile file(*report.song->path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kReportSongLimit) bytes = file.readAll();
    QString failure = u"unreadable"_s;
    if (!bytes.isEmpty()) {
      const Expected<void, CloudError> sent = co_await deps_.backend->upload(
          folder + u"song."_s + reportSongExtension(format), bytes, reportSongContentType(format));
      failure = sent ? QString() : cloudCode(sent.error().kind);
    }
    if (!failure.isEmpty()) {
      log(u"Pylo: the report's song did not upload (%1)"_s.arg(failure));
      co_return DevSendResult::sentWithoutFile;
    }
  }
  co_return shotFailed ? DevSendResult::sentWithoutFile : DevSendResult::sent;
}

}  // namespace pylo
