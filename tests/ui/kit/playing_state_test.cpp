#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/theme/pylo_colors.h"
#include "ui/motion/pylo_motion.h"
#include "ui/kit/eq_bars_state.h"
#include "ui/kit/pylo_context.h"
#include "ui/kit/selected_listenable.h"
#include "ui/kit/shown_listenable.h"
#include "ui/kit/song_look.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

struct LookCase {
  const char* name;
  std::optional<QString> current;
  bool playing;
  SongLook expected;
};

class SongLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(SongLookTest, ComparesTheRowsSongWithTheCurrentEntry) {
  const auto& c = GetParam();
  EXPECT_EQ(songLook(c.current, c.playing, QStringLiteral("a")), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SongLookTest,
                         ::testing::Values(LookCase{"CurrentPlaying", QStringLiteral("a"), true, {true, true}},
                                           LookCase{"CurrentPaused", QStringLiteral("a"), false, {true, false}},
                                           LookCase{"OtherWhilePlaying", QStringLiteral("b"), true, {false, false}},
                                           LookCase{"EmptyQueue", std::nullopt, true, {false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

class Source : public QObject {
  Q_OBJECT
 signals:
  void changed();
};

TEST(SelectedListenableTest, FollowsItsSourceOnlyWhileWatched) {
  Source source;
  int value = 1;
  int selections = 0;
  SelectedListenable selected(&source, SIGNAL(changed()), [&] {
    ++selections;
    return QVariant(value);
  });
  emit source.changed();
  EXPECT_FALSE(selected.attached());
  EXPECT_EQ(selections, 0);

  int told = 0;
  auto link = QObject::connect(&selected, &SelectedListenable::changed, [&] { ++told; });
  EXPECT_TRUE(selected.attached());
  emit source.changed();
  EXPECT_EQ(told, 0) << "an equal value stays silent";
  value = 2;
  emit source.changed();
  EXPECT_EQ(told, 1);

  QObject::disconnect(link);
  const int before = selections;
  emit source.changed();
  EXPECT_EQ(selections, before);
  EXPECT_FALSE(selected.attached());
  emit source.changed();
  EXPECT_EQ(selections, before);
}

TEST(PyloContextTest, AScopeAccentWinsOverTheAppAccent) {
  const AppAccentValues app{0xFF112233, 0xFF112234, 0xFF112235, 0xFF112236};
  const PyloScopeAccent scope{0xFF00AA00, 0xFF00AB00, 0xFF00AC00};
  const auto inScope = accentsInEffect(scope, app, PyloColors::paint());
  EXPECT_EQ(inScope.accent, scope.adjusted);
  EXPECT_EQ(inScope.text, scope.text);
  EXPECT_EQ(inScope.picked, scope.picked);
  EXPECT_EQ(inScope.ownPicked, scope.picked);
  const auto outside = accentsInEffect(std::nullopt, app, PyloColors::paint());
  EXPECT_EQ(outside.accent, app.adjusted);
  EXPECT_EQ(outside.ownPicked, app.ownPicked);
  EXPECT_EQ(outside.glyph, PyloColors::paint().accentGlyph(app.adjusted));
}

class EqBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
  }

  QQuickItem* load(const QByteArray& source) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(root) << component.errorString().toStdString();
    if (root) root->setParentItem(window.contentItem());
    return root.get();
  }

  ScreenObjects screens;
  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> root;
};

TEST_F(EqBarsTest, BarsStopWhenEitherViewportHidesThem) {
  auto* page = load(
      "import QtQuick\nimport Pylo.Ui\n"
      "Flickable { width: 100; height: 100; contentHeight: 1000; objectName: 'outer'\n"
      "  Flickable { y: 10; width: 100; height: 20; contentWidth: 1000; objectName: 'rail'\n"
      "    EqBarsState { objectName: 'bars'; x: 10; width: 11; height: 14; playing: true } } }");
  ASSERT_TRUE(page);
  auto* bars = page->findChild<EqBarsState*>(QStringLiteral("bars"));
  auto* rail = page->findChild<QQuickItem*>(QStringLiteral("rail"));
  ASSERT_TRUE(bars && rail);
  bars->checkNow();
  EXPECT_TRUE(bars->animate());

  rail->setProperty("contentX", 30);
  bars->checkNow();
  EXPECT_FALSE(bars->inView());
  EXPECT_FALSE(bars->animate());
  rail->setProperty("contentX", 0);
  bars->checkNow();
  EXPECT_TRUE(bars->animate());

  page->setProperty("contentY", 30);
  bars->checkNow();
  EXPECT_FALSE(bars->animate()) << "the outer page scrolled the rail away";
}

TEST_F(EqBarsTest, ReducedMotionRestsTheBars) {
  EqBarsState bars;
  bars.follow(screens.motion);
  bars.setPlaying(true);
  EXPECT_TRUE(bars.animate());
  screens.motion.setPreferred(true);
  EXPECT_FALSE(bars.animate());
  EXPECT_DOUBLE_EQ(EqBarsState::restValue(0), 0.6);
  EXPECT_DOUBLE_EQ(EqBarsState::restValue(1), 1.0);
  EXPECT_DOUBLE_EQ(EqBarsState::restValue(2), 0.4);
  EXPECT_DOUBLE_EQ(EqBarsState::heightAt(14, 0), 4);
  EXPECT_DOUBLE_EQ(EqBarsState::heightAt(14, 1), 14);
}

TEST(ShownListenableTest, AHiddenScreenDropsChangesAndCatchesUpOnceWhenShown) {
  Source source;
  ShownListenable gate;
  gate.listenTo(&source, SIGNAL(changed()));
  QSignalSpy rebuilds(&gate, &ShownListenable::changed);
  emit source.changed();
  EXPECT_EQ(rebuilds.count(), 1);
  gate.setShown(false);
  emit source.changed();
  emit source.changed();
  EXPECT_EQ(rebuilds.count(), 1) << "nothing is rebuilt while hidden";
  gate.setShown(true);
  EXPECT_EQ(rebuilds.count(), 2) << "one rebuild with the latest state";
}

}  // namespace
}  // namespace pylo

#include "playing_state_test.moc"
