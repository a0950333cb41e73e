#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "state/mixer/mixer_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/quick_items.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using test::findItem;

// The DJ page and the beat maker in a real (offscreen) window below the app's scope, over a
// real service container whose mixer plays through SDL's dummy output.
class MixerScreensTest : public testing::Test {
 protected:
  void SetUp() override {
    qputenv("SDL_AUDIODRIVER", "dummy");
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.audioOutput = QStringLiteral("null");
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
  }
  void TearDown() override {
    window.reset();
    test::spinUntil([&] { return !services->mixer().ready(); });
    installSharedWords(lookupL(u"en"));
  }

  void show(const char* page) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Pylo\nimport Pylo.Ui\n"
                                 "Window { id: w; required property PyloApp app; width: 1280; height: 800; visible: true\n"
                                 "  AppScope { anchors.fill: parent; app: w.app\n    ") +
                          page + " { objectName: 'page'; anchors.fill: parent } } }",
                      QUrl());
    window.reset(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}})));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  QQuickItem* waitFor(const QString& name) {
    QQuickItem* found = nullptr;
    test::spinUntil([&] { return (found = findItem(window->contentItem(), name)) != nullptr; });
    return found;
  }

  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(MixerScreensTest, TheDjPageStartsTheMixerAndShowsTwoEmptyDecks) {
  show("DjScreen");
  EXPECT_TRUE(test::spinUntil([&] { return services->mixer().ready(); }));
  QQuickItem* play = waitFor("deckPlayA");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->property("label").toString(), "Play deck A");
  EXPECT_FALSE(play->isEnabled());
  ASSERT_NE(waitFor("deckLoadB"), nullptr);
  EXPECT_EQ(waitFor("deckLoadB")->property("label").toString(), "Load");
  QQuickItem* fader = waitFor("djCrossfader");
  ASSERT_NE(fader, nullptr);
  fader->setProperty("value", -1.0);
  QMetaObject::invokeMethod(fader, "moved");
  EXPECT_DOUBLE_EQ(services->mixer().crossfade(), -1.0);
  EXPECT_FALSE(waitFor("djNoEngine")->isVisible());
}

TEST_F(MixerScreensTest, TheBeatMakerPlacesSoundsOnTheLoop) {
  show("BeatsScreen");
  EXPECT_TRUE(test::spinUntil([&] { return services->mixer().ready(); }));
  QQuickItem* cell = waitFor("cell_kick_4");
  ASSERT_NE(cell, nullptr);
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, cell->mapToScene(QPointF(4, 4)).toPoint());
  EXPECT_TRUE(services->mixer().pattern().isOn(QStringLiteral("kick"), 4));
  EXPECT_TRUE(test::spinUntil([&] {
    return waitFor("beatsLoopHeading")->property("text").toString() == "1 of 8 sounds playing";
  }));
  cell->forceActiveFocus();
  QTest::keyClick(window.get(), Qt::Key_Space);
  EXPECT_FALSE(services->mixer().pattern().isOn(QStringLiteral("kick"), 4)) << "a square toggles from the keyboard too";
  QTest::keyClick(window.get(), Qt::Key_Space);
  ASSERT_NE(waitFor("pad_cowbell"), nullptr);
  QQuickItem* play = waitFor("beatsPlay");
  EXPECT_EQ(play->property("label").toString(), "Play");
  QMetaObject::invokeMethod(play, "tapped");
  EXPECT_TRUE(services->mixer().running());
  EXPECT_TRUE(test::spinUntil([&] { return services->mixer().playingStep().has_value(); }));
}

}  // namespace
}  // namespace pylo
