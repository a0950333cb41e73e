#include "state/library/marks_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/async/completion.h"
#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "support/preference_writes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TrackPtr song(const QString& id, qint64 durationMs, const QString& source = u"local"_s) {
  Track t;
  t.id = id;
  t.sourceId = source;
  t.ref = u"/music/"_s + id + u".flac"_s;
  t.title = id;
  t.durationMs = durationMs;
  return makeTrack(std::move(t));
}

class MarksControllerTest : public testing::Test {
 protected:
  std::unique_ptr<MarksController> make() {
    auto marks = std::make_unique<MarksController>(prefs, &timers);
    marks->trackLookup = [this](const QString& id) { return library.value(id); };
    return marks;
  }
  QString stored() const { return prefs.getString(u"trackMarks"_s).value_or(QString()); }

  Preferences prefs;
  test::ManualTimers timers;
  QHash<QString, TrackPtr> library{{u"a"_s, song(u"a"_s, 200000)}, {u"b"_s, song(u"b"_s, 0)}};
};

TEST_F(MarksControllerTest, SetTrimSanitisesAgainstTheSongsDuration) {
  auto marks = make();
  marks->setTrim(u"a"_s, 5000, 5800);
  EXPECT_EQ(marks->forTrack(u"a"_s), (TrackMarks{5000, 0, 0}));
  marks->setTrim(u"a"_s, std::nullopt, 6001);
  EXPECT_EQ(marks->forTrack(u"a"_s), (TrackMarks{5000, 6001, 0}));
  marks->setTrim(u"a"_s, 200000, -1);
  EXPECT_EQ(marks->forTrack(u"a"_s), (TrackMarks{}));
  marks->setTrim(u"unknown"_s, 3000, 9000);
  EXPECT_EQ(marks->forTrack(u"unknown"_s), (TrackMarks{})) << "no lookup answer: no duration";
}

TEST_F(MarksControllerTest, ClearingTheLastMarkRemovesTheEntryAndZerosAreNeverWritten) {
  auto marks = make();
  marks->setTrim(u"a"_s, 1000, 9000);
  marks->noteResume(u"a"_s, 70000);
  marks->setTrim(u"a"_s, 0, std::nullopt);
  marks->flush();
  EXPECT_EQ(stored(), uR"({"a":{"e":9000,"r":70000}})"_s);
  marks->clearTrim(u"a"_s);
  marks->clearResume(u"a"_s);
  marks->flush();
  EXPECT_EQ(stored(), u"{}"_s);
  marks->noteResume(u"b"_s, 65000);
  marks->setTrim(u"b"_s, 1000, 5000);
  marks->flush();
  EXPECT_EQ(stored(), uR"({"b":{"r":65000}})"_s) << "a song without a duration keeps only its resume point";
}

TEST_F(MarksControllerTest, ResumePointsMoveOnlyByFiveSecondsAndQuietly) {
  auto marks = make();
  QSignalSpy told(marks.get(), &MarksController::changed);
  marks->noteResume(u"a"_s, 60000);
  marks->noteResume(u"a"_s, 64999);
  EXPECT_EQ(marks->forTrack(u"a"_s).resumeMs, 60000);
  marks->noteResume(u"a"_s, 65000);
  EXPECT_EQ(marks->forTrack(u"a"_s).resumeMs, 65000);
  marks->clearResume(u"a"_s);
  EXPECT_EQ(marks->forTrack(u"a"_s).resumeMs, 0);
  EXPECT_EQ(told.count(), 0);
  marks->setTrim(u"a"_s, 1000, std::nullopt);
  EXPECT_EQ(told.count(), 1);
}

TEST_F(MarksControllerTest, ARunOfChangesIsSavedOnceThreeSecondsAfterItsFirst) {
  auto marks = make();
  const int writes = test::writesDuring(prefs, [&] {
    for (int i = 1; i <= 5; ++i) marks->setTrim(u"a"_s, i * 1000, std::nullopt);
  });
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(timers.started(), (std::vector<std::chrono::milliseconds>{3000ms}));
  EXPECT_EQ(test::writesDuring(prefs, [&] { timers.fireNext(); }), 1);
  EXPECT_EQ(stored(), uR"({"a":{"s":5000}})"_s);
}

TEST_F(MarksControllerTest, FlushWritesAtOnceAndCancelsTheTimer) {
  auto marks = make();
  marks->setTrim(u"a"_s, 2000, std::nullopt);
  EXPECT_EQ(test::writesDuring(prefs, [&] { marks->flush(); }), 1);
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_EQ(test::writesDuring(prefs, [&] { marks->flush(); }), 0);
}


TEST_F(MarksControllerTest, MarksLoadInTheirStoredOrderAndReloadDropsUnsavedOnes) {
  test::await(prefs.setString(u"trackMarks"_s, uR"({"z":{"s":1000.7},"a":{"r":5},"n":{"s":0}})"_s));
  auto marks = make();
  EXPECT_EQ(marks->forTrack(u"z"_s), (TrackMarks{1000, 0, 0}));
  EXPECT_EQ(marks->forTrack(u"a"_s), (TrackMarks{0, 0, 5}));
  marks->noteResume(u"q"_s, 90000);
  marks->reload();
  EXPECT_EQ(marks->forTrack(u"q"_s), (TrackMarks{}));
  marks->noteResume(u"z"_s, 90000);
  marks->flush();
  EXPECT_EQ(stored(), uR"({"z":{"s":1000,"r":90000},"a":{"r":5}})"_s);
}

class UnreadableMarksTest : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableMarksTest, AreQuarantinedAndNothingLoads) {
  Preferences prefs;
  const QString raw = QString::fromUtf8(GetParam());
  test::await(prefs.setString(u"trackMarks"_s, raw));
  test::ManualTimers timers;
  MarksController marks(prefs, &timers);
  EXPECT_EQ(marks.forTrack(u"a"_s), (TrackMarks{}));
  EXPECT_FALSE(prefs.contains(u"trackMarks"_s));
  EXPECT_EQ(prefs.getString(u"trackMarks.corrupt"_s), raw);
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"trackMarks"_s});
  marks.setTrim(u"a"_s, 0, std::nullopt);
  marks.noteResume(u"a"_s, 70000);
  marks.flush();
  EXPECT_EQ(prefs.getString(u"trackMarks"_s), uR"({"a":{"r":70000}})"_s) << "the next write replaces the value";
  EXPECT_EQ(prefs.getString(u"trackMarks.corrupt"_s), raw);
}

INSTANTIATE_TEST_SUITE_P(Values, UnreadableMarksTest,
                         testing::Values(R"([1,2])", R"({"a":{"s":1},"b":5})", R"({"a":{"s":"1000"}})", R"({"a":)"));

TEST_F(MarksControllerTest, PreampIsStoredClamped) {
  auto marks = make();
  QSignalSpy told(marks.get(), &MarksController::changed);
  marks->setPreampDb(9);
  EXPECT_EQ(prefs.getDouble(u"loudnessPreamp"_s), 6.0);
  marks->setPreampDb(-20);
  EXPECT_EQ(marks->preampDb(), -12.0);
  marks->setMode(NormalizeMode::album);
  EXPECT_EQ(prefs.getString(u"normalizeMode"_s), u"album"_s);
  marks->setNormalize(true);
  EXPECT_TRUE(marks->normalize());
  EXPECT_EQ(told.count(), 4);
}

TEST_F(MarksControllerTest, GainIsMeasuredOnceAndThenFollowsTheTags) {
  auto marks = make();
  marks->setNormalize(true);
  int reads = 0;
  Completion<Expected<Loudness, QString>> tags;
  marks->loudnessReader = [&](const Track&) -> QCoro::Task<Expected<Loudness, QString>> {
    ++reads;
    auto waiting = tags;
    co_return co_await waiting;
  };
  QSignalSpy told(marks.get(), &MarksController::changed);
  EXPECT_DOUBLE_EQ(marks->gainFor(u"a"_s), 1.0);
  EXPECT_DOUBLE_EQ(marks->gainFor(u"a"_s), 1.0);
  EXPECT_EQ(reads, 1);
  tags.complete(Loudness{std::nullopt, std::nullopt, -6.0, std::nullopt});
  ASSERT_TRUE(test::spinUntil([&] { return told.count() == 1; }));
  EXPECT_NEAR(marks->gainFor(u"a"_s), 0.50118723, 1e-6);
  EXPECT_EQ(reads, 1);
  marks->setNormalize(false);
  EXPECT_DOUBLE_EQ(marks->gainFor(u"a"_s), 1.0);
}

TEST_F(MarksControllerTest, AFailedReadIsLoggedAndGivesOne) {
  auto marks = make();
  marks->setNormalize(true);
  marks->loudnessReader = [](const Track&) -> QCoro::Task<Expected<Loudness, QString>> {
    co_return Unexpected(u"no tags"_s);
  };
  marks->gainFor(u"a"_s);
  EXPECT_DOUBLE_EQ(marks->gainFor(u"a"_s), 1.0);
}

TEST_F(MarksControllerTest, SongsThatAreNoLocalFilesGetOneWithoutARead) {
  library.insert(u"r"_s, song(u"r"_s, 0, u"radio"_s));
  auto marks = make();
  marks->setNormalize(true);
  int reads = 0;
  marks->loudnessReader = [&](const Track&) -> QCoro::Task<Expected<Loudness, QString>> {
    ++reads;
    co_return Loudness{};
  };
  QSignalSpy told(marks.get(), &MarksController::changed);
  EXPECT_DOUBLE_EQ(marks->gainFor(u"r"_s), 1.0);
  EXPECT_DOUBLE_EQ(marks->gainFor(u"r"_s), 1.0);
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(told.count(), 0);
}

}  // namespace
}  // namespace pylo
