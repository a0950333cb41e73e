#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/startup/startup_log.h"
#include "core/storage/preferences.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/fake_image_chooser.h"
#include "ui/actions/edit_form_state.h"
#include "ui/actions/image_crop_state.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr int loadLimitMs = 60000;

// The tags as ffprobe reads them, keys lower-cased.
QHash<QString, QString> probedTags(const QString& file) {
  QByteArray out;
  if (test::runTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s, u"format_tags"_s, u"-of"_s, u"json"_s, file},
                    &out) != 0)
    return {};
  QHash<QString, QString> tags;
  const QJsonObject found = QJsonDocument::fromJson(out).object().value(u"format"_s).toObject().value(u"tags"_s).toObject();
  for (auto it = found.begin(); it != found.end(); ++it) tags.insert(it.key().toLower(), it.value().toString());
  return tags;
}

// A tagged tone made with ffmpeg.
bool makeTagged(const QString& path, const QStringList& metadata) {
  QStringList args{u"-v"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=0.5"_s};
  for (const QString& entry : metadata) args << u"-metadata"_s << entry;
  args << path;
  return test::runTool(u"ffmpeg"_s, args) == 0;
}

// The edits through the actions, over a real container whose library read songs of the
// test's making; the sheets open in the engine's stack, where the test drives their state.
class TagEditsOnFiles : public testing::Test {
 protected:
  void SetUp() override {
    StartupLog::begin(u"test"_s, std::nullopt);
    ASSERT_TRUE(makeTagged(music.filePath(u"wind.mp3"_s), {u"title=Wind"_s, u"artist=Band"_s, u"album=Air"_s}));
    ASSERT_TRUE(test::makeTone(music.filePath(u"rain.ogg"_s), test::ToneSpec{0.3}));
    engine.addImportPath(u"qrc:/qt/qml"_s);
    screens.provideTo(engine);
    // The kit's module, as the screens import it.
    QQmlComponent kit(&engine);
    kit.setData("import QtQml\nimport Pylo.Ui\nQtObject {}", QUrl());
    std::unique_ptr<QObject>(kit.create());
    test::await(preferences.setStringList(u"musicFolders"_s, {music.path()}));
    test::await(preferences.setBool(u"onboardingDone"_s, true));
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.host = Host::linux(InstallKind::deb, u"Debian 12"_s);
    inputs.supportFolder = support.path();
    inputs.audioOutput = u"null"_s;
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    ASSERT_TRUE(test::spinUntil([&] { return services->libraryLoaded().isComplete(); }, loadLimitMs));
    ASSERT_EQ(services->library().tracks().size(), 2);
  }
  void TearDown() override {
    while (screens.sheets.top() != 0) screens.sheets.close(screens.sheets.top(), QVariant());
  }

  ActionScope scope() { return ActionScope{services.get(), &engine, &caller}; }
  TrackPtr songNamed(const QString& file) {
    for (const TrackPtr& track : services->library().tracks())
      if (track->ref.endsWith(file)) return track;
    return nullptr;
  }
  // The properties of the panel on top once one opens.
  QVariantMap topPanel() {
    test::spinUntil([&] { return screens.sheets.top() != 0; });
    return screens.sheets.propertiesOf(screens.sheets.top());
  }

  QTemporaryDir music;
  QTemporaryDir support;
  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  QObject caller;
  std::unique_ptr<AppServices> services;
};

TEST_F(TagEditsOnFiles, AnOggSongCannotBeEdited) {
  TrackPtr rain = songNamed(u"rain.ogg"_s);
  ASSERT_TRUE(rain);
  bool done = false;
  TrackActions::editInfo(scope(), rain).then([&] { done = true; });
  const QVariantMap panel = topPanel();
  EXPECT_EQ(panel.value(u"title"_s).toString(), L::of().errTitleCantEditFile());
  EXPECT_EQ(panel.value(u"message"_s).toString(), L::of().taNoTagSupport());
  EXPECT_TRUE(test::spinUntil([&] { return done; }));
  EXPECT_EQ(probedTags(rain->ref).value(u"title"_s), QString());
}

TEST_F(TagEditsOnFiles, EditingAnMp3WritesItsTagsAndTheLibraryReadsThemBack) {
  TrackPtr wind = songNamed(u"wind.mp3"_s);
  ASSERT_TRUE(wind);
  bool done = false;
  TrackActions::editInfo(scope(), wind).then([&] { done = true; });
  auto* form = topPanel().value(u"form"_s).value<EditFormState*>();
  ASSERT_TRUE(form);
  ASSERT_EQ(form->texts().size(), 9);
  EXPECT_EQ(form->texts().at(0), u"Wind"_s);
  form->setText(0, QString());         // a cleared title stays as the file has it
  form->setText(1, u"Other Band"_s);
  form->setText(5, u"1999"_s);
  form->setText(6, u"7"_s);
  form->setText(8, u"ENG"_s);
  form->save();
  ASSERT_TRUE(test::spinUntil([&] { return done; }, loadLimitMs));
  EXPECT_EQ(screens.sheets.top(), 0) << "no error dialog";
  const QHash<QString, QString> tags = probedTags(wind->ref);
  EXPECT_EQ(tags.value(u"title"_s), u"Wind"_s);
  EXPECT_EQ(tags.value(u"artist"_s), u"Other Band"_s);
  EXPECT_EQ(tags.value(u"album"_s), u"Air"_s);
  EXPECT_TRUE(tags.value(u"date"_s).startsWith(u"1999"_s)) << tags.value(u"date"_s).toStdString();
  EXPECT_EQ(tags.value(u"track"_s), u"7"_s);
  EXPECT_EQ(tags.value(u"language"_s), u"eng"_s);
  TrackPtr reread = songNamed(u"wind.mp3"_s);
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->artist, u"Other Band"_s);
  EXPECT_EQ(reread->year, 1999);
}

TEST_F(TagEditsOnFiles, ANewCoverIsWrittenAsTheFrontPicture) {
  QImage picture(900, 600, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  const QString chosen = support.filePath(u"cover.png"_s);
  ASSERT_TRUE(picture.save(chosen));
  test::FakeImageChooser chooser;
  chooser.answers = {chosen};
  EngineObjects::provide<ImageChooser>(engine, chooser);
  TrackPtr wind = songNamed(u"wind.mp3"_s);
  bool done = false;
  TrackActions::changeArtwork(scope(), wind).then([&] { done = true; });
  auto* crop = topPanel().value(u"crop"_s).value<ImageCropState*>();
  ASSERT_TRUE(crop);
  crop->setAreaSize(QSizeF(300, 320));
  crop->crop();
  ASSERT_TRUE(test::spinUntil([&] { return done; }, loadLimitMs));
  EXPECT_EQ(screens.sheets.top(), 0) << "no error dialog";
  QByteArray out;
  ASSERT_EQ(test::runTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"v"_s, u"-show_entries"_s,
                                         u"stream=codec_name,width,height:stream_disposition=attached_pic"_s, u"-of"_s,
                                         u"json"_s, wind->ref},
                          &out),
            0);
  const QJsonArray streams = QJsonDocument::fromJson(out).object().value(u"streams"_s).toArray();
  ASSERT_EQ(streams.size(), 1) << out.toStdString();
  const QJsonObject cover = streams.first().toObject();
  EXPECT_EQ(cover.value(u"codec_name"_s).toString(), u"png"_s);
  EXPECT_EQ(cover.value(u"width"_s).toInt(), 600);
  EXPECT_EQ(cover.value(u"height"_s).toInt(), 600);
  EXPECT_EQ(cover.value(u"disposition"_s).toObject().value(u"attached_pic"_s).toInt(), 1);
}

TEST_F(TagEditsOnFiles, ABulkEditChangesTheArtistOfTheEditableSongsOnly) {
  TrackPtr wind = songNamed(u"wind.mp3"_s), rain = songNamed(u"rain.ogg"_s);
  std::optional<bool> written;
  TrackActions::editInfoBulk(scope(), {wind, rain}).then([&](bool done) { written = done; });
  auto* form = topPanel().value(u"form"_s).value<EditFormState*>();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->title(), L::of().icuEditSongs(1));
  form->setText(0, u" Storm "_s);
  form->save();
  ASSERT_TRUE(test::spinUntil([&] { return written.has_value(); }, loadLimitMs));
  EXPECT_TRUE(*written);
  const QHash<QString, QString> tags = probedTags(wind->ref);
  EXPECT_EQ(tags.value(u"artist"_s), u"Storm"_s);
  EXPECT_EQ(tags.value(u"album"_s), u"Air"_s);
  EXPECT_EQ(tags.value(u"title"_s), u"Wind"_s);
  EXPECT_EQ(probedTags(rain->ref).value(u"artist"_s), QString());
}

TEST_F(TagEditsOnFiles, AFileGoneBeforeTheWriteIsRefusedInAToast) {
  TrackPtr wind = songNamed(u"wind.mp3"_s);
  bool done = false;
  TrackActions::editInfo(scope(), wind).then([&] { done = true; });
  auto* form = topPanel().value(u"form"_s).value<EditFormState*>();
  ASSERT_TRUE(form);
  ASSERT_TRUE(QFile::remove(wind->ref));
  form->setText(1, u"Other Band"_s);
  form->save();
  ASSERT_TRUE(test::spinUntil([&] { return done; }, loadLimitMs));
  EXPECT_EQ(screens.toasts.message(), L::of().taWriteRefused(1));
  EXPECT_EQ(screens.sheets.top(), 0) << "no error dialog";
}

}  // namespace
}  // namespace pylo
