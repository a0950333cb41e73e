#include "ui/shell/screen_objects.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/startup/app_locale.h"
#include "l10n/lookup.h"
#include "support/manual_timers.h"
#include "ui/kit/engine_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

// Reads the kit's singletons from QML, as the screens do.
QObject* readSingletons(QQmlEngine& engine) {
  QQmlComponent component(&engine);
  component.setData(
      "import QtQuick\nimport Pylo.Ui\nQtObject {\n"
      "  property QtObject toasts: ToastQueue\n  property QtObject sheets: SheetStack\n"
      "  property QtObject accents: AppAccents\n  property QtObject texts: KitTexts\n"
      "  property QtObject words: KitWords\n  property QtObject kit: PyloKit\n  property QtObject art: PyloArt\n"
      "  property QtObject motion: PyloMotion\n  property QtObject haptics: PyloHaptics\n"
      "  property QtObject colours: PyloColors\n  property int fast: PyloMotion.fast\n"
      "  property string message: ToastQueue.message }",
      QUrl());
  QObject* made = component.create();
  EXPECT_TRUE(made) << component.errorString().toStdString();
  return made;
}

class ScreenObjectsTest : public testing::Test {
 protected:
  void SetUp() override {
    for (QQmlEngine* engine : {&firstEngine, &secondEngine}) engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    first.provideTo(firstEngine);
    second.provideTo(secondEngine);
  }

  test::ManualTimers timers;
  ScreenObjects first{timers};
  ScreenObjects second{timers};
  QQmlEngine firstEngine;
  QQmlEngine secondEngine;
};

TEST_F(ScreenObjectsTest, QmlBindsToTheObjectsItsEngineWasGiven) {
  std::unique_ptr<QObject> screen(readSingletons(firstEngine));
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->property("toasts").value<QObject*>(), &first.toasts);
  EXPECT_EQ(screen->property("sheets").value<QObject*>(), &first.sheets);
  EXPECT_EQ(screen->property("accents").value<QObject*>(), &first.accents);
  EXPECT_EQ(screen->property("texts").value<QObject*>(), &first.texts);
  EXPECT_EQ(screen->property("words").value<QObject*>(), &first.words);
  EXPECT_EQ(screen->property("kit").value<QObject*>(), &first.kit);
  EXPECT_EQ(screen->property("art").value<QObject*>(), &first.art);
  EXPECT_EQ(screen->property("motion").value<QObject*>(), &first.motion);
  EXPECT_EQ(screen->property("haptics").value<QObject*>(), &first.haptics);
  EXPECT_EQ(screen->property("colours").value<QObject*>(), &first.colours);
  EXPECT_EQ(EngineObjects::find<FailureLog>(&firstEngine), &first.failures);
  EXPECT_EQ(EngineObjects::find<PullRunner>(&firstEngine), &first.pulls);
}

TEST_F(ScreenObjectsTest, TwoSetsShareNoState) {
  std::unique_ptr<QObject> firstScreen(readSingletons(firstEngine));
  std::unique_ptr<QObject> secondScreen(readSingletons(secondEngine));
  ASSERT_TRUE(firstScreen && secondScreen);
  first.toasts.show(QStringLiteral("Added to the queue"));
  first.sheets.showDialog(nullptr, {});
  EXPECT_EQ(firstScreen->property("message").toString(), QStringLiteral("Added to the queue"));
  EXPECT_EQ(secondScreen->property("message").toString(), QString());
  EXPECT_FALSE(second.toasts.shown());
  EXPECT_EQ(second.sheets.top(), 0);
  EXPECT_NE(first.sheets.top(), 0);
  first.motion.setPreferred(true);
  EXPECT_EQ(firstScreen->property("fast").toInt(), 1) << "reduced motion reaches the bindings";
  EXPECT_EQ(secondScreen->property("fast").toInt(), 160);
}

TEST_F(ScreenObjectsTest, TheKitsWordsFollowTheActiveLanguage) {
  QString setting = QStringLiteral("de");
  AppLanguage language([&] { return setting; }, [] { return QList<LocaleTag>{}; });
  first.followLanguage(language);
  EXPECT_EQ(first.words.back(), lookupL(u"de").pcBack());
  const int revision = first.texts.revision();
  setting = QStringLiteral("fr");
  language.check();
  EXPECT_EQ(first.words.back(), lookupL(u"fr").pcBack());
  EXPECT_EQ(first.texts.revision(), revision + 1);
  EXPECT_EQ(second.words.back(), lookupL(u"en").pcBack()) << "the other set is not told";
}

TEST_F(ScreenObjectsTest, TheEngineKeepsNoObjectItWasNotGiven) {
  QQmlEngine bare;
  EXPECT_EQ(EngineObjects::find<ToastQueue>(&bare), nullptr);
  EXPECT_EQ(EngineObjects::find<ToastQueue>(nullptr), nullptr);
  EXPECT_EQ(ToastQueue::create(&bare, nullptr), nullptr);
}

}  // namespace
}  // namespace pylo
