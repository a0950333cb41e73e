#include <QQmlComponent>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/library_controller.h"
#include "state/library/song_marks_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/fake_folder_chooser.h"
#include "support/quick_items.h"
#include "ui/folders/non_music_dialog.h"
#include "ui/kit/engine_objects.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::findItem;

// The music folders page and the library's sheets in a real (offscreen) window below the
// app's scope, over a real service container with no music folder.
class FoldersScreensTest : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(u"qrc:/qt/qml"_s);
    screens.provideTo(engine);
    EngineObjects::provide<FolderChooser>(engine, chooser);
    prepare();
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.audioOutput = u"null"_s;
    inputs.supportFolder = support.path();
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
  }
  void TearDown() override { window.reset(); }
  // What the preferences hold before the container is made.
  virtual void prepare() {}

  void show(const char* page, const char* properties = "") {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Pylo\nimport Pylo.Ui\n"
                                 "Window { id: w; required property PyloApp app; width: 1280; height: 800; visible: true\n"
                                 "  AppScope { anchors.fill: parent; app: w.app\n    ") +
                          page + " { objectName: 'page'; anchors.fill: parent; " + properties + " } } }",
                      QUrl());
    window.reset(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{u"app"_s, QVariant::fromValue(app.get())}})));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }

  QTemporaryDir support;
  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  test::FakeFolderChooser chooser;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(FoldersScreensTest, WithoutFoldersThePageOffersToAddOne) {
  show("FoldersScreen");
  QQuickItem* empty = item(u"noFolderYet"_s);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisible());
  ASSERT_NE(item(u"hideNonMusicRow"_s), nullptr);
  EXPECT_FALSE(item(u"hideNonMusicRow"_s)->isVisible()) << "no switch without a folder";
  EXPECT_EQ(findItem(window->contentItem(), u"folderRow"_s), nullptr);
  QQuickItem* add = item(u"addFolder"_s);
  ASSERT_NE(add, nullptr);
  QMetaObject::invokeMethod(add, "activate");
  EXPECT_TRUE(test::spinUntil([this] { return chooser.opened == 1; }));
  test::settle();
  EXPECT_TRUE(services->settingsStore()->musicFolders().isEmpty()) << "the chooser was cancelled";
}

TEST_F(FoldersScreensTest, AListedFolderHasItsRowAndTheSwitchShows) {
  test::await(services->settingsStore()->setMusicFolders({u"/home/me/Music"_s}));
  show("FoldersScreen");
  QQuickItem* row = item(u"folderRow"_s);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(item(u"noFolderYet"_s)->isVisible());
  EXPECT_TRUE(item(u"hideNonMusicRow"_s)->isVisible());
  EXPECT_EQ(findItem(row, u"removeFolder"_s)->property("label").toString(), u"Remove folder"_s);
}

// A library with a Recordings area of two folders, hidden.
class HiddenAreaScreenTest : public FoldersScreensTest {
 protected:
  void prepare() override {
    for (const char* name : {"a/song.wav", "Recordings/2021/memo.wav", "Recordings/2022/call.wav"}) {
      const QString path = music.filePath(QString::fromLatin1(name));
      QDir().mkpath(QFileInfo(path).absolutePath());
      ASSERT_TRUE(test::makeTone(path, test::ToneSpec{0.2}));
    }
    test::await(preferences.setStringList(u"musicFolders"_s, {music.path()}));
    test::await(preferences.setBool(u"hideNonMusic"_s, true));
  }
  QTemporaryDir music;
};

TEST_F(HiddenAreaScreenTest, AFolderOfAnOpenedAreaComesBackFromItsLine) {
  services->startLibraryInit();
  ASSERT_TRUE(test::spinUntil([this] { return services->libraryLoaded().isComplete(); }, 60000));
  ASSERT_EQ(services->library().tracks().size(), 1);
  show("FoldersScreen");
  QQuickItem* area = item(u"hiddenArea"_s);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(findItem(area, u"hiddenFolder"_s), nullptr) << "closed at first";
  QMetaObject::invokeMethod(findItem(area, u"eachFolder"_s), "activate");
  QQuickItem* line = nullptr;
  ASSERT_TRUE(test::spinUntil([&] { return (line = item(u"hiddenFolder"_s)) != nullptr; }));
  QMetaObject::invokeMethod(line, "activate");
  EXPECT_EQ(services->settingsStore()->nonMusicShownAlone(), QStringList{music.filePath(u"Recordings/2021"_s)});
  EXPECT_EQ(services->library().tracks().size(), 2);
}

TEST_F(FoldersScreensTest, TheFilterSheetCountsTheLibrary) {
  show("FilterSheet");
  QQuickItem* button = item(u"filterShowSongs"_s);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(test::spinUntil([button] { return button->property("label").toString() == u"Show 0 songs"_s; }));
  EXPECT_FALSE(item(u"filterSave"_s)->isVisible());
}

TEST_F(FoldersScreensTest, TheTrimSheetAsksToPlayASongNotPlaying) {
  show("TrimSheet", "trackId: 'local|/m/a.mp3'");
  QQuickItem* note = item(u"trimPlayFirst"_s);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(test::spinUntil([note] { return note->isVisible(); }));
  EXPECT_FALSE(item(u"startHere"_s)->isVisible());
  EXPECT_FALSE(item(u"cycleLoop"_s)->isVisible());
}

TEST_F(FoldersScreensTest, TheNoteSheetSavesTheFieldTrimmed) {
  services->stores().songMarks->setNote(u"s1"_s, u"old"_s);
  show("NoteSheet", "trackId: 's1'");
  QQuickItem* field = item(u"noteField"_s);
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(test::spinUntil([field] { return field->property("text").toString() == u"old"_s; }));
  field->setProperty("text", u"  new note  "_s);
  QMetaObject::invokeMethod(item(u"noteSave"_s), "activate");
  EXPECT_EQ(services->stores().songMarks->noteFor(u"s1"_s), u"new note"_s);
}

TEST_F(FoldersScreensTest, TheNonMusicDialogLoads) {
  QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/Pylo/sheets/NonMusicDialog.qml"_s));
  std::unique_ptr<QObject> dialog(component.create());
  ASSERT_TRUE(dialog) << component.errorString().toStdString();
}

struct DialogEnd {
  const char* name;
  bool dismissed;
  bool hide;
  std::optional<bool> answer;
};

class NonMusicDialogAnswers : public FoldersScreensTest, public testing::WithParamInterface<DialogEnd> {};

TEST_P(NonMusicDialogAnswers, AreWhatTheDialogClosedWith) {
  const auto ask = nonMusicDialog(engine, screens.sheets);
  auto answer = std::make_shared<std::optional<std::optional<bool>>>();
  auto asking = [](auto ask, auto answer) -> QCoro::Task<> {
    *answer = co_await ask({{NonMusicKind::recordings, u"Recordings"_s, 3}});
  }(ask, answer);
  ASSERT_TRUE(test::spinUntil([this] { return screens.sheets.top() != 0; }));
  const int id = screens.sheets.top();
  EXPECT_EQ(screens.sheets.propertiesOf(id).value(u"rows"_s).toList().first().toMap().value(u"count"_s), u"3 songs"_s);
  if (GetParam().dismissed)
    screens.sheets.dismiss(id);
  else
    screens.sheets.close(id, GetParam().hide);
  ASSERT_TRUE(test::spinUntil([answer] { return answer->has_value(); }));
  EXPECT_EQ(**answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Ends, NonMusicDialogAnswers,
                         testing::Values(DialogEnd{"hide", false, true, true}, DialogEnd{"keep", false, false, false},
                                         DialogEnd{"dismissed", true, false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
