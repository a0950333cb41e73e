#include "core/text/vocabulary.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

const VocabularyWords words = VocabularyWords::english();

TEST(Vocabulary, DesktopIsAComputer) {
  EXPECT_EQ(deviceNounOf(), DeviceNoun::computer);
  EXPECT_EQ(deviceWordOf(), u"computer"_qs);
}

TEST(Vocabulary, SourceLabels) {
  EXPECT_EQ(sourceLabel(words, u"local"_qs), u"Pylo"_qs);
  EXPECT_EQ(sourceLabel(words, u"cloudstream"_qs), u"Pylo"_qs);
  EXPECT_EQ(sourceLabel(words, u"youtube"_qs), u"YouTube"_qs);
  EXPECT_EQ(sourceLabel(words, u"radio"_qs), u"Radio"_qs);
  EXPECT_EQ(sourceLabel(words, u"jellyfin"_qs), u"jellyfin"_qs);
  VocabularyWords german = words;
  german.sourcePodcast = u"Podcast (de)"_qs;
  EXPECT_EQ(sourceLabel(german, u"podcast"_qs), u"Podcast (de)"_qs);
}

TEST(Vocabulary, PadLabels) {
  EXPECT_EQ(padLabel(words, u"openhat"_qs, u"ignored"_qs, std::nullopt), u"Open hat"_qs);
  EXPECT_EQ(padLabel(words, u"kick"_qs, u"My kick"_qs, u"/sounds/kick.wav"_qs), u"My kick"_qs);
  EXPECT_EQ(padLabel(words, u"gong"_qs, u"Gong"_qs, std::nullopt), u"Gong"_qs);
}

TEST(Vocabulary, RadioGenreLabels) {
  EXPECT_EQ(radioGenreLabel(words, u"hip hop"_qs), u"Hip-hop"_qs);
  EXPECT_EQ(radioGenreLabel(words, u"lofi"_qs), u"Lo-fi"_qs);
  EXPECT_EQ(radioGenreLabel(words, u"pop"_qs), u"Pop"_qs);
  EXPECT_EQ(radioGenreLabel(words, u"polka"_qs), u"polka"_qs);
}

TEST(Vocabulary, SpotifyTrackIds) {
  const QString id = u"4uLU6hMCjMI75M1A2tKUQC"_qs;
  EXPECT_EQ(spotifyTrackIdOf(u"spotify:track:"_qs + id), id);
  EXPECT_FALSE(spotifyTrackIdOf(u"https://open.spotify.com/track/"_qs + id));
  EXPECT_FALSE(spotifyTrackIdOf(u"spotify:track:"_qs + id.left(21)));
  EXPECT_FALSE(spotifyTrackIdOf(u"spotify:track:"_qs + id + u'x'));
  EXPECT_FALSE(spotifyTrackIdOf(u"spotify:track:"_qs + id + u'\n'));
  EXPECT_FALSE(spotifyTrackIdOf(u"SPOTIFY:TRACK:"_qs + id));
  EXPECT_EQ(checkedSpotifyTrackUri(u"spotify"_qs, u"spotify:track:"_qs + id), u"spotify:track:"_qs + id);
  EXPECT_FALSE(checkedSpotifyTrackUri(u"deezer"_qs, u"spotify:track:"_qs + id));
}

TEST(Vocabulary, OpenSpotifyTrackFallsBackToTheWebPlayer) {
  const QString link = u"spotify:track:4uLU6hMCjMI75M1A2tKUQC"_qs;
  QList<QUrl> tried;
  const bool opened = openSpotifyTrack(link, [&](const QUrl& url) {
    tried.append(url);
    return url.scheme() == u"https";
  });
  EXPECT_TRUE(opened);
  ASSERT_EQ(tried.size(), 2);
  EXPECT_EQ(tried[0].toString(), link);
  EXPECT_EQ(tried[1].toString(), u"https://open.spotify.com/track/4uLU6hMCjMI75M1A2tKUQC"_qs);

  tried.clear();
  EXPECT_FALSE(openSpotifyTrack(link, [&](const QUrl& url) {
    tried.append(url);
    return false;
  }));
  EXPECT_EQ(tried.size(), 2);
  EXPECT_FALSE(openSpotifyTrack(u"not a link"_qs, [](const QUrl&) { return true; }));
}

}  // namespace
}  // namespace pylo
