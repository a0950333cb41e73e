#include "data/media/media_ops.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTemporaryDir>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include "core/storage/write_turns.h"
#include "data/media/file_moves.h"
#include "media_files.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/files.h"
#include "support/instant_timers.h"
#include "support/manual_timers.h"
#include "../library/tagged_files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::songAt;

QByteArray pngCover(Qt::GlobalColor colour) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// What ffprobe reads from the file: its tags with lower-case keys, and whether it holds a cover.
struct Probed {
  QMap<QString, QString> tags;
  bool cover = false;
};

Probed probe(const QString& path) {
  QByteArray out;
  const int code = test::runTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s,
                                                u"format_tags:stream=codec_type:stream_disposition=attached_pic"_s,
                                                u"-of"_s, u"json"_s, path},
                                 &out);
  EXPECT_EQ(code, 0) << out.toStdString();
  const QJsonObject root = QJsonDocument::fromJson(out).object();
  Probed probed;
  const QJsonObject tags = root.value(u"format"_s).toObject().value(u"tags"_s).toObject();
  for (auto it = tags.begin(); it != tags.end(); ++it) probed.tags.insert(it.key().toLower(), it.value().toString());
  for (const QJsonValue& stream : root.value(u"streams"_s).toArray()) {
    if (stream[u"disposition"_s][u"attached_pic"_s].toInt() == 1) probed.cover = true;
  }
  return probed;
}

// Holds the workers that read tags until the test lets them go, and always lets them go.
struct Gate {
  std::shared_ptr<QSemaphore> open = std::make_shared<QSemaphore>(0);
  ~Gate() { open->release(1000); }
  std::function<Expected<StoredTags, TagReadError>(const QString&)> reader() const {
    return [open = open](const QString& path) {
      open->acquire();
      open->release();
      return StoredTags::read(path);
    };
  }
};

class MediaOpsTags : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    registry.registerSource(std::make_shared<test::PathSource>());
  }

  QString made(const QString& name, const QMap<QString, QStringList>& tags = {}) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(test::makeTaggedFile(path, tags)) << name.toStdString();
    return path;
  }

  MediaOpsResult<QSet<TagField>> write(const QString& path, const TagEdit& edit) {
    return test::await(ops.writeTags(songAt(path), edit));
  }

  QTemporaryDir dir;
  MediaSourceRegistry registry;
  MediaOps ops{registry, dir.filePath(u"support"_s)};
};

class TagsByFormat : public MediaOpsTags, public ::testing::WithParamInterface<const char*> {};

TEST_P(TagsByFormat, WritesEveryFieldAndTheCoverAndReadsThemBack) {
  const QString format = QString::fromLatin1(GetParam());
  const bool wav = format == u"wav"_s;
  const QString path = made(u"song."_s + format, {{u"TITLE"_s, {u"Old"_s}}, {u"ARTIST"_s, {u"Someone"_s}}});
  TagEdit edit;
  edit.title = u"  Wind Song "_s;
  edit.artist = u"Ærin"_s;
  edit.albumArtist = u"The Band"_s;
  edit.composer = u"Writer"_s;
  edit.album = u"Skies"_s;
  edit.year = 1999;
  edit.trackNumber = 7;
  edit.genre = u"Jazz"_s;
  edit.language = u"eng"_s;
  if (!wav) {
    edit.artwork = pngCover(Qt::red);
    edit.artworkMime = u"image/png"_s;
  }

  const auto written = write(path, edit);

  ASSERT_TRUE(written) << written.error().message.toStdString();
  QSet<TagField> expected{TagField::title, TagField::artist, TagField::album, TagField::composer,
                          TagField::year,  TagField::trackNumber, TagField::genre};
  if (!wav) expected += {TagField::albumArtist, TagField::language};
  EXPECT_EQ(*written, expected);

  const Probed probed = probe(path);
  EXPECT_EQ(probed.tags.value(u"title"_s), u"Wind Song"_s);
  EXPECT_EQ(probed.tags.value(u"artist"_s), u"Ærin"_s);
  EXPECT_EQ(probed.tags.value(u"album"_s), u"Skies"_s);
  EXPECT_TRUE(probed.tags.value(u"date"_s).startsWith(u"1999"_s)) << probed.tags.value(u"date"_s).toStdString();
  EXPECT_EQ(probed.tags.value(u"track"_s), u"7"_s);
  EXPECT_EQ(probed.tags.value(u"genre"_s), u"Jazz"_s);
  if (!wav) {
    EXPECT_EQ(probed.tags.value(u"language"_s), u"eng"_s);
    EXPECT_EQ(probed.tags.value(u"album_artist"_s), u"The Band"_s);
    EXPECT_EQ(probed.tags.value(u"composer"_s), u"Writer"_s);
  }
  EXPECT_EQ(probed.cover, !wav);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"song."_s + format});
}

INSTANTIATE_TEST_SUITE_P(Formats, TagsByFormat, ::testing::Values("mp3", "m4a", "flac", "wav"));

TEST_F(MediaOpsTags, BlankTextsLeaveTheirFieldsUnlessTheEditClearsWithThem) {
  const QString path = made(u"a.flac"_s, {{u"TITLE"_s, {u"Kept"_s}}, {u"ALBUM"_s, {u"Old"_s}}, {u"GENRE"_s, {u"Rock"_s}}});
  TagEdit blank;
  blank.title = u"  "_s;
  blank.album = u""_s;
  blank.genre = u" "_s;
  ASSERT_TRUE(write(path, blank));
  EXPECT_EQ(*write(path, blank), QSet<TagField>{});
  StoredTags stored = *StoredTags::read(path);
  EXPECT_EQ(stored.title, u"Kept"_s);
  EXPECT_EQ(stored.album, u"Old"_s);
  EXPECT_EQ(stored.genre, u"Rock"_s);

  blank.blanksClear = true;
  EXPECT_EQ(*write(path, blank), (QSet<TagField>{TagField::album, TagField::genre}));
  stored = *StoredTags::read(path);
  EXPECT_EQ(stored.title, u"Kept"_s);
  EXPECT_EQ(stored.album, QString());
  EXPECT_EQ(stored.genre, QString());
}

TEST_F(MediaOpsTags, KeepExistingFillsOnlyEmptyFields) {
  const QString path = made(u"a.mp3"_s, {{u"GENRE"_s, {u"Rock"_s}}});
  TagEdit edit;
  edit.genre = u"Jazz"_s;
  edit.artist = u"New"_s;
  edit.keepExisting = {TagField::genre, TagField::artist};

  EXPECT_EQ(*write(path, edit), QSet<TagField>{TagField::artist});
  const StoredTags stored = *StoredTags::read(path);
  EXPECT_EQ(stored.genre, u"Rock"_s);
  EXPECT_EQ(stored.artist, u"New"_s);
}

TEST_F(MediaOpsTags, ANewCoverGoesFirstAndPicturesOfOtherKindsStay) {
  const QString path = made(u"a.mp3"_s);
  using Picture = TagLib::ID3v2::AttachedPictureFrame;
  const auto addPicture = [](TagLib::ID3v2::Tag* tag, Picture::Type type, const QByteArray& bytes) {
    auto* frame = new Picture;
    frame->setType(type);
    frame->setMimeType("image/png");
    frame->setPicture(TagLib::ByteVector(bytes.constData(), uint(bytes.size())));
    tag->addFrame(frame);
  };
  {
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    addPicture(file.ID3v2Tag(true), Picture::BackCover, pngCover(Qt::blue));
    addPicture(file.ID3v2Tag(), Picture::FrontCover, pngCover(Qt::green));
    ASSERT_TRUE(file.save());
  }
  TagEdit edit;
  edit.artwork = pngCover(Qt::red);
  edit.artworkMime = u"image/png"_s;

  ASSERT_TRUE(write(path, edit));

  TagLib::MPEG::File file(QFile::encodeName(path).constData());
  const TagLib::ID3v2::FrameList pictures = file.ID3v2Tag()->frameList("APIC");
  ASSERT_EQ(pictures.size(), 2u);
  const auto* first = dynamic_cast<Picture*>(pictures.front());
  const auto* second = dynamic_cast<Picture*>(pictures.back());
  EXPECT_EQ(first->type(), Picture::FrontCover);
  EXPECT_EQ(first->mimeType(), TagLib::String("image/png"));
  const QByteArray red = pngCover(Qt::red);
  EXPECT_EQ(first->picture(), TagLib::ByteVector(red.constData(), uint(red.size())));
  EXPECT_EQ(second->type(), Picture::BackCover);
}

TEST_F(MediaOpsTags, AReadBackThatDisagreesFailsTheWrite) {
  const QString path = made(u"a.m4a"_s);
  TagEdit edit;
  edit.title = u"New"_s;
  ops.hooks.storedTagsReader = [](const QString&) -> Expected<StoredTags, TagReadError> {
    StoredTags old;
    old.title = u"Old"_s;
    return old;
  };
  const auto stale = write(path, edit);
  ASSERT_FALSE(stale);
  EXPECT_EQ(stale.error().message, u"The changes didn’t stick: the file still reads back with the old details."_s);

  ops.hooks.storedTagsReader = [](const QString&) -> Expected<StoredTags, TagReadError> {
    return Unexpected{TagReadError{TagReadFailure::unreadable, u"not a readable audio file"_s}};
  };
  const auto unreadable = write(path, edit);
  ASSERT_FALSE(unreadable);
  EXPECT_EQ(unreadable.error().message,
            u"The changes didn’t stick: the file still reads back with the old details. (not a readable audio file)"_s);
}

TEST_F(MediaOpsTags, AFileThatRefusesChangesStaysAsItWas) {
  const QString path = made(u"a.flac"_s, {{u"TITLE"_s, {u"Old"_s}}});
  const QByteArray before = test::fileBytes(path);
  const test::Unchangeable pinned(path);
  if (!pinned.holds()) GTEST_SKIP() << "cannot make a file read-only here";
  TagEdit edit;
  edit.title = u"New"_s;

  const auto refused = write(path, edit);

  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, u"Couldn’t write to the file ("_s + filemoves::systemReason(pinned.refusal()) +
                                         u"). If this song is playing, stop it and try again."_s);
  EXPECT_EQ(test::fileBytes(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.flac"_s});
}

TEST_F(MediaOpsTags, TagsTagLibCannotReadAreLeftAlone) {
  const QString path = dir.filePath(u"broken.flac"_s);
  test::putFile(path, QByteArray(4096, 'x'));
  TagEdit edit;
  edit.title = u"New"_s;

  const auto damaged = write(path, edit);

  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.error().message,
            u"This file’s tags are damaged in a way Pylo can’t repair yet (only MP3 tags can be rebuilt)."_s);
  EXPECT_EQ(test::fileBytes(path), QByteArray(4096, 'x'));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"broken.flac"_s});
}

TEST_F(MediaOpsTags, AMissingFileIsNamedGone) {
  TagEdit edit;
  edit.title = u"New"_s;
  const auto gone = write(dir.filePath(u"gone.mp3"_s), edit);
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().message, u"The file no longer exists."_s);
}

TEST_F(MediaOpsTags, WritesToOneFileTakeTurns) {
  const QString path = made(u"a.wav"_s);
  TagEdit first;
  first.title = u"First"_s;
  TagEdit second;
  second.artist = u"Second"_s;
  auto one = ops.writeTags(songAt(path), first);
  auto two = ops.writeTags(songAt(path), second);
  EXPECT_TRUE(test::await(std::move(one)));
  EXPECT_TRUE(test::await(std::move(two)));
  const StoredTags stored = *StoredTags::read(path);
  EXPECT_EQ(stored.title, u"First"_s);
  EXPECT_EQ(stored.artist, u"Second"_s);
}

TEST_F(MediaOpsTags, AWriteThatWaitedTooLongNeverRuns) {
  const QString path = made(u"a.mp3"_s);
  Gate gate;
  test::ManualTimers firstTimers;
  ops.hooks.timers = &firstTimers;
  ops.hooks.storedTagsReader = gate.reader();
  test::ManualTimers laterTimers;
  MediaOps later{registry, dir.filePath(u"support"_s)};
  later.hooks.timers = &laterTimers;

  TagEdit first;
  first.title = u"First"_s;
  TagEdit late;
  late.artist = u"Late"_s;
  auto running = ops.writeTags(songAt(path), first);
  ASSERT_TRUE(test::spinUntil([&] { return firstTimers.started().size() == 2; }));  // the read-back waits
  auto waiting = later.writeTags(songAt(path), late);
  ASSERT_EQ(laterTimers.started(), std::vector<std::chrono::milliseconds>{std::chrono::seconds(60)});

  ASSERT_TRUE(laterTimers.fireNext());
  const auto timedOut = test::await(std::move(waiting));
  ASSERT_FALSE(timedOut);
  EXPECT_EQ(timedOut.error().message,
            u"Saving into this file took too long, so Pylo stopped waiting. Try again in a moment."_s);

  gate.open->release();
  EXPECT_TRUE(test::await(std::move(running)));
  ASSERT_TRUE(test::spinUntil([&] { return !WriteTurns::holds(path); }));
  const StoredTags stored = *StoredTags::read(path);
  EXPECT_EQ(stored.title, u"First"_s);
  EXPECT_EQ(stored.artist, QString());
}

TEST_F(MediaOpsTags, AReadBackThatTimesOutFailsTheWrite) {
  const QString path = made(u"a.mp3"_s);
  Gate gate;
  test::InstantTimers timers;
  timers.longest = std::chrono::seconds(10);  // the read-back's 6 s pass, the turn's 60 s never
  ops.hooks.timers = &timers;
  ops.hooks.storedTagsReader = gate.reader();
  TagEdit edit;
  edit.title = u"First"_s;
  const auto written = test::await(ops.writeTags(songAt(path), edit));
  ASSERT_FALSE(written);
  EXPECT_TRUE(written.error().message.startsWith(u"The changes didn\u2019t stick"_s)) << written.error().message.toStdString();
  gate.open->release();
  ASSERT_TRUE(test::spinUntil([&] { return !WriteTurns::holds(path); }));
}

TEST_F(MediaOpsTags, ReadsStoredTagsOrNothing) {
  const QString path = made(u"a.flac"_s, {{u"TITLE"_s, {u"Here"_s}}});
  const std::optional<StoredTags> stored = test::await(ops.readStoredTags(songAt(path)));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->title, u"Here"_s);
  EXPECT_FALSE(test::await(ops.readStoredTags(songAt(path, u"gone"_s))));
  EXPECT_FALSE(test::await(ops.readStoredTags(songAt(dir.filePath(u"gone.flac"_s)))));
}

TEST_F(MediaOpsTags, AStoredTagReadPastItsDeadlineGivesNothing) {
  const QString path = made(u"a.flac"_s, {{u"TITLE"_s, {u"Here"_s}}});
  Gate gate;
  test::ManualTimers timers;
  ops.hooks.timers = &timers;
  ops.hooks.storedTagsReader = gate.reader();

  auto reading = ops.readStoredTags(songAt(path), 2000);
  ASSERT_TRUE(test::spinUntil([&] { return timers.pending() == 1; }));
  EXPECT_EQ(timers.started(), std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(2000)});
  ASSERT_TRUE(timers.fireNext());
  EXPECT_FALSE(test::await(std::move(reading)));
}

}  // namespace
}  // namespace pylo
