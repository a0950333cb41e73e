#include "data/media/media_ops.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <chrono>
#include <unistd.h>

#include "core/async/completion.h"
#include "core/async/workers.h"
#include "core/storage/private_folder.h"
#include "core/storage/write_turns.h"
#include "core/text/app_lines.h"
#include "core/text/app_words.h"
#include "data/media/file_moves.h"
#include "data/media/tag_write.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using FieldsResult = MediaOpsResult<QSet<TagField>>;

constexpr auto turnLimit = 60s;
constexpr auto checkLimit = 6s;

const QStringList editableExtensions = {u".mp3"_s, u".m4a"_s, u".mp4"_s, u".flac"_s, u".wav"_s};

// The reference's text from its last "." on, lower-cased; empty without a ".".
QString extensionOf(const Track& track) {
  const qsizetype dot = track.ref.lastIndexOf(u'.');
  return dot < 0 ? QString() : track.ref.mid(dot).toLower();
}

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

Unexpected<MediaOpsFailure> failure(QString message) { return Unexpected{MediaOpsFailure{std::move(message)}}; }

// Hands a finished operation's value to a completion that someone else may complete first.
template <typename T>
QCoro::Task<> forwardInto(QCoro::Task<T> operation, Completion<T> done) {
  done.complete(co_await std::move(operation));
}

bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

MediaOpsFailure writeFailureOf(const tagwrite::WriteProblem& problem, const QString& path, const QString& title) {
  using tagwrite::WriteFailure;
  switch (problem.kind) {
    case WriteFailure::fileGone: return {appWords()->awFileGone};
    case WriteFailure::refused:
      qDebug().noquote() << u"Pylo: tag write refused ("_s + title + u": "_s + problem.message + u')';
      return {appWords()->awTagsNotRewritable};
    case WriteFailure::fileSystem: return {appLines()->writeRefused(problem.message)};
    case WriteFailure::damaged:
      qDebug().noquote() << u"Pylo: tag write found damaged tags ("_s + path + u')';
      return {path.toLower().endsWith(u".mp3"_s) ? appWords()->awTagsRepairFailed : appWords()->awTagsUnrepairable};
  }
  return {appWords()->awTagsNotEdited};
}

}  // namespace

MediaOps::MediaOps(const MediaSourceRegistry& registry, QString supportFolder)
    : registry_(registry), supportFolder_(std::move(supportFolder)) {
  hooks.renameNoReplace = filemoves::renameNoReplace;
  hooks.moveToTrash = [](const QString& path) { return QFile::moveToTrash(path); };
}

QString MediaOps::repairStaging() const {
  if (!supportFolder_.isEmpty()) return QDir(supportFolder_).filePath(u"repair-staging"_s);
  const QString own = privateTempFolder();
  return own.isEmpty() ? QString() : QDir(own).filePath(u"pylo-repair"_s);
}

TimerSource& MediaOps::timers() const { return hooks.timers ? *hooks.timers : TimerSource::system(); }

QCoro::Task<MediaOpsResult<QUrl>> MediaOps::playableUriOf(TrackPtr track) const {
  auto source = registry_.forTrack(*track);
  if (!source) co_return failure(source.error().message);
  const std::shared_ptr<MediaSource> owner = *source;
  const ResolveResult address = co_await owner->resolvePlayableUri(track);
  if (!address) co_return failure(address.error().message);
  co_return *address;
}

QCoro::Task<MediaOpsResult<QString>> MediaOps::filePathOf(TrackPtr track) const {
  const MediaOpsResult<QUrl> address = co_await playableUriOf(track);
  if (!address) co_return Unexpected{address.error()};
  if (!address->isLocalFile()) co_return failure(u"Not a file address: "_s + address->scheme());
  co_return address->toLocalFile();
}

TrackActionSet MediaOps::actionsFor(const Track& track) const { return registry_.actionsFor(track); }

bool MediaOps::canEditTags(const Track& track) { return editableExtensions.contains(extensionOf(track)); }

bool MediaOps::fieldSupported(const Track& track, TagField field) {
  const QString extension = extensionOf(track);
  if (extension.isEmpty()) return false;
  if (extension == u".wav"_s) return field != TagField::albumArtist && field != TagField::language;
  return true;
}

QCoro::Task<MediaOpsResult<void>> MediaOps::moveOne(TrackPtr track, QString folder) const {
  const MediaOpsResult<QString> path = co_await filePathOf(track);
  if (!path) co_return Unexpected{path.error()};
  const QString name = fileNameOf(*path);
  const QString target = QDir(folder).filePath(name);
  auto move = [from = *path, target, rename = hooks.renameNoReplace] {
    return filemoves::moveNoReplace(from, target, rename);
  };
  // In the file's write turn, so a tag write or a repair of it never runs under a move.
  auto inTurn = [move = std::move(move)]() -> QCoro::Task<WorkerResult<filemoves::MoveResult>> {
    co_return co_await runOffUi(move, u"file-move"_s);
  };
  const WorkerResult<filemoves::MoveResult> moved = co_await WriteTurns::take(*path, std::move(inTurn));
  if (!moved) co_return failure(appLines()->moveFailed(name + u" — "_s + moved.error().message));
  switch (moved->outcome) {
    case filemoves::MoveOutcome::moved: co_return MediaOpsResult<void>();
    case filemoves::MoveOutcome::targetExists: co_return failure(appLines()->moveTargetExists(name));
    case filemoves::MoveOutcome::failed: co_return failure(appLines()->moveFailed(name + u" — "_s + moved->reason));
  }
  co_return MediaOpsResult<void>();
}

QCoro::Task<MediaOpsResult<void>> MediaOps::moveToDirectory(TrackList tracks, QString folder) {
  for (const TrackPtr& track : tracks) {
    const MediaOpsResult<void> moved = co_await moveOne(track, folder);
    if (!moved) co_return moved;
  }
  co_return MediaOpsResult<void>();
}

QCoro::Task<MediaOpsResult<bool>> MediaOps::deleteTracks(TrackList tracks) {
  QStringList paths;
  for (const TrackPtr& track : tracks) {
    const MediaOpsResult<QString> path = co_await filePathOf(track);
    if (!path) co_return Unexpected{path.error()};
    paths << *path;
  }
  for (const QString& path : paths) {
    auto remove = [path] { return filemoves::removeFile(path); };
    const WorkerResult<int> removed = co_await runOffUi(std::move(remove), u"file-delete"_s);
    const QString reason = !removed ? removed.error().message : *removed ? filemoves::systemReason(*removed) : QString();
    if (!removed || *removed) co_return failure(appLines()->deleteFailed(fileNameOf(path), reason));
  }
  co_return true;
}

QCoro::Task<bool> MediaOps::canTrash() const {
  // The home trash of the freedesktop trash layout; trashing makes its folders when missing.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) co_return false;
  const QString trash = data + u"/Trash"_s;
  auto usable = [trash] {
    return QDir().mkpath(trash + u"/files"_s) && QDir().mkpath(trash + u"/info"_s) && writable(trash + u"/files"_s) &&
           writable(trash + u"/info"_s);
  };
  const WorkerResult<bool> answer = co_await runOffUi(std::move(usable), u"trash-check"_s);
  co_return answer && *answer;
}

QCoro::Task<TrashResult> MediaOps::trashTracks(TrackList tracks) {
  TrashResult result;
  for (const TrackPtr& track : tracks) {
    const MediaOpsResult<QString> path = co_await filePathOf(track);
    if (!path) {
      result.notTrashed << track;
      continue;
    }
    auto trash = [path = *path, move = hooks.moveToTrash] { return move(path); };
    const WorkerResult<bool> trashed = co_await runOffUi(std::move(trash), u"file-trash"_s);
    if (!trashed || !*trashed) {
      qDebug().noquote() << u"Pylo: could not move to the trash ("_s + *path + u')';
      result.notTrashed << track;
    }
  }
  result.allTrashed = result.notTrashed.isEmpty();
  co_return result;
}

QCoro::Task<bool> MediaOps::ensureWriteAccess(TrackList tracks) const {
  for (const TrackPtr& track : tracks) {
    const MediaOpsResult<QString> path = co_await filePathOf(track);
    if (!path || !writable(*path) || !writable(QFileInfo(*path).absolutePath())) co_return false;
  }
  co_return true;
}

QCoro::Task<MediaOpsResult<QSet<TagField>>> MediaOps::writeTags(TrackPtr track, TagEdit edit) {
  const MediaOpsResult<QString> path = co_await filePathOf(track);
  if (!path) co_return Unexpected{path.error()};
  if (!QFileInfo::exists(*path)) co_return failure(appWords()->awFileGone);

  // A turn that waited past the limit is dropped when it comes; one already running runs on.
  auto abandoned = std::make_shared<bool>(false);
  auto turn = [this, abandoned, path = *path, title = track->title, edit]() -> QCoro::Task<FieldsResult> {
    if (*abandoned) co_return failure(appWords()->awTagWriteTimedOut);
    co_return co_await writeInTurn(path, title, edit);
  };
  Completion<FieldsResult> done;
  const std::unique_ptr<PendingTimer> limit = timers().start(turnLimit, [done, abandoned]() mutable {
    *abandoned = true;
    done.complete(failure(appWords()->awTagWriteTimedOut));
  });
  forwardInto(WriteTurns::take(*path, std::move(turn)), done);
  co_return co_await done;
}

QCoro::Task<MediaOpsResult<QSet<TagField>>> MediaOps::writeInTurn(QString path, QString title, TagEdit edit) const {
  // A copy an interrupted repair left waiting goes back in first, so the edit lands on the
  // whole file.
  auto putBack = [path, staging = repairStaging()] { return putBackWaitingCopy(path, staging, writeBack); };
  const auto waiting = co_await runWorker(std::move(putBack), u"tag-repair"_s);
  if (!waiting || !*waiting || !waiting->value()) co_return failure(appWords()->awSongWaitsForRepair);
  const QMap<TagField, QString> wanted = tagwrite::wantedOf(edit);
  auto write = [path, edit, wanted] { return tagwrite::writeIntoCopy(path, edit, wanted); };
  auto written = co_await runWorker(std::move(write), u"tag-write"_s);
  if (!written) co_return failure(appWords()->awTagsNotEdited + u" ("_s + written.error().message + u")."_s);
  if (!*written && written->error().kind == tagwrite::WriteFailure::damaged && path.toLower().endsWith(u".mp3"_s)) {
    // Damaged MP3 tags are rebuilt from what they still hold, the audio kept as it is.
    auto rebuild = [path, edit, wanted] { return tagwrite::rebuildDamagedMp3(path, edit, wanted); };
    written = co_await runWorker(std::move(rebuild), u"tag-repair"_s);
    if (!written) co_return failure(appWords()->awTagRepairFailed + u" ("_s + written.error().message + u")."_s);
    if (!*written && written->error().kind == tagwrite::WriteFailure::fileSystem)
      co_return failure(appWords()->awTagRepairFailed + u" ("_s + written->error().message + u")."_s);
  }
  if (!*written) co_return Unexpected{writeFailureOf(written->error(), path, title)};
  const QSet<TagField> kept = written->value();

  QMap<TagField, QString> toConfirm = wanted;
  for (TagField field : kept) toConfirm.remove(field);
  auto check = [path, toConfirm, reader = hooks.storedTagsReader] {
    return tagwrite::readBack(path, toConfirm, reader);
  };
  const auto checked = co_await runWorker(std::move(check), u"tag-check"_s, {checkLimit, std::nullopt, &timers()});
  tagwrite::ReadBack back;
  if (!checked && checked.error().kind == WorkerFailure::gaveNoAnswer) {
    // Unconfirmed is not written: the caller must not report tags it never saw in the file.
    qDebug().noquote() << u"Pylo: reading tags back timed out ("_s + path + u')';
    back.problem = u"reading back timed out"_s;
  } else if (!checked) {
    back.problem = checked.error().message;
  } else {
    back = *checked;
  }
  if (back.problem) {
    const QString words = appWords()->awTagsDidNotStick;
    co_return failure(back.problem->isEmpty() ? words : words + u" ("_s + *back.problem + u')');
  }

  QSet<TagField> holds;
  Track probe;
  probe.ref = path;
  for (auto it = toConfirm.cbegin(); it != toConfirm.cend(); ++it) {
    const bool confirmed = back.stored ? tagwrite::storedValue(*back.stored, it.key()) == it.value()
                                       : fieldSupported(probe, it.key());
    if (confirmed) holds.insert(it.key());
  }
  co_return holds;
}

QCoro::Task<std::optional<StoredTags>> MediaOps::readStoredTags(TrackPtr track, int deadlineMs) const {
  const MediaOpsResult<QString> path = co_await filePathOf(track);
  if (!path) {
    qDebug().noquote() << u"Pylo: could not read stored tags ("_s + track->title + u": "_s + path.error().message + u')';
    co_return std::nullopt;
  }
  auto read = [path = *path, reader = hooks.storedTagsReader] { return reader(path); };
  const auto answer = co_await runWorker(std::move(read), u"tag-read"_s,
                                        {std::chrono::milliseconds(deadlineMs), std::nullopt, &timers()});
  if (!answer && answer.error().kind == WorkerFailure::gaveNoAnswer) {
    qDebug().noquote() << u"Pylo: reading tags back timed out ("_s + *path + u')';
    co_return std::nullopt;
  }
  const QString error = !answer ? answer.error().message : !*answer ? answer->error().message : QString();
  if (!answer || !*answer) {
    qDebug().noquote() << u"Pylo: reading tags back failed ("_s + *path + u": "_s + error + u')';
    co_return std::nullopt;
  }
  co_return answer->value();
}

}  // namespace pylo
