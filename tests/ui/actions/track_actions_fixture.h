#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/startup/host.h"
#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/fake_folder_chooser.h"
#include "ui/actions/share_out.h"
#include "ui/actions/track_actions.h"
#include "ui/actions/track_files.h"
#include "ui/kit/engine_objects.h"
#include "ui/shell/screen_objects.h"

namespace pylo::test {

using namespace Qt::StringLiterals;

// The song files as the actions see them, answering as a test says. Deleting, trashing and
// moving act on the real files, so the library's rescan finds what a real service leaves.
class FakeTrackFiles : public TrackFiles {
 public:
  QCoro::Task<MediaOpsResult<QString>> filePathOf(TrackPtr track) override {
    if (noPath) co_return Unexpected(MediaOpsFailure{u"No file for this song."_s});
    co_return track->ref;
  }
  QCoro::Task<bool> canTrash() override { co_return trashes; }
  QCoro::Task<TrashResult> trashTracks(TrackList tracks) override {
    trashed.append(tracks);
    TrashResult result;
    for (const TrackPtr& track : tracks) {
      if (untrashable.contains(track->id)) {
        result.notTrashed.append(track);
      } else {
        QFile::remove(track->ref);
      }
    }
    result.allTrashed = result.notTrashed.isEmpty();
    co_return result;
  }
  QCoro::Task<MediaOpsResult<bool>> deleteTracks(TrackList tracks) override {
    deleted.append(tracks);
    if (deleteFailure) co_return Unexpected(MediaOpsFailure{*deleteFailure});
    for (const TrackPtr& track : tracks) QFile::remove(track->ref);
    co_return true;
  }
  QCoro::Task<MediaOpsResult<void>> moveToDirectory(TrackList tracks, QString folder) override {
    movedTo = folder;
    for (const TrackPtr& track : tracks) {
      const QString name = QFileInfo(track->ref).fileName();
      const QString target = QDir(folder).filePath(name);
      if (QFileInfo::exists(target))
        co_return Unexpected(MediaOpsFailure{u"\u201C"_s + name + u"\u201D already exists in that folder. Nothing was moved."_s});
      QFile::rename(track->ref, target);
    }
    co_return {};
  }
  QCoro::Task<bool> ensureWriteAccess(TrackList) override { co_return writable; }
  QCoro::Task<MediaOpsResult<QSet<TagField>>> writeTags(TrackPtr, TagEdit) override {
    co_return QSet<TagField>{};
  }
  QCoro::Task<std::optional<StoredTags>> readStoredTags(TrackPtr, int) override { co_return std::nullopt; }
  QCoro::Task<> reveal(QString path, bool preferPortal) override {
    revealed.append(path);
    portalPreferred = preferPortal;
    co_return;
  }

  bool trashes = true;
  bool writable = true;
  bool noPath = false;
  QSet<QString> untrashable;
  std::optional<QString> deleteFailure;
  TrackList trashed;
  TrackList deleted;
  QString movedTo;
  QStringList revealed;
  bool portalPreferred = false;
};

class FakeShareActions : public DesktopShareActions {
 public:
  QCoro::Task<QString> saveLocation(QString suggestedName) override {
    suggested.append(suggestedName);
    co_return QString(saveAt);  // a copy: the promise moves from what it is given
  }
  QCoro::Task<> openFolder(QString folder) override {
    opened.append(folder);
    co_return;
  }
  QCoro::Task<> copyText(QString text) override {
    copied.append(text);
    co_return;
  }

  QString saveAt;
  QStringList suggested;
  QStringList opened;
  QStringList copied;
};

// Starts a task and leaves it running; the slot fills when it ends.
template <typename T>
std::shared_ptr<std::optional<T>> launch(QCoro::Task<T> task) {
  auto slot = std::make_shared<std::optional<T>>();
  [](QCoro::Task<T> running, std::shared_ptr<std::optional<T>> into) -> QCoro::Task<> {
    into->emplace(co_await std::move(running));
  }(std::move(task), slot);
  return slot;
}

// A real container over a folder of three songs, the engine's own screen objects, and fakes
// for the files, the folder chooser and the desktop's share side. Questions are answered
// through the sheet stack, as a sheet's buttons would.
class TrackActionsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(music.isValid() && support.isValid() && elsewhere.isValid());
    for (const char* name : {"alpha.wav", "bravo.wav", "charlie.wav"})
      ASSERT_TRUE(makeTone(music.filePath(QString::fromLatin1(name)), ToneSpec{5}));
    await(preferences.setStringList(u"musicFolders"_s, {music.path()}));
    await(preferences.setBool(u"onboardingDone"_s, true));
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.supportFolder = support.path();
    inputs.audioOutput = u"null"_s;
    services = await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    ASSERT_TRUE(spinUntil([&] { return services->libraryLoaded().isComplete(); }, 60000));
    ASSERT_EQ(library().tracks().size(), 3);
    screens.provideTo(engine);
    // The kit's singletons are known once an engine imported their module.
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent importer(&engine);
    importer.setData("import QtQml\nimport Pylo.Ui\nQtObject {}", QUrl());
    std::unique_ptr<QObject> imported(importer.create());
    ASSERT_TRUE(imported) << importer.errorString().toStdString();
    if (fakeFiles) EngineObjects::provide<TrackFiles>(engine, files);
    EngineObjects::provide<DesktopShareActions>(engine, share);
    EngineObjects::provide<FolderChooser>(engine, chooser);
    EngineObjects::provide<Host>(engine, host);
  }
  void TearDown() override {
    SheetStack& stack = screens.sheets;
    while (stack.top() != 0) stack.dismiss(stack.top());
    settle();
    installSharedWords(lookupL(u"en"));
  }

  ActionScope scope() { return ActionScope{services.get(), &engine, caller.get()}; }
  LibraryController& library() { return services->library(); }
  PlayerController& player() { return services->player(); }

  TrackPtr song(const QString& fileName) {
    for (const TrackPtr& track : library().tracks())
      if (QFileInfo(track->ref).fileName() == fileName) return track;
    return nullptr;
  }
  TrackList songs(std::initializer_list<const char*> names) {
    TrackList out;
    for (const char* name : names) out.append(song(QString::fromLatin1(name)));
    return out;
  }
  QStringList queueIds() {
    QStringList ids;
    for (const TrackPtr& track : player().queue()) ids.append(track->id);
    return ids;
  }
  // The library's songs in the queue, held paused, so that no song ends and the player
  // moves on while a test changes the files.
  void queueAll() {
    await(player().playFromTracks(library().tracks(), 0));
    ASSERT_EQ(player().queue().size(), library().tracks().size());
    if (player().playing()) await(player().toggle());
    ASSERT_TRUE(spinUntil([&] { return !player().playing(); }));
  }

  // The panel on top once one opens, and what it was given.
  QVariantMap waitForPanel() {
    SheetStack& stack = screens.sheets;
    if (!spinUntil([&] { return stack.top() != 0; })) {
      ADD_FAILURE() << "no panel opened";
      return {};
    }
    return stack.propertiesOf(stack.top());
  }
  void answer(const QVariant& value) { screens.sheets.close(screens.sheets.top(), value); }
  void dismiss() { screens.sheets.dismiss(screens.sheets.top()); }
  bool noPanel() {
    settle();
    return screens.sheets.top() == 0;
  }

  template <typename T>
  T finish(const std::shared_ptr<std::optional<T>>& slot) {
    if (!spinUntil([&] { return slot->has_value(); }, 30000)) {
      ADD_FAILURE() << "the action did not end";
      return T{};
    }
    return **slot;
  }

  // Off: the container's own file service acts on the files.
  bool fakeFiles = true;
  QTemporaryDir music;
  QTemporaryDir support;
  QTemporaryDir elsewhere;
  Preferences preferences;
  std::unique_ptr<AppServices> services;
  ScreenObjects screens;
  QQmlEngine engine;
  FakeTrackFiles files;
  FakeShareActions share;
  FakeFolderChooser chooser;
  Host host = Host::linux(InstallKind::deb, u"Debian 12"_s);
  std::unique_ptr<QObject> caller = std::make_unique<QObject>();
};

}  // namespace pylo::test
