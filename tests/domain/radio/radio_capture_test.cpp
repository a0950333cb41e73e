#include "domain/radio/radio_capture.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QStringList pairs(const QString& text) {
  QStringList out;
  for (const ImportedSong& s : radioCaptures(text)) out << s.artist + u'|' + s.title;
  return out;
}

TEST(RadioCaptures, ReadTheStreamTitleEveryWayItCanBeMeant) {
  EXPECT_TRUE(pairs(u"ab"_s).isEmpty());
  EXPECT_EQ(pairs(u"Artist - Song"_s), (QStringList{u"Artist|Song"_s, u"Song|Artist"_s}));
  EXPECT_EQ(pairs(u"Song / Artist"_s), (QStringList{u"Song|Artist"_s, u"Artist|Song"_s}));
  EXPECT_EQ(pairs(u"/ Song"_s), (QStringList{u"|/ Song"_s}));
  EXPECT_EQ(pairs(u"Song BY Artist"_s), (QStringList{u"Artist|Song"_s}));
  EXPECT_EQ(pairs(u"Just words here"_s), (QStringList{u"|Just words here"_s}));
  const QList<ImportedSong> one = radioCaptures(u"Band - Tune"_s);
  EXPECT_EQ(one[0].source, ImportSource::file);
  EXPECT_EQ(one[0].durationMs, 0);
}

}  // namespace
}  // namespace pylo
