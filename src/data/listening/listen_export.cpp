#include "data/listening/listen_export.h"

#include <QDebug>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "core/async/workers.h"
#include "core/json/json_writer.h"
#include "core/storage/file_ops.h"
#include "data/listening/listen_json.h"
#include "domain/playlists/csv_guard.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

json::object exportObject(const ListenLogData& log, const QDateTime& now) {
  json::object days;
  for (const QString& key : log.days.keys()) days[key.toStdString()] = dayListeningToJson(log.days.at(key));
  json::array sessions;
  sessions.reserve(size_t(log.sessions.size()));
  for (const ListenSession& session : log.sessions) sessions.push_back(listenSessionToJson(session));
  json::array plays;
  plays.reserve(size_t(log.plays.size()));
  for (const PlayEvent& play : log.plays) plays.push_back(playEventToJson(play));

  json::object out;
  out["v"] = 1;
  out["exportedAt"] = toJsonString(localIsoText(now));
  out["days"] = std::move(days);
  out["sessions"] = std::move(sessions);
  out["plays"] = std::move(plays);
  out["playsTrimmed"] = log.playsTrimmed;
  return out;
}

QString encoded(const json::value& value, JsonLayout layout) { return QString::fromStdString(writeJson(value, layout)); }

// Halves away from zero.
qint64 wholeSeconds(qint64 ms) { return std::llround(double(ms) / 1000.0); }

bool written(const QString& path, const QString& text) {
  const StorageResult<> result = fileops::writeFileAtomically(path, text.toUtf8());
  if (!result) qDebug().noquote() << u"Pylo: could not write the listening export ("_s + result.error().message + u")"_s;
  return bool(result);
}

}  // namespace

QString localIsoText(const QDateTime& time) { return time.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s); }

QString logJson(const ListenLogData& log, const QDateTime& now) {
  return encoded(exportObject(log, now), JsonLayout::indented);
}

QCoro::Task<QString> logJsonInBackground(const ListenLogData& log, QDateTime now) {
  const auto object = std::make_shared<const json::value>(exportObject(log, now));
  WorkerResult<QString> text =
      co_await runOffUi([object] { return encoded(*object, JsonLayout::compact); }, u"log-export"_s);
  if (text) co_return *text;
  co_return encoded(*object, JsonLayout::compact);
}

QString csvField(const QString& text) { return quotedCsvField(guardCsvCell(text)); }

QString playsCsv(const QList<PlaysTableRow>& rows) {
  QString out = u"ended_at,track_id,title,artist,album,seconds\n"_s;
  for (const PlaysTableRow& row : rows) {
    out += csvField(localIsoText(row.endedAt)) + u',' + csvField(row.trackId) + u',' + csvField(row.title) + u',' +
           csvField(row.artist) + u',' + csvField(row.album) + u',' + QString::number(wholeSeconds(row.ms)) + u'\n';
  }
  return out;
}

Expected<ListeningExportFiles, ListeningExportFailure> writeListeningExport(const ListenLogData& log,
                                                                           const QList<PlaysTableRow>& rows,
                                                                           const QDateTime& now,
                                                                           const QString& parent) {
  // QTemporaryDir makes the folder under an unpredictable name, readable by the user alone.
  QTemporaryDir made(QDir(parent).filePath(u"pylo-export-XXXXXX"_s));
  if (!made.isValid()) {
    qDebug().noquote() << u"Pylo: could not make the export folder ("_s + made.errorString() + u")"_s;
    return Unexpected(ListeningExportFailure::noFolder);
  }
  made.setAutoRemove(false);
  const QString stamp = QString::number(now.toMSecsSinceEpoch());
  const QDir folder(made.path());
  ListeningExportFiles files{made.path(), folder.filePath(u"pylo_plays_"_s + stamp + u".csv"_s),
                             folder.filePath(u"pylo_listening_"_s + stamp + u".json"_s)};
  if (!written(files.playsPath, playsCsv(rows))) return Unexpected(ListeningExportFailure::playsNotWritten);
  if (!written(files.logPath, logJson(log, now))) return Unexpected(ListeningExportFailure::logNotWritten);
  return files;
}

}  // namespace pylo
