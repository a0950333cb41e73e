#include "ui/playlists/placeholder_choice.h"

#include <gtest/gtest.h>

#include "l10n/messages.h"
#include "ui/playlists/import_words.h"
#include "import_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::libraryTrack;
using test::missingRow;

TEST(CandidateRows, UnknownArtistAndLengthOnlyWhenKnown) {
  const MissingSong placeholder = missingRow(u"Song"_s, u"Band"_s, {}, 200000);
  const QVariantList rows = candidateRows(L::of(), placeholder,
                                          {libraryTrack(u"a"_s, u"Song"_s, u""_s, 0),
                                           libraryTrack(u"b"_s, u"Song"_s, u"Band"_s, 61400)});
  ASSERT_EQ(rows.size(), 2);
  const QVariantMap first = rows[0].toMap();
  EXPECT_EQ(first.value(u"trackId"_s).toString(), u"a"_s);
  EXPECT_EQ(first.value(u"label"_s).toString(), u"Song \u00B7 Unknown artist"_s);
  EXPECT_EQ(first.value(u"detail"_s).toString(), L::of().impWhyNoArtist());
  const QVariantMap second = rows[1].toMap();
  EXPECT_EQ(second.value(u"label"_s).toString(), u"Song \u00B7 Band"_s);
  EXPECT_EQ(second.value(u"detail"_s).toString(), u"1:01 \u00B7 "_s + L::of().impWhyLength(139));
}

TrackList manyTracks(int count) {
  TrackList tracks;
  for (int i = 0; i < count; ++i)
    tracks.append(libraryTrack(QString::number(i), u"Title %1"_s.arg(i), u"Artist"_s));
  return tracks;
}

TEST(LibraryMatches, EmptySearchTakesTheFirst200InLibraryOrder) {
  const TrackList found = libraryMatches(manyTracks(1000), u"  "_s);
  ASSERT_EQ(found.size(), 200);
  EXPECT_EQ(found.first()->id, u"0"_s);
  EXPECT_EQ(found.last()->id, u"199"_s);
}

TEST(LibraryMatches, EveryWordAnywhereInTitleAndArtistInAnyCase) {
  const TrackList library{libraryTrack(u"1"_s, u"Blue Moon"_s, u"Rivers"_s),
                          libraryTrack(u"2"_s, u"Rivers of Moon"_s, u"Someone"_s),
                          libraryTrack(u"3"_s, u"Moon"_s, u"Other"_s)};
  const TrackList found = libraryMatches(library, u"  RIVERS   moon "_s);
  ASSERT_EQ(found.size(), 2);
  EXPECT_EQ(found[0]->id, u"1"_s);
  EXPECT_EQ(found[1]->id, u"2"_s);
}

TEST(LibraryPicker, RebuildsOnEveryChangeOfTheField) {
  const TrackList library{libraryTrack(u"1"_s, u"Blue"_s, u"Band"_s), libraryTrack(u"2"_s, u"Red"_s, u"Band"_s, 62000)};
  LibraryPickerState picker([library] { return library; }, u"band"_s);
  EXPECT_EQ(picker.rows().size(), 2);
  picker.setQuery(u"red"_s);
  ASSERT_EQ(picker.rows().size(), 1);
  EXPECT_EQ(picker.rows()[0].toMap().value(u"detail"_s).toString(), u"Band \u00B7 1:02"_s);
  QString picked;
  picker.finished = [&](const QString& id) { picked = id; };
  picker.choose(u"2"_s);
  EXPECT_EQ(picked, u"2"_s);
}

struct ToastCase {
  ChosenFills fills;
  QString expected;
};

TEST(AcceptedToast, SaysWhatWasFilledAndWhatWasAlreadyThere) {
  const L& l = L::of();
  const std::vector<ToastCase> cases{
      {{0, 1}, u"1 song is in the playlist now"_s},
      {{0, 3}, u"3 songs are in the playlist now"_s},
      {{1, 0}, u"That song is already in the playlist, so its row stays as it is"_s},
      {{2, 1}, u"1 song is in the playlist now. 2 songs are already in the playlist, so their rows stay as they are"_s},
      {{0, 0}, l.impAccepted(0)},
  };
  for (const ToastCase& c : cases)
    EXPECT_EQ(acceptedToastText(l, c.fills), c.expected) << c.fills.alreadyThere << "/" << c.fills.filled;
}

class FillChosenToasts : public test::PlaylistsFixture {};

TEST_F(FillChosenToasts, ASongAlreadyInThePlaylistKeepsTheRow) {
  const QString p = u"missing:0000000000000000000000000000000a"_s;
  const Playlist made =
      playlists.createWithTracks(u"P"_s, {u"a"_s, p}, {{p, missingRow(u"Song"_s, u"Band"_s, {u"a"_s})}});
  ASSERT_TRUE(playlists.byId(made.id));
  const ChosenFills fills = playlists.fillChosen({{p, u"a"_s}});
  EXPECT_EQ(acceptedToastText(L::of(), fills), L::of().impAlreadyThere(1));
  EXPECT_EQ(playlists.byId(made.id)->ids, (QStringList{u"a"_s, p}));
  const ChosenFills second = playlists.fillChosen({{p, u"b"_s}});
  EXPECT_EQ(acceptedToastText(L::of(), second), L::of().impAccepted(1));
  EXPECT_EQ(playlists.byId(made.id)->ids, (QStringList{u"a"_s, u"b"_s}));
}

}  // namespace
}  // namespace pylo
