#include <gtest/gtest.h>

#include "core/text/app_lines.h"
#include "core/text/app_words.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"

namespace pylo {
namespace {

class SharedWords : public ::testing::Test {
 protected:
  void TearDown() override { installSharedWords(lookupL(u"en")); }
};

TEST_F(SharedWords, EnglishBeforeTheWiringRuns) {
  EXPECT_EQ(appWords()->awScanning, lookupL(u"en").awScanning());
  EXPECT_FALSE(appWords()->awScanning.isEmpty());
  EXPECT_EQ(appLines()->downloadedCount(1), lookupL(u"en").alDownloadedCount(1));
}

TEST_F(SharedWords, InstallReplacesWordsAndLines) {
  const QString before = appLines()->couldNotPlayStopped(QStringLiteral("Song"));
  installSharedWords(lookupL(u"de"));
  EXPECT_EQ(appWords()->awUnknownArtist, lookupL(u"de").awUnknownArtist());
  EXPECT_EQ(appWords()->awThisWeek, QStringLiteral("Diese Woche"));
  EXPECT_EQ(appLines()->couldNotPlayStopped(QStringLiteral("Song")), lookupL(u"de").alCouldNotPlayStopped(QStringLiteral("Song")));
  EXPECT_EQ(before, lookupL(u"en").alCouldNotPlayStopped(QStringLiteral("Song")));
  EXPECT_EQ(L::of().awThisWeek(), QStringLiteral("Diese Woche")) << "texts looked up by key follow too";
}

TEST_F(SharedWords, RnBIsTheSameInEveryLanguage) {
  for (const char* code : {"en", "ja", "ar", "ru"}) {
    EXPECT_EQ(AppWords::of(lookupL(QString::fromLatin1(code))).awGenreRnB, QStringLiteral("R&B"));
  }
}

TEST_F(SharedWords, LinesPickTheirMessageByArguments) {
  const L en = lookupL(u"en");
  const AppLines lines = AppLines::of(en);
  EXPECT_EQ(lines.songNotInLibrary(QString(), QStringLiteral("Artist")), en.toastNotInLibrary());
  EXPECT_EQ(lines.songNotInLibrary(QStringLiteral("T"), QString()), en.alTitleNotInLibrary(QStringLiteral("T")));
  EXPECT_EQ(lines.songNotInLibrary(QStringLiteral("T"), QStringLiteral("A")), en.alSongNotInLibrary(QStringLiteral("T"), QStringLiteral("A")));
  EXPECT_EQ(lines.songsNotInDrive(1, QStringLiteral("a@b")), en.cfNotFoundOne(QStringLiteral("a@b")));
  EXPECT_EQ(lines.songsNotInDrive(3, QStringLiteral("a@b")), en.cfNotFound(3, QStringLiteral("a@b")));
  EXPECT_EQ(lines.playlistSongsArrived(2, QStringLiteral("P")), en.impArrived(2, QStringLiteral("P")));
  EXPECT_EQ(lines.lastFmRejected, QStringLiteral("Last.fm rejected the connection"));
}

TEST_F(SharedWords, EnglishCountRules) {
  const AppLines& lines = AppLines::english();
  EXPECT_EQ(lines.downloadedCount(1), QStringLiteral("Downloaded 1 song"));
  EXPECT_EQ(lines.downloadedCount(3), QStringLiteral("Downloaded 3 songs"));
}

}  // namespace
}  // namespace pylo
