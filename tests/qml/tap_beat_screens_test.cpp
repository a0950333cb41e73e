#include <QProcess>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/stores/tap_beat_settings.h"
#include "domain/games/tap_round.h"
#include "playback/games/beat_clip.h"
#include "support/app_window.h"
#include "support/needs.h"
#include "support/quick_items.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The card and its round page in a real window over a real container whose library holds one
// 70-second click track at 120 bpm: the card finds its beat, and a round plays on mpv.
class TapBeatScreensTest : public test::AppWindowTest {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    const QString beat = music->filePath(u"beat.wav"_s);
    const auto sox = [](const QStringList& args) { return QProcess::execute(u"sox"_s, args) == 0; };
    made = sox({u"-r"_s, u"44100"_s, u"-c"_s, u"1"_s, u"-n"_s, u"-b"_s, u"16"_s, beat, u"synth"_s, u"1323s"_s,
                u"sine"_s, u"1500"_s, u"vol"_s, u"0.8"_s, u"pad"_s, u"0"_s, u"20727s"_s}) &&
           sox({beat, music->filePath(u"clicks.flac"_s), u"repeat"_s, u"139"_s});
    QFile::remove(beat);
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override {
    PYLO_NEED(made, "sox");
    StartupLog::begin(u"test"_s, std::nullopt);
    // The clip plays on mpv's null output, as the container's player does here.
    realClip = newBeatClip;
    newBeatClip = [] {
      return std::unique_ptr<BeatClip>(std::make_unique<PlayerBeatClip>(MediaPlayerOptions{u"null"_s}));
    };
    boot(music->path(), 1);
  }

  void TearDown() override {
    AppWindowTest::TearDown();
    newBeatClip = realClip;
  }

  BeatClipFactory realClip;

  void show() {
    AppWindowTest::show(
        "    TapBeatCard { id: card; objectName: \"tapBeatCard\"; width: 480; onOpenRound: round.active = true }\n"
        "    Loader { id: round; anchors.fill: parent; active: false\n"
        "      sourceComponent: Component { TapBeatRoundPage { game: card.game; onDone: { round.active = false; card.pageClosed() } } } }");
  }

  void press(const QString& name, int limitMs = 5000) {
    QQuickItem* button = waitFor(name, limitMs);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QMetaObject::invokeMethod(button, "activate");
  }

  static inline QTemporaryDir* music = nullptr;
  static inline bool made = false;
};

TEST_F(TapBeatScreensTest, FindsTheBeatThenPlaysARoundTappedByKeyboard) {
  show();
  ASSERT_FALSE(HasFatalFailure());
  press(u"tapBeatFind"_s);
  press(u"tapBeatPlayToday"_s, 60000);
  QQuickItem* page = waitFor(u"tapBeatRoundPage"_s);
  ASSERT_NE(page, nullptr);
  QQuickItem* status = waitFor(u"tapBeatStatus"_s);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->property("text").toString(), u"Listen for the beat"_s);
  // The first judged beat comes 3 s into the clip; a key before it is no tap.
  QQuickItem* card = item(u"tapBeatCard"_s);
  ASSERT_NE(card, nullptr);
  auto* game = card->property("game").value<QObject*>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(test::spinUntil([&] { return game->property("progress").toDouble() > 0.13; }, 30000));
  QTest::keyClick(window.get(), Qt::Key_Space);
  EXPECT_EQ(game->property("judged").toInt(), 1);
  EXPECT_NE(status->property("text").toString(), u"Listen for the beat"_s);
  // Leaving the round counts it, with every beat left open missed.
  QMetaObject::invokeMethod(page, "done");
  ASSERT_TRUE(test::spinUntil([&] { return item(u"tapBeatRoundPage"_s) == nullptr; }));
  const TapBeatStats stats = TapBeatStats::fromText(preferences.getString(u"tapBeatGame"_s).value_or(QString()));
  EXPECT_EQ(stats.played, 1);
  EXPECT_TRUE(stats.lastDailyAccuracy.has_value());
  EXPECT_NE(waitFor(u"tapBeatAnother"_s), nullptr);
}

}  // namespace
}  // namespace pylo
