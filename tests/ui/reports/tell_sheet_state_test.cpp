#include "ui/reports/tell_sheet_state.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/async.h"
#include "ui/reports/report_screenshot.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// What the sheet handed on.
struct Sent {
  std::optional<DevReport> report;
  FilePlan plan = FilePlan::none;
  std::optional<QByteArray> shot;
  QString copied;
  int asked = 0;
};

TellSheetInputs inputsFor(Sent& sent, std::optional<FailureReport> report, bool signedIn = true,
                          std::optional<bool> answer = true) {
  TellSheetInputs inputs;
  inputs.report = std::move(report);
  inputs.shot = QByteArray("png");
  inputs.signedIn = signedIn;
  inputs.env = []() -> QCoro::Task<DevReportEnv> { co_return DevReportEnv{u"Pylo 1"_s, u"linux"_s, u"Debian 12"_s}; };
  inputs.unmetered = []() -> QCoro::Task<bool> { co_return false; };
  inputs.askMetered = [&sent, answer](qint64) -> QCoro::Task<std::optional<bool>> {
    ++sent.asked;
    co_return answer;
  };
  inputs.send = [&sent](DevReport r, FilePlan plan, std::optional<QByteArray> shot) -> QCoro::Task<DevSendResult> {
    sent.report = std::move(r);
    sent.plan = plan;
    sent.shot = std::move(shot);
    co_return DevSendResult::sent;
  };
  inputs.copyToForm = [&sent](const QString& text) { sent.copied = text; };
  return inputs;
}

// A signal that came while the call ran, or soon after.
bool got(QSignalSpy& spy) { return !spy.isEmpty() || spy.wait(5000); }

FailureReport failure() {
  return FailureReport{u"bug"_s, u"trackActions"_s, u"Play"_s, u"FileSystemException:2"_s,
                       u"open failed: '/home/ada/x.mp3'"_s};
}

TEST(TellSheetStateTest, FromSettingsAskForATopicAndWordsFirst) {
  Sent sent;
  TellSheetState state(inputsFor(sent, std::nullopt));
  test::await(state.load());
  EXPECT_EQ(state.topic(), QString());
  EXPECT_FALSE(state.shotOn());
  state.chooseTopic(u"idea"_s);
  EXPECT_FALSE(state.shotOn());
  EXPECT_FALSE(state.canSend());
  state.setNote(u"   \n"_s);
  EXPECT_FALSE(state.canSend());
  state.setNote(u"  shuffle by mood "_s);
  ASSERT_TRUE(state.canSend());

  QSignalSpy finished(&state, &TellSheetState::finished);
  state.send();
  ASSERT_TRUE(got(finished));
  EXPECT_EQ(finished.first().first().toInt(), int(DevSendResult::sent));
  ASSERT_TRUE(sent.report);
  EXPECT_EQ(sent.report->area, u"idea"_s);
  EXPECT_EQ(sent.report->topic, DevTopic::idea);
  EXPECT_EQ(sent.report->note, u"  shuffle by mood "_s);
  EXPECT_FALSE(sent.shot);
}

TEST(TellSheetStateTest, FromAnErrorSendsAtOnceWithTheScreenshot) {
  Sent sent;
  TellSheetState state(inputsFor(sent, failure()));
  EXPECT_FALSE(state.canSend());  // still loading
  test::await(state.load());
  EXPECT_EQ(state.topic(), u"bug"_s);
  EXPECT_TRUE(state.shotOn());
  EXPECT_TRUE(state.canSend());
  EXPECT_EQ(state.tried(), u"Play"_s);
  EXPECT_EQ(state.wrong(), u"FileSystemException:2\nopen failed: '<path>'"_s);
  EXPECT_EQ(state.deviceFact(), u"linux Debian 12"_s);

  QSignalSpy finished(&state, &TellSheetState::finished);
  state.send();
  ASSERT_TRUE(got(finished));
  ASSERT_TRUE(sent.report);
  EXPECT_EQ(sent.report->area, u"trackActions"_s);
  EXPECT_EQ(sent.report->code, u"FileSystemException:2"_s);
  EXPECT_EQ(sent.shot, QByteArray("png"));
  EXPECT_EQ(sent.plan, FilePlan::none);
}

TEST(TellSheetStateTest, DismissingTheMeteredQuestionKeepsTheSheetOpen) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"big.mp3"_s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(file.resize(kReportMeteredAsk + 1));
  file.close();
  Track track;
  track.id = u"t1"_s;
  track.sourceId = u"local"_s;
  track.ref = path;
  track.title = u"Big"_s;

  for (const std::optional<bool> answer : {std::optional<bool>(), std::optional<bool>(false)}) {
    Sent sent;
    TellSheetInputs inputs = inputsFor(sent, failure(), true, answer);
    inputs.track = makeTrack(track);
    TellSheetState state(std::move(inputs));
    test::await(state.load());
    QSignalSpy finished(&state, &TellSheetState::finished);
    QSignalSpy changed(&state, &TellSheetState::changed);
    state.send();
    if (!answer) {
      while (state.sending()) ASSERT_TRUE(changed.wait(5000));
      EXPECT_TRUE(finished.isEmpty());
      EXPECT_TRUE(state.canSend());
      EXPECT_FALSE(sent.report);
    } else {
      ASSERT_TRUE(got(finished));
      EXPECT_EQ(sent.plan, FilePlan::declinedOnMobile);
    }
    EXPECT_EQ(sent.asked, 1);
  }
}

TEST(TellSheetStateTest, SignedOutCopiesTheReportIntoTheForm) {
  Sent sent;
  TellSheetState state(inputsFor(sent, failure(), false));
  test::await(state.load());
  EXPECT_FALSE(state.canSend());
  QSignalSpy finished(&state, &TellSheetState::finished);
  state.copyToForm();
  ASSERT_EQ(finished.size(), 1);
  EXPECT_FALSE(finished.first().first().isValid());
  EXPECT_TRUE(sent.copied.startsWith(u"Topic: bug\nArea: trackActions\nTried: Play\n"_s));
  EXPECT_FALSE(sent.copied.contains(u"/home/ada"_s));
}

TEST(ReportScreenshotTest, RatioIsCappedAndFallsBackWhenTooLarge) {
  const auto pngSize = [](const QByteArray& png) { return QImage::fromData(png, "PNG").size(); };
  const QImage plain(400, 300, QImage::Format_RGB32);
  QImage flat = plain;
  flat.fill(Qt::darkCyan);
  const auto capped = reportShotOf(flat, QSize(200, 150), 2.0);
  ASSERT_TRUE(capped);
  EXPECT_EQ(pngSize(*capped), QSize(300, 225));

  // Noise does not compress: at 1.5 it is over the limit, at 1.0 it fits.
  QImage noise(1920, 1200, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < noise.height(); ++y) {
    auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
    for (int x = 0; x < noise.width(); ++x) line[x] = random.generate();
  }
  const auto fallen = reportShotOf(noise, QSize(1280, 800), 1.5);
  ASSERT_TRUE(fallen);
  EXPECT_LE(fallen->size(), kReportShotLimit);
  EXPECT_EQ(pngSize(*fallen), QSize(1280, 800));

  EXPECT_FALSE(reportShotOf(QImage(), QSize(10, 10), 1.0));
}

}  // namespace
}  // namespace pylo
