#include <QDebug>
#include <exception>

#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/track_actions.h"
#include "ui/actions/track_files.h"
#include "ui/kit/kit_dialogs.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString reportArea = u"trackActions"_s;

// What an operation ended with: its answer, or the failure to tell.
struct Ran {
  bool answer = false;
  std::optional<Failure> failure;
  QString message;  // the user's words, when the failure carries them
};

QCoro::Task<Ran> ranOf(TrackActions::Operation action) {
  Ran ran;
  try {
    const MediaOpsResult<bool> result = co_await action();
    if (result) {
      ran.answer = *result;
    } else {
      ran.message = result.error().message;
      ran.failure = Failure{u"MediaOpsFailure"_s, QString(), ran.message};
    }
  } catch (const std::exception& error) {
    ran.failure = Failure{u"exception"_s, QString(), QString::fromUtf8(error.what())};
  }
  co_return ran;
}

QCoro::Task<MediaOpsResult<bool>> completed(TrackActions::Step step) {
  const MediaOpsResult<void> done = co_await step();
  if (!done) co_return Unexpected(done.error());
  co_return true;
}

void logFailure(const QString& where, const Failure& failure) {
  qDebug().noquote() << failureLogLine(where, failure);
}

}  // namespace

QCoro::Task<bool> TrackActions::runOk(ActionScope scope, Operation action, QString title, TrackList songs) {
  const Ran ran = co_await ranOf(std::move(action));
  if (!ran.failure) co_return ran.answer;
  KitDialogs* dialogs = kitDialogsOf(scope);
  if (!scope.shown() || !dialogs) {
    logFailure(title, *ran.failure);
    co_return false;
  }
  FailureReport report = reportOfError(title, ran.failure);
  report.area = reportArea;
  const QVariant song = songs.size() == 1 ? QVariant(songs.first()->id) : QVariant();
  dialogs->error(title, ran.message, ran.failure, report, song, QString(), {}, {});
  co_return false;
}

QCoro::Task<bool> TrackActions::unattended(Operation action) {
  const Ran ran = co_await ranOf(std::move(action));
  if (!ran.failure) co_return ran.answer;
  logFailure(u"a track action"_s, *ran.failure);
  co_return false;
}

QCoro::Task<bool> TrackActions::run(ActionScope scope, Step action, TrackList songs, QString title) {
  Operation answering = [action = std::move(action)] { return completed(action); };
  co_return co_await runOk(std::move(scope), std::move(answering), std::move(title), std::move(songs));
}

QCoro::Task<bool> TrackActions::writeAllowed(ActionScope scope, TrackList tracks) {
  std::shared_ptr<TrackFiles> files = trackFilesOf(scope);
  if (!files) co_return false;
  if (co_await files->ensureWriteAccess(tracks)) co_return true;
  if (scope.shown()) toastIn(scope, L::of().taWriteRefused(tracks.size()));
  co_return false;
}

QCoro::Task<> TrackActions::reread(AppServices& services, TrackList tracks) {
  QSet<QString> refs;
  for (const TrackPtr& track : tracks) refs.insert(track->ref);
  LibraryController& library = services.library();
  co_await library.rescan(std::move(refs));
  const QHash<QString, TrackPtr>& byId = library.byId();
  TrackList fresh;
  for (const TrackPtr& track : tracks) {
    const auto found = byId.constFind(track->id);
    if (found != byId.constEnd()) fresh.append(found.value());
  }
  services.player().refreshTracks(fresh);
}

}  // namespace pylo
