#include <QProcess>
#include <stdexcept>

#include "ui/actions/track_actions_fixture.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

using namespace test;

class TrackRunnersTest : public TrackActionsTest {};

TrackActions::Operation answering(MediaOpsResult<bool> result) {
  return [result] { return [](MediaOpsResult<bool> r) -> QCoro::Task<MediaOpsResult<bool>> { co_return r; }(result); };
}

QCoro::Task<MediaOpsResult<bool>> throwing() {
  throw std::runtime_error("disk on fire");
  co_return true;
}

const QString moveTitle = u"Couldn’t move the files"_s;

TEST_F(TrackRunnersTest, AnAnswerPassesThrough) {
  EXPECT_TRUE(await(TrackActions::runOk(scope(), answering(true), moveTitle)));
  EXPECT_FALSE(await(TrackActions::runOk(scope(), answering(false), moveTitle)));
  EXPECT_TRUE(noPanel());
}

// The error dialog names the song only when exactly one was acted on.
class RunnerSongsTest : public TrackRunnersTest, public testing::WithParamInterface<int> {};

TEST_P(RunnerSongsTest, AFailureShowsItsWordsUnderTheTitle) {
  const TrackList acted = library().tracks().mid(0, GetParam());
  auto result = launch(TrackActions::runOk(scope(), answering(Unexpected(MediaOpsFailure{u"Nothing was moved."_s})),
                                           moveTitle, acted));
  const QVariantMap error = waitForPanel();
  EXPECT_EQ(error.value(u"title"_s).toString(), moveTitle);
  EXPECT_EQ(error.value(u"message"_s).toString(), "Nothing was moved.");
  const QVariantMap report = error.value(u"report"_s).toMap();
  EXPECT_EQ(report.value(u"area"_s).toString(), "trackActions");
  EXPECT_EQ(report.value(u"where"_s).toString(), moveTitle);
  EXPECT_EQ(report.value(u"code"_s).toString(), "MediaOpsFailure");
  EXPECT_EQ(error.value(u"song"_s).isValid(), GetParam() == 1);
  EXPECT_FALSE(finish(result));
}

INSTANTIATE_TEST_SUITE_P(SongCounts, RunnerSongsTest, testing::Values(0, 1, 2));

TEST_F(TrackRunnersTest, AnErrorWithoutWordsShowsItsTextInTheDetails) {
  auto result = launch(TrackActions::runOk(scope(), [] { return throwing(); }, moveTitle));
  const QVariantMap error = waitForPanel();
  EXPECT_EQ(error.value(u"title"_s).toString(), moveTitle);
  EXPECT_TRUE(error.value(u"message"_s).toString().isEmpty());
  EXPECT_EQ(error.value(u"details"_s).toString(), "disk on fire");
  EXPECT_FALSE(finish(result));
}

TEST_F(TrackRunnersTest, OnceTheScreenIsGoneFailuresAreOnlyLogged) {
  caller.reset();
  EXPECT_FALSE(await(TrackActions::runOk(scope(), answering(Unexpected(MediaOpsFailure{u"No."_s})), moveTitle)));
  EXPECT_FALSE(await(TrackActions::unattended(answering(Unexpected(MediaOpsFailure{u"No."_s})))));
  EXPECT_FALSE(await(TrackActions::unattended([] { return throwing(); })));
  EXPECT_TRUE(await(TrackActions::unattended(answering(true))));
  EXPECT_TRUE(noPanel());
}

TEST_F(TrackRunnersTest, AStepIsTrueOnceItCompleted) {
  auto done = [] { return []() -> QCoro::Task<MediaOpsResult<void>> { co_return {}; }(); };
  EXPECT_TRUE(await(TrackActions::run(scope(), done, {}, moveTitle)));
  auto failing = [] {
    return []() -> QCoro::Task<MediaOpsResult<void>> { co_return Unexpected(MediaOpsFailure{u"No tags."_s}); }();
  };
  auto result = launch(TrackActions::run(scope(), failing, {}, u"Could not write tags"_s));
  EXPECT_EQ(waitForPanel().value(u"message"_s).toString(), "No tags.");
  EXPECT_FALSE(finish(result));
}

TEST_F(TrackRunnersTest, ARefusedWriteIsToldInAToast) {
  EXPECT_TRUE(await(TrackActions::writeAllowed(scope(), songs({"alpha.wav"}))));
  EXPECT_FALSE(screens.toasts.shown());
  files.writable = false;
  EXPECT_FALSE(await(TrackActions::writeAllowed(scope(), songs({"alpha.wav", "bravo.wav"}))));
  EXPECT_EQ(screens.toasts.message(), "Pylo wasn’t allowed to change these files, so nothing was saved.");
}

// Writes a short tone tagged with a title, keeping the file's time when it was there before.
void writeTitled(const QString& path, const QString& title) {
  const QFileInfo before(path);
  const std::optional<QDateTime> stamp = before.exists() ? std::optional(before.lastModified()) : std::nullopt;
  QProcess ffmpeg;
  ffmpeg.start(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=d=0.2"_s,
                             u"-metadata"_s, u"title="_s + title, path});
  ASSERT_TRUE(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0) << ffmpeg.readAllStandardError().toStdString();
  if (!stamp) return;
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(*stamp, QFileDevice::FileModificationTime));
}

TEST_F(TrackRunnersTest, ARereadSongReachesTheLibraryAndTheQueue) {
  const QString path = music.filePath(u"delta.flac"_s);
  ASSERT_NO_FATAL_FAILURE(writeTitled(path, u"Before"_s));
  await(library().rescan());
  queueAll();
  const TrackPtr delta = song(u"delta.flac"_s);
  ASSERT_TRUE(delta);
  ASSERT_EQ(delta->title, "Before");
  ASSERT_NO_FATAL_FAILURE(writeTitled(path, u"After"_s));
  await(library().rescan());
  EXPECT_EQ(song(u"delta.flac"_s)->title, "Before") << "an unchanged time keeps the old read";

  await(TrackActions::reread(*services, {delta}));
  EXPECT_EQ(song(u"delta.flac"_s)->title, "After");
  const TrackList queued = player().queue();
  const auto at = std::find_if(queued.begin(), queued.end(), [&](const TrackPtr& t) { return t->id == delta->id; });
  ASSERT_NE(at, queued.end());
  EXPECT_EQ((*at)->title, "After");
}

}  // namespace
}  // namespace pylo
