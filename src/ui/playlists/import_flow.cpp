#include "ui/playlists/import_flow.h"

#include <QFileInfo>

#include "core/async/workers.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

SummaryTexts summaryTexts(const L& l, const ImportSummary& summary) {
  SummaryTexts texts;
  texts.title = l.impImported(summary.name);
  texts.spoken = l.impSummary(summary.found, summary.toCheck, summary.missing);
  if (summary.rowsInFile && summary.rowsRead && *summary.rowsInFile > *summary.rowsRead)
    texts.truncated = summary.fromLink ? l.impTruncatedLink(*summary.rowsInFile, *summary.rowsRead)
                                       : l.impTruncated(*summary.rowsInFile, *summary.rowsRead);
  if (summary.toCheck > 0) texts.checkRow = l.impCheckMatches(summary.toCheck);
  if (summary.toCheck + summary.missing > 0) texts.exportRow = l.impExportMissing();
  return texts;
}

namespace {

// Matches the playlist, creates it with its placeholders, opens it and shows the summary.
QCoro::Task<std::optional<qint64>> finishImport(ImportFlowPorts ports, ImportedPlaylist chosen,
                                                QHash<QString, CatalogueMatch> matches, bool fromLink) {
  // Matching a long playlist against a large library takes a while: off the UI thread.
  WorkerResult<ImportPlan> planned =
      co_await runOffUi([chosen, tracks = ports.libraryTracks()] { return planImport(chosen, tracks); },
                        u"import match"_s);
  if (!ports.shown()) co_return std::nullopt;
  const ImportPlan plan = planned ? std::move(*planned) : planImport(chosen, ports.libraryTracks());
  const Playlist created = ports.create(chosen.name, plan.ids, withDeezerMatches(plan.missing, matches));
  ports.openPlaylist(created.id);
  ImportSummary summary;
  summary.found = plan.matched;
  summary.missing = plan.notHere();
  summary.name = created.name;
  summary.playlistId = created.id;
  summary.toCheck = plan.withCandidates;
  summary.fromLink = fromLink;
  summary.rowsInFile = chosen.rows;
  summary.rowsRead = int(chosen.songs.size());
  co_await ports.showSummary(summary);
  co_return created.id;
}

}  // namespace

QCoro::Task<std::optional<qint64>> importPlaylistFile(ImportFlowPorts ports) {
  const QString path = co_await ports.pickFile();
  if (path.isEmpty() || !ports.shown()) co_return std::nullopt;
  const QString name = QFileInfo(path).fileName();
  const Expected<QString, PlaylistReadFailure> text = co_await ports.readFile(path, name);
  if (!ports.shown()) co_return std::nullopt;
  if (!text) {
    ports.showError(ImportFileProblem::unreadable, text.error().message);
    co_return std::nullopt;
  }
  WorkerResult<QList<ImportedPlaylist>> parsed =
      co_await runOffUi([name, text = *text] { return PlaylistIo::parseAll(name, text); }, u"playlist read"_s);
  if (!ports.shown()) co_return std::nullopt;
  const QList<ImportedPlaylist> playlists = parsed ? std::move(*parsed) : QList<ImportedPlaylist>();
  if (playlists.isEmpty()) {
    ports.showError(ImportFileProblem::notAPlaylist, formatOfFile(name));
    co_return std::nullopt;
  }
  int index = 0;
  if (playlists.size() > 1) {
    const std::optional<int> picked = co_await ports.whichPlaylist(playlists);
    if (!picked || *picked < 0 || *picked >= playlists.size() || !ports.shown()) co_return std::nullopt;
    index = *picked;
  }
  co_return co_await finishImport(std::move(ports), playlists.at(index), {}, false);
}

QCoro::Task<std::optional<qint64>> importPlaylistLink(ImportFlowPorts ports) {
  const std::optional<LinkFetch> fetched = co_await ports.askLink();
  if (!fetched || !fetched->playlist || !ports.shown()) co_return std::nullopt;
  co_return co_await finishImport(std::move(ports), *fetched->playlist, fetched->matches, true);
}

QVariantList whichPlaylistRows(const L& l, const QList<ImportedPlaylist>& playlists) {
  QVariantList rows;
  for (int i = 0; i < playlists.size(); ++i)
    rows.append(QVariantMap{{u"label"_s, playlists[i].name},
                            {u"detail"_s, l.countSongs(playlists[i].rows)},
                            {u"icon"_s, u"\u266B"_s},
                            {u"value"_s, i}});
  return rows;
}

QString formatOfFile(const QString& name) { return QFileInfo(name).suffix().toUpper(); }

}  // namespace pylo
