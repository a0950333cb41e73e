#include "ui/playlists/missing_list_export.h"

#include <QDir>

#include "core/storage/file_ops.h"
#include "domain/playlists/import_review.h"
#include "l10n/messages.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/playlists/import_seams.h"
#include "ui/playlists/playlist_sheet_kit.h"

namespace pylo {

using namespace Qt::StringLiterals;

Expected<WrittenList, QString> writeMissingList(const QString& folder, const QString& playlistName,
                                                const QList<MissingSong>& records, MissingListKind kind) {
  if (folder.isEmpty()) return Unexpected(u"no folder for the list"_s);
  const bool csv = kind == MissingListKind::csv;
  const QString path = QDir(folder).filePath(missingListFileName(playlistName) + (csv ? u".csv"_s : u".txt"_s));
  const QString content = csv ? missingListCsv(records) : missingListText(records);
  const StorageResult<> written = fileops::writeFileAtomically(path, content.toUtf8());
  if (!written) return Unexpected(written.error().message);
  return WrittenList{path, csv ? u"text/csv"_s : u"text/plain"_s};
}

QCoro::Task<> exportMissingList(ActionScope scope, qint64 playlistId) {
  if (!scope.shown()) co_return;
  const std::optional<Playlist> playlist = scope.services->playlists().byId(playlistId);
  if (!playlist) co_return;
  const L& l = L::of();
  const QVariantList rows{
      QVariantMap{{u"icon"_s, u"\u2630"_s}, {u"label"_s, l.impAsText()}, {u"detail"_s, l.impAsTextSub()},
                  {u"value"_s, u"text"_s}},
      QVariantMap{{u"icon"_s, u"\u25A6"_s}, {u"label"_s, l.impAsCsv()}, {u"detail"_s, l.impAsCsvSub()},
                  {u"value"_s, u"csv"_s}}};
  const std::optional<QVariant> picked = co_await askRows(scope.engine, l.impExportMissing(), rows, true);
  if (!picked || !scope.shown()) co_return;
  const MissingListKind kind = picked->toString() == u"csv"_s ? MissingListKind::csv : MissingListKind::text;
  PlaylistsController& playlists = scope.services->playlists();
  QList<MissingSong> records;
  for (const QString& id : playlists.placeholdersIn(playlistId))
    if (std::optional<MissingSong> record = playlists.missingFor(id)) records.append(*record);
  ImportSeams& seams = importSeams();
  QString problem;
  const Expected<WrittenList, QString> written =
      writeMissingList(seams.missingListDir ? seams.missingListDir() : QString(), playlist->name, records, kind);
  if (!written) {
    problem = written.error();
  } else if (scope.shown() && seams.shareMissingList) {
    const Expected<ShareResult, Failure> shared = co_await seams.shareMissingList(
        scope, ShareRequest{l.impMissingShare(playlist->name), {ShareFile{written->path, written->mimeType}}});
    if (!shared) problem = shared.error().text.isEmpty() ? shared.error().typeName : shared.error().text;
  }
  if (problem.isEmpty() || !scope.shown()) co_return;
  if (KitDialogs* dialogs = kitDialogsOf(scope))
    dialogs->failure(l.errExportPlaylist(), Failure{u"ExportFailure"_s, QString(), problem}, std::nullopt, {}, {},
                     [scope, playlistId] { exportMissingList(scope, playlistId); });
}

}  // namespace pylo
