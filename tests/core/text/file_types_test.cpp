#include "core/text/file_types.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

TEST(FileTypes, GroupsCarryTheCallersLabel) {
  const FileTypeGroup playlists = PyloFileTypes::playlists(u"Playlists"_qs);
  EXPECT_EQ(playlists.label, u"Playlists"_qs);
  EXPECT_EQ(playlists.extensions,
            QStringList({u"pylopl"_qs, u"m3u"_qs, u"m3u8"_qs, u"csv"_qs, u"tsv"_qs, u"txt"_qs, u"json"_qs}));
  EXPECT_EQ(PyloFileTypes::opml().label, u"OPML"_qs);
  EXPECT_EQ(PyloFileTypes::opmlSave().extensions, QStringList({u"opml"_qs}));
  EXPECT_EQ(PyloFileTypes::fonts(u"Fonts"_qs).nameFilter(), u"Fonts (*.ttf *.otf)"_qs);
  EXPECT_EQ(PyloFileTypes::backups(u"Pylo backup"_qs).nameFilter(), u"Pylo backup (*.pylobackup)"_qs);
}

struct ExtensionRow {
  const char16_t* path;
  bool lyrics;
};

class LyricsExtension : public ::testing::TestWithParam<ExtensionRow> {};

TEST_P(LyricsExtension, IsTheTextAfterTheLastDot) {
  EXPECT_EQ(PyloFileTypes::hasExtension(GetParam().path), GetParam().lyrics);
}

INSTANTIATE_TEST_SUITE_P(Cases, LyricsExtension,
                         ::testing::Values(ExtensionRow{u"SONG.LRC", true}, ExtensionRow{u"/a/b/song.ttml", true},
                                           ExtensionRow{u"notes.txt", true}, ExtensionRow{u"x.Xml", true},
                                           ExtensionRow{u"lrc", false}, ExtensionRow{u"song.lrc.mp3", false},
                                           ExtensionRow{u"song.", false}, ExtensionRow{u"", false}));

}  // namespace
}  // namespace pylo
