#include "domain/posters/song_poster.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const QUrl kSite(u"https://pylo.org/"_s);

SongPosterSpec spec(QString title = u"Rain"_s, QString artist = u"Ann"_s, QString album = u"Blue"_s) {
  SongPosterSpec s;
  s.title = std::move(title);
  s.artist = std::move(artist);
  s.album = std::move(album);
  return s;
}

TEST(SongPosterTest, CatalogueNumbersStayInRangeAndNameTheSong) {
  for (const auto& [title, artist, album] : {std::tuple{u"Rain"_s, u"Ann"_s, u"Blue"_s}, std::tuple{u""_s, u""_s, u""_s},
                                             std::tuple{QString(500, u'\u00FF'), u"Ann"_s, u""_s}}) {
    const int number = PosterDerived::catalogOf(title, artist, album);
    EXPECT_GE(number, 10000);
    EXPECT_LE(number, 99999);
  }
  EXPECT_NE(PosterDerived::catalogOf(u"Rain"_s, u"Ann"_s, u"Blue"_s), PosterDerived::catalogOf(u"Sun"_s, u"Ann"_s, u"Blue"_s));
  // Without an album the artist runs straight into the title.
  qint64 h = 0;
  for (const QChar c : u"AnnRain"_s) h = (h * 31 + c.unicode()) % (qint64(1) << 31);
  EXPECT_EQ(PosterDerived::catalogOf(u"Rain"_s, u"Ann"_s, QString()), int(h % 90000) + 10000);
}

TEST(SongPosterTest, TicksEveryQuarterMinuteOrDoubledForLongSongs) {
  const QList<PosterTick> short3 = posterTicks(180);
  ASSERT_EQ(short3.size(), 13);
  QList<int> majors;
  for (int i = 0; i < short3.size(); ++i)
    if (short3[i].major) majors << i * 15;
  EXPECT_EQ(majors, (QList<int>{0, 60, 120, 180}));
  const QList<PosterTick> hour = posterTicks(3600);
  EXPECT_EQ(hour.size(), 61);
  EXPECT_TRUE(std::all_of(hour.begin(), hour.end(), [](const PosterTick& t) { return t.major; }));
  EXPECT_TRUE(posterTicks(0).isEmpty());
}

TEST(SongPosterTest, ColoursAreReadAsTypedOrNotAtAll) {
  EXPECT_EQ(readPosterColour(u"#ff8800"_s), 0xFFFF8800u);
  EXPECT_EQ(readPosterColour(u" FF8800 "_s), 0xFFFF8800u);
  EXPECT_EQ(readPosterColour(u"80FF8800"_s), 0x80FF8800u);
  EXPECT_FALSE(readPosterColour(u"#F80"_s));
  EXPECT_FALSE(readPosterColour(u"12ab3"_s));
  SongPosterSpec s = spec();
  s.inkHex = u"#12ab34"_s;
  EXPECT_EQ(PosterDerived::from(s, std::nullopt, kSite).inkColor, 0xFF12AB34u);
  s.inkHex = u"12ab3"_s;
  EXPECT_EQ(PosterDerived::from(s, std::nullopt, kSite).inkColor, 0xFF141413u);
}

TEST(SongPosterTest, AccentFallsFromCustomToPresetToTintToGradient) {
  SongPosterSpec s = spec();
  const PosterDerived plain = PosterDerived::from(s, std::nullopt, kSite);
  EXPECT_EQ(plain.accentColor, plain.gradient.first);
  EXPECT_EQ(PosterDerived::from(s, 0xFF102030, kSite).accentColor, 0xFF102030u);
  s.accent = PosterAccentChoice::teal;
  EXPECT_EQ(PosterDerived::from(s, 0xFF102030, kSite).accentColor, 0xFF4ECCD3u);
  s.customAccent = u"#000001"_s;
  EXPECT_EQ(PosterDerived::from(s, 0xFF102030, kSite).accentColor, 0xFF000001u);
}

TEST(SongPosterTest, TextsFromTheSpec) {
  SongPosterSpec s = spec();
  s.trackNumber = 7;
  s.year = 1999;
  s.format = u"flac"_s;
  s.genre = u" Dub "_s;
  s.listenerName = u"Ada"_s;
  s.tags = u"night, , drive ,"_s;
  s.durationSeconds = 185;
  PosterDerived d = PosterDerived::from(s, std::nullopt, kSite);
  EXPECT_EQ(d.numberText, u"07"_s);
  EXPECT_EQ(d.durationText, u"3:05"_s);
  EXPECT_EQ(d.tagsText, u"night / drive"_s);
  EXPECT_EQ(d.spineText, u"Ada  \u00B7  1999  \u00B7  FLAC  \u00B7  Dub"_s);
  EXPECT_TRUE(d.catalogText.startsWith(u"QX\u2013"_s));
  s.numberOverride = u" B2 "_s;
  s.catalogOverride = u"MINE"_s;
  d = PosterDerived::from(s, std::nullopt, kSite);
  EXPECT_EQ(d.numberText, u"B2"_s);
  EXPECT_EQ(d.catalogText, u"MINE"_s);
}

TEST(SongPosterTest, LinkCarriesTheNumberAndCutTexts) {
  const QString longTitle = QString(59, u'x') + u"  and more"_s;
  const QUrl link = PosterDerived::linkFor(12345, u"A & B"_s, longTitle, kSite);
  EXPECT_EQ(link.path(), u"/t/12345"_s);
  const QUrlQuery query(link);
  EXPECT_EQ(query.queryItemValue(u"t"_s, QUrl::FullyDecoded), QString(59, u'x'));
  EXPECT_EQ(query.queryItemValue(u"a"_s, QUrl::FullyDecoded), u"A & B"_s);
  EXPECT_FALSE(PosterDerived::linkFor(12345, u" "_s, QString(), kSite).hasQuery());
}

TEST(SongPosterTest, FormatOfTheReference) {
  EXPECT_EQ(SongPosterSpec::formatOf(u"song.FLAC?x=1"_s), u"FLAC"_s);
  EXPECT_EQ(SongPosterSpec::formatOf(u"/m/a.ogg#t=3"_s), u"OGG"_s);
  EXPECT_EQ(SongPosterSpec::formatOf(u"track.backup"_s), QString());
  EXPECT_EQ(SongPosterSpec::formatOf(u"noext"_s), QString());
}

}  // namespace
}  // namespace pylo
