#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"
#include "state/audio/equalizer_controller.h"
#include "state/audio/outputs_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)
Q_IMPORT_QML_PLUGIN(PyloPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The equalizer page, the speed sheet and the output picker under a real service container.
const QByteArray kScreens = R"(
import QtQuick
import Pylo
import Pylo.Ui

AppScope {
    width: 1280
    height: 800
    Row {
        anchors.fill: parent
        EqScreen { width: 600; height: parent.height }
        SpeedSheet { width: 340 }
        OutputPickerSheet { width: 340 }
    }
}
)";

class EffectsScreens : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.audioOutput = QStringLiteral("null");
    inputs.supportFolder = dir.filePath(QStringLiteral("support"));
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
    QQmlComponent component(&engine);
    component.setData(kScreens, QUrl(QStringLiteral("qrc:/test/effects.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    root.reset(component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    ASSERT_TRUE(test::spinUntil([&] { return item("eqPreset_Rock") && item("speedPreset_1.5×"); }));
  }
  void TearDown() override {
    root.reset();
    installSharedWords(lookupL(u"en"));
  }
  QQuickItem* item(const QString& name) const { return find(qobject_cast<QQuickItem*>(root.get()), name); }
  static QQuickItem* find(QQuickItem* at, const QString& name) {
    if (!at) return nullptr;
    if (at->objectName() == name) return at;
    for (QQuickItem* child : at->childItems())
      if (QQuickItem* found = find(child, name)) return found;
    return nullptr;
  }
  void tap(const QString& name) {
    QQuickItem* target = item(name);
    ASSERT_NE(target, nullptr) << name.toStdString();
    QMetaObject::invokeMethod(target, "activate");
  }

  QTemporaryDir dir;
  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QObject> root;
};

TEST_F(EffectsScreens, TheEqualizerSwitchAndAPresetAreHeardOnThePlayer) {
  EXPECT_TRUE(item("eqWorkWithOff")->isVisible());
  EXPECT_LT(item("eqPreset_Rock")->opacity(), 0.5) << "dim while off";
  tap("eqSwitch");
  ASSERT_TRUE(services->equalizer().enabled());
  EXPECT_FALSE(item("eqWorkWithOff")->isVisible());
  tap("eqPreset_Rock");
  EXPECT_EQ(services->equalizer().preset(), QStringLiteral("Rock"));
  EXPECT_EQ(services->audioHandler().player().effects().bands, *eqPresetBands(QStringLiteral("Rock")));
  tap("eqBassBoost");
  EXPECT_TRUE(services->audioHandler().player().effects().bassBoost);
  EXPECT_FALSE(item("eqSongCard")->isVisible()) << "no song plays";
}

TEST_F(EffectsScreens, TheSpeedSheetNudgesResetsAndPicks) {
  tap("speedFaster");
  EXPECT_DOUBLE_EQ(services->player().speed(), 1.05);
  EXPECT_TRUE(item("speedReset")->isVisible());
  tap("speedReset");
  EXPECT_DOUBLE_EQ(services->player().speed(), 1.0);
  tap("speedPreset_1.5×");
  EXPECT_DOUBLE_EQ(services->player().speed(), 1.5);
}

// No font the app requires has the skip buttons the note names: they come as the kit's pictures.
TEST_F(EffectsScreens, TheSpeedSheetsNoteDrawsTheSkipButtonsAsTheKitsPictures) {
  QQuickItem* note = item("speedHoldNote");
  ASSERT_NE(note, nullptr);
  const QString text = note->property("text").toString();
  EXPECT_TRUE(text.contains(u"<img src=\"image://pylo-glyph/skip_previous/"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"<img src=\"image://pylo-glyph/skip_next/"_s)) << text.toStdString();
  EXPECT_FALSE(text.contains(u'\u23EE') || text.contains(u'\u23ED'));
  EXPECT_NE(engine.imageProvider(u"pylo-glyph"_s), nullptr);
}

TEST_F(EffectsScreens, TheOutputPickerListsAutomaticFirstAndSelected) {
  ASSERT_TRUE(test::spinUntil([&] { return item("output_auto") != nullptr; }));
  EXPECT_TRUE(item("output_auto")->property("selected").toBool());
  EXPECT_TRUE(services->outputs().listed());
  EXPECT_FALSE(item("outputListing")->isVisible());
  tap("output_auto");
  EXPECT_FALSE(services->outputs().picked().has_value());
}

}  // namespace
}  // namespace pylo
