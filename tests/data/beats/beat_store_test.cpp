#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/async.h"
#include "core/storage/preferences.h"
#include "core/stores/equalizer_settings.h"
#include "data/beats/beat_store.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class BeatStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir home;
  Preferences prefs;
  EqualizerSettings settings{prefs};
  BeatStore store{settings, home.path()};

  void storePads(const QStringList& texts) { test::await(settings.setCustomPads(texts)); }
  void storeBeats(const QStringList& texts) { test::await(settings.setSavedBeats(texts)); }
  QString inFolder(const QString& name) const { return QDir(store.soundsFolder()).filePath(name); }
};

TEST_F(BeatStoreTest, AbsentKeysGiveEmptyLists) {
  EXPECT_TRUE(store.loadPads().isEmpty());
  EXPECT_TRUE(store.loadBeats().isEmpty());
}

TEST_F(BeatStoreTest, UnreadableAndIncompletePadsAreLeftOut) {
  const QString good = QStringLiteral(R"({"id":"custom-1","label":"Horn","file":"%1"})").arg(inFolder(u"custom-1.wav"_s));
  storePads({u"not json"_s, uR"({"id":"custom-2","label":"x"})"_s, good});
  const QList<Pad> pads = store.loadPads();
  ASSERT_EQ(pads.size(), 1);
  EXPECT_EQ(pads[0].label, u"Horn"_s);
  EXPECT_TRUE(pads[0].asset.isEmpty());
}

TEST_F(BeatStoreTest, APadWhoseFileLiesOutsideTheBeatsFolderIsLeftOut) {
  const QString outside = QDir(home.path()).filePath(u"custom-3.wav"_s);
  const QString climbing = inFolder(u"../custom-4.wav"_s);
  const QString misnamed = inFolder(u"other.wav"_s);
  storePads({QStringLiteral(R"({"id":"custom-3","label":"a","file":"%1"})").arg(outside),
             QStringLiteral(R"({"id":"custom-4","label":"b","file":"%1"})").arg(climbing),
             QStringLiteral(R"({"id":"custom-5","label":"c","file":"%1"})").arg(misnamed),
             uR"({"id":"custom-6","label":"d","file":"/etc/passwd"})"_s});
  EXPECT_TRUE(store.loadPads().isEmpty());
}

TEST_F(BeatStoreTest, SavedPadWritesItsFileAndAppends) {
  const std::optional<Pad> first = test::await(store.savePad(u"  Horn "_s, "abc", u"M P3"_s));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->id.startsWith(u"custom-"_s));
  EXPECT_EQ(first->label, u"Horn"_s);
  EXPECT_TRUE(first->file.endsWith(first->id + u".MP3"_s));
  QFile written(first->file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "abc");
  const std::optional<Pad> second = test::await(store.savePad(u"   "_s, "d", u"..."_s));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->label, u"Your sound"_s);
  EXPECT_TRUE(second->file.endsWith(u".wav"_s));
  EXPECT_EQ(store.loadPads().size(), 2);
}

TEST_F(BeatStoreTest, TooLargeASoundIsRefused) {
  EXPECT_FALSE(test::await(store.savePad(u"Big"_s, QByteArray(BeatStore::maxPadBytes + 1, 'x'), u"wav"_s)));
  EXPECT_TRUE(store.loadPads().isEmpty());
}

TEST_F(BeatStoreTest, DeletingAPadFileSparesLongerIds) {
  QDir().mkpath(store.soundsFolder());
  for (const QString& name : {u"custom-12.wav"_s, u"custom-123.wav"_s}) {
    QFile f(inFolder(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  test::await(store.deletePadFile(u"custom-12"_s));
  EXPECT_FALSE(QFile::exists(inFolder(u"custom-12.wav"_s)));
  EXPECT_TRUE(QFile::exists(inFolder(u"custom-123.wav"_s)));
  test::await(store.deletePadFile(u"custom-99"_s));
}

TEST_F(BeatStoreTest, SavedBeatsAreReadLeniently) {
  storeBeats({uR"({"n":"","bpm":100})"_s, uR"({"bpm":100})"_s, uR"({"n":"a"})"_s, uR"({"n":"b","bpm":97.9})"_s,
              uR"({"n":"c","bpm":"fast"})"_s, u"{"_s, uR"({"n":"d","bpm":90,"p":{"kick":[1]}})"_s});
  const QList<SavedBeat> beats = store.loadBeats();
  ASSERT_EQ(beats.size(), 3);
  EXPECT_EQ(beats[0].name, u"a"_s);
  EXPECT_EQ(beats[0].bpm, 120);
  EXPECT_TRUE(beats[0].pattern.isEmpty());
  EXPECT_EQ(beats[1].bpm, 97);
  EXPECT_TRUE(beats[2].pattern.isOn(u"kick"_s, 0));
}

TEST_F(BeatStoreTest, SavingAnyCaseOfANameReplacesItAndGoesLast) {
  BeatPattern p;
  p.toggle(u"kick"_s, 0);
  EXPECT_TRUE(test::await(store.saveBeat({u"groove"_s, 100, p})));
  EXPECT_TRUE(test::await(store.saveBeat({u"other"_s, 110, {}})));
  EXPECT_TRUE(test::await(store.saveBeat({u"Groove"_s, 130, p})));
  QList<SavedBeat> beats = store.loadBeats();
  ASSERT_EQ(beats.size(), 2);
  EXPECT_EQ(beats[1].name, u"Groove"_s);
  EXPECT_EQ(beats[1].bpm, 130);
  EXPECT_EQ(beats[1].pattern, p);
  test::await(store.deleteBeat(u"GROOVE"_s));
  beats = store.loadBeats();
  ASSERT_EQ(beats.size(), 1);
  EXPECT_EQ(beats[0].name, u"other"_s);
}

TEST_F(BeatStoreTest, LongNamesAreCutAndAFullListRefusesNewBeats) {
  EXPECT_TRUE(test::await(store.saveBeat({QString(300, u'x'), 100, {}})));
  EXPECT_EQ(store.loadBeats()[0].name.size(), BeatStore::maxBeatNameLength);
  QStringList many;
  for (int i = 0; i < BeatStore::maxSavedBeats; ++i) many.append(QStringLiteral(R"({"n":"b%1"})").arg(i));
  storeBeats(many);
  EXPECT_FALSE(test::await(store.saveBeat({u"one more"_s, 100, {}})));
  EXPECT_TRUE(test::await(store.saveBeat({u"B3"_s, 100, {}})));
}

}  // namespace
}  // namespace pylo
