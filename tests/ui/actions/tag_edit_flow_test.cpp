#include "ui/actions/tag_edit_flow.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "support/async.h"
#include "ui/actions/edit_form_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(const QString& file, Track fields = {}) {
  fields.id = u"id:"_s + file;
  fields.sourceId = u"local"_s;
  fields.ref = u"/music/"_s + file;
  return makeTrack(std::move(fields));
}

struct Error {
  QString title;
  QString message;
  int songs = 0;
};

// The edits over ports of the test's making: the sheet is a real form state that `onSheet`
// types into, and every write, re-read and dialog is noted.
class TagEditFlow : public testing::Test {
 protected:
  TagEditPorts ports() {
    TagEditPorts p;
    p.shown = [this] { return shown; };
    p.canEdit = [](const Track& track) { return MediaOps::canEditTags(track); };
    p.fieldSupported = [](const Track& track, TagField field) { return MediaOps::fieldSupported(track, field); };
    p.readStoredTags = [this](TrackPtr) -> QCoro::Task<std::optional<StoredTags>> { co_return stored; };
    p.showEditSheet = [this](EditForm form) { return sheet(std::move(form)); };
    p.writeAllowed = [this](TrackList) -> QCoro::Task<bool> { co_return allowed; };
    p.writeTags = [this](TrackPtr track, TagEdit edit) -> QCoro::Task<MediaOpsResult<QSet<TagField>>> {
      writes.append({track, edit});
      if (failAt == writes.size()) co_return Unexpected(MediaOpsFailure{u"The file is gone."_s});
      co_return QSet<TagField>{};
    };
    p.reread = [this](TrackList tracks) -> QCoro::Task<> {
      reread.append(tracks);
      co_return;
    };
    p.runOk = [this](QString title, TrackList songs, TagEditPorts::Operation write) {
      return runner(std::move(title), std::move(songs), std::move(write));
    };
    p.showError = [this](QString title, QString message) { errors.append({title, message, 0}); };
    p.pickPicture = [this]() -> QCoro::Task<std::optional<QByteArray>> { co_return picked; };
    p.cropSquare = [this](QByteArray bytes) -> QCoro::Task<std::optional<QByteArray>> {
      cropOffered = bytes;
      co_return cropped ? std::optional<QByteArray>(*cropped) : std::nullopt;
    };
    return p;
  }

  // The runner's rule: a failure goes to an error dialog and answers false.
  QCoro::Task<bool> runner(QString title, TrackList songs, TagEditPorts::Operation write) {
    const MediaOpsResult<bool> done = co_await write();
    if (done) co_return *done;
    errors.append({title, done.error().message, int(songs.size())});
    co_return false;
  }

  QCoro::Task<std::optional<QStringList>> sheet(EditForm form) {
    forms.append(form);
    EditFormState state(form);
    Completion<std::optional<QStringList>> closed;
    state.finished = [closed](std::optional<QStringList> texts) mutable { closed.complete(std::move(texts)); };
    if (onSheet) onSheet(state);
    if (!closed.isComplete()) state.leave();
    co_return co_await closed;
  }

  // The edit of the one song after typing `typed` (field index to text) and saving.
  TagEdit savedEdit(TrackPtr track, QHash<int, QString> typed = {}) {
    onSheet = [typed](EditFormState& form) {
      for (auto it = typed.begin(); it != typed.end(); ++it) form.setText(it.key(), it.value());
      form.save();
    };
    test::await(editSongInfo(ports(), track));
    EXPECT_EQ(writes.size(), 1);
    return writes.isEmpty() ? TagEdit{} : writes.first().second;
  }

  QStringList labels() const {
    QStringList out;
    if (!forms.isEmpty())
      for (const EditField& field : forms.first().fields) out.append(field.label);
    return out;
  }

  bool shown = true;
  bool allowed = true;
  int failAt = 0;
  std::optional<StoredTags> stored;
  std::optional<QByteArray> picked;
  std::optional<QByteArray> cropped;
  QByteArray cropOffered;
  std::function<void(EditFormState&)> onSheet;
  QList<EditForm> forms;
  QList<std::pair<TrackPtr, TagEdit>> writes;
  QList<TrackList> reread;
  QList<Error> errors;
};

struct FieldCase {
  const char* file;
  QStringList labels;  // empty: the file cannot be edited
};

class TagEditFields : public TagEditFlow, public testing::WithParamInterface<FieldCase> {};

TEST_P(TagEditFields, TheSheetOffersTheFieldsTheFileHolds) {
  const FieldCase& c = GetParam();
  test::await(editSongInfo(ports(), song(QString::fromLatin1(c.file), Track{.title = u"Wind"_s})));
  const L& l = L::of();
  if (c.labels.isEmpty()) {
    EXPECT_TRUE(forms.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().title, l.errTitleCantEditFile());
    EXPECT_EQ(errors.first().message, l.taNoTagSupport());
    return;
  }
  ASSERT_EQ(forms.size(), 1);
  EXPECT_EQ(forms.first().title, l.menuEditInfo());
  EXPECT_TRUE(forms.first().subtitle.isEmpty());
  EXPECT_EQ(labels(), c.labels);
  EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TagEditFields,
    testing::Values(FieldCase{"a.mp3",
                              {u"Title"_s, u"Artist"_s, u"Album artist"_s, u"Composer"_s, u"Album"_s, u"Year"_s,
                               u"Track number"_s, u"Genre"_s, u"Language"_s}},
                    FieldCase{"a.wav",
                              {u"Title"_s, u"Artist"_s, u"Composer"_s, u"Album"_s, u"Year"_s, u"Track number"_s,
                               u"Genre"_s}},
                    FieldCase{"a.ogg", {}}),
    [](const testing::TestParamInfo<FieldCase>& info) { return QFileInfo(info.param.file).suffix().toStdString(); });

TEST_F(TagEditFlow, InitialTextsComeFromTheSongThenTheStoredTags) {
  stored = StoredTags{};
  stored->albumArtist = u"Stored Band"_s;
  stored->composer = u"Stored Writer"_s;
  stored->genre = u"Stored Genre"_s;
  stored->language = u"tur"_s;
  stored->yearText = u"199x"_s;
  test::await(editSongInfo(ports(), song(u"a.mp3"_s, Track{.title = u"Wind"_s, .artist = u"Band"_s,
                                                            .composer = u"Writer"_s, .album = u"Air"_s,
                                                            .year = 0, .trackNumber = 0})));
  ASSERT_EQ(forms.size(), 1);
  QStringList initial;
  for (const EditField& field : forms.first().fields) initial.append(field.initial);
  EXPECT_EQ(initial, (QStringList{u"Wind"_s, u"Band"_s, u"Stored Band"_s, u"Writer"_s, u"Air"_s, u"199x"_s, u"0"_s,
                                  u"Stored Genre"_s, u"tur"_s}));
  const EditField& year = forms.first().fields.at(5);
  EXPECT_TRUE(year.numeric);
  const EditField& language = forms.first().fields.last();
  EXPECT_TRUE(language.languageMenu);
  EXPECT_EQ(language.hint, L::of().taLanguageHint());
  EXPECT_EQ(language.capitals, Capitals::none);
  EXPECT_EQ(forms.first().fields.first().capitals, Capitals::sentences);
  EXPECT_EQ(forms.first().fields.at(1).capitals, Capitals::words);
}

TEST_F(TagEditFlow, AFailedStoredTagReadLeavesTheSongsOwnValues) {
  test::await(editSongInfo(ports(), song(u"a.mp3"_s, Track{.title = u"Wind"_s, .year = 1999, .trackNumber = 4})));
  ASSERT_EQ(forms.size(), 1);
  EXPECT_EQ(forms.first().fields.at(2).initial, QString());
  EXPECT_EQ(forms.first().fields.at(5).initial, u"1999"_s);
  EXPECT_EQ(forms.first().fields.at(6).initial, u"4"_s);
}

TEST_F(TagEditFlow, SavingUnchangedSendsTitleAlbumYearAndTrackOnly) {
  TrackPtr track = song(u"a.mp3"_s, Track{.title = u"Wind"_s, .artist = u"Band"_s, .album = u"Air"_s,
                                         .genre = u"Pop"_s, .language = u"eng"_s, .year = 2001, .trackNumber = 3});
  const TagEdit edit = savedEdit(track);
  EXPECT_EQ(edit.title, u"Wind"_s);
  EXPECT_EQ(edit.album, u"Air"_s);
  EXPECT_EQ(edit.year, 2001);
  EXPECT_EQ(edit.trackNumber, 3);
  EXPECT_FALSE(edit.artist || edit.albumArtist || edit.composer || edit.genre || edit.language || edit.artwork);
  ASSERT_EQ(reread.size(), 1);
  EXPECT_EQ(reread.first(), TrackList{track});
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(TagEditFlow, ChangedFieldsAreSentAsTypedAndAClearedTitleIsBlank) {
  const TagEdit edit =
      savedEdit(song(u"a.mp3"_s, Track{.title = u"Wind"_s, .artist = u"Band"_s}),
                {{0, QString()}, {1, u" Other Band "_s}, {3, u"Writer"_s}, {7, u"Jazz"_s}, {8, u"ENG"_s}});
  // A blank title is one the file service leaves as the file has it.
  EXPECT_EQ(edit.title, QString());
  EXPECT_EQ(edit.artist, u" Other Band "_s);
  EXPECT_EQ(edit.composer, u"Writer"_s);
  EXPECT_EQ(edit.genre, u"Jazz"_s);
  EXPECT_EQ(edit.language, u"eng"_s);
  EXPECT_FALSE(edit.albumArtist);
}

TEST_F(TagEditFlow, SpacesAroundAnUnchangedTextAreNoChange) {
  const TagEdit edit = savedEdit(song(u"a.mp3"_s, Track{.artist = u"Band"_s}), {{1, u"Band  "_s}});
  EXPECT_FALSE(edit.artist);
}

TEST_F(TagEditFlow, AYearWithALetterIsAbsent) {
  const TagEdit edit = savedEdit(song(u"a.mp3"_s, Track{.year = 2001}), {{5, u"20a1"_s}, {6, u" 7 "_s}});
  EXPECT_FALSE(edit.year);
  EXPECT_EQ(edit.trackNumber, 7);
}

TEST_F(TagEditFlow, LeavingTheSheetWritesNothing) {
  test::await(editSongInfo(ports(), song(u"a.mp3"_s)));
  EXPECT_EQ(forms.size(), 1);
  EXPECT_TRUE(writes.isEmpty());
  EXPECT_TRUE(reread.isEmpty());
}

TEST_F(TagEditFlow, AScreenGoneWhileTheSheetWasOpenWritesNothing) {
  onSheet = [this](EditFormState& form) {
    shown = false;
    form.save();
  };
  test::await(editSongInfo(ports(), song(u"a.mp3"_s)));
  EXPECT_TRUE(writes.isEmpty());
}

TEST_F(TagEditFlow, AFailedWriteIsReReadThenShownWithTheOperationsTitle) {
  failAt = 1;
  TrackPtr track = song(u"a.mp3"_s);
  savedEdit(track);
  ASSERT_EQ(reread.size(), 1);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first().title, L::of().errWriteTags());
  EXPECT_EQ(errors.first().message, u"The file is gone."_s);
  EXPECT_EQ(errors.first().songs, 1);
}

TEST_F(TagEditFlow, ARefusedWriteWritesNothing) {
  allowed = false;
  onSheet = [](EditFormState& form) { form.save(); };
  test::await(editSongInfo(ports(), song(u"a.mp3"_s)));
  EXPECT_TRUE(writes.isEmpty());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(TagEditFlow, TheBulkSheetChangesOnlyTheArtistOfTheEditableSongs) {
  TrackPtr first = song(u"a.mp3"_s), skipped = song(u"b.ogg"_s), last = song(u"c.flac"_s);
  onSheet = [](EditFormState& form) {
    form.setText(0, u"  New Band "_s);
    form.save();
  };
  EXPECT_TRUE(test::await(editSongsInfo(ports(), {first, skipped, last})));
  ASSERT_EQ(forms.size(), 1);
  const L& l = L::of();
  EXPECT_EQ(forms.first().title, l.icuEditSongs(2));
  EXPECT_EQ(forms.first().subtitle, l.taEmptyUnchanged());
  EXPECT_EQ(labels(), (QStringList{u"Artist"_s, u"Album"_s}));
  ASSERT_EQ(writes.size(), 2);
  EXPECT_EQ(writes.at(0).first, first);
  EXPECT_EQ(writes.at(1).first, last);
  for (const auto& [track, edit] : writes) {
    EXPECT_EQ(edit.artist, u"New Band"_s);
    EXPECT_FALSE(edit.album || edit.title || edit.year);
  }
  ASSERT_EQ(reread.size(), 1);
  EXPECT_EQ(reread.first(), (TrackList{first, last}));
}

TEST_F(TagEditFlow, ABulkSheetSavedEmptyWritesNothing) {
  onSheet = [](EditFormState& form) {
    form.setText(0, u"   "_s);
    form.save();
  };
  EXPECT_FALSE(test::await(editSongsInfo(ports(), {song(u"a.mp3"_s), song(u"b.mp3"_s)})));
  EXPECT_TRUE(writes.isEmpty());
  EXPECT_TRUE(reread.isEmpty());
}

TEST_F(TagEditFlow, ABulkEditOfSongsThatCannotBeEditedSaysSo) {
  EXPECT_FALSE(test::await(editSongsInfo(ports(), {song(u"a.ogg"_s), song(u"b.opus"_s)})));
  EXPECT_TRUE(forms.isEmpty());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first().title, L::of().errTitleCantEditFiles());
  EXPECT_EQ(errors.first().message, L::of().taNoneSupport());
}

TEST_F(TagEditFlow, ABulkFailureStopsTheLoopAndReReadsEverySong) {
  failAt = 1;
  onSheet = [](EditFormState& form) {
    form.setText(1, u"Air"_s);
    form.save();
  };
  EXPECT_FALSE(test::await(editSongsInfo(ports(), {song(u"a.mp3"_s), song(u"b.mp3"_s)})));
  EXPECT_EQ(writes.size(), 1);
  ASSERT_EQ(reread.size(), 1);
  EXPECT_EQ(reread.first().size(), 2);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first().songs, 2);
}

struct PictureCase {
  const char* name;
  QByteArray bytes;
  const char* mime;
};

class TagEditArtwork : public TagEditFlow, public testing::WithParamInterface<PictureCase> {};

TEST_P(TagEditArtwork, TheFramedPictureIsWrittenWithItsType) {
  picked = QByteArray("chosen");
  cropped = GetParam().bytes;
  TrackPtr track = song(u"a.flac"_s);
  test::await(changeSongArtwork(ports(), track));
  EXPECT_EQ(cropOffered, QByteArray("chosen"));
  ASSERT_EQ(writes.size(), 1);
  EXPECT_EQ(writes.first().second.artwork, GetParam().bytes);
  EXPECT_EQ(writes.first().second.artworkMime, QString::fromLatin1(GetParam().mime));
  EXPECT_FALSE(writes.first().second.title);
  EXPECT_EQ(reread.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TagEditArtwork,
    testing::Values(PictureCase{"FourBytesOfPng", QByteArray("\x89PNG", 4), "image/jpeg"},
                    PictureCase{"Png", QByteArray("\x89PNG\r\n\x1a\n", 8), "image/png"},
                    PictureCase{"Jpeg", QByteArray("\xff\xd8\xff\xe0xx", 6), "image/jpeg"}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(TagEditFlow, ArtworkOfAFileThatCannotBeEditedSaysSo) {
  picked = QByteArray("chosen");
  test::await(changeSongArtwork(ports(), song(u"a.ogg"_s)));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first().title, L::of().errTitleArtwork());
  EXPECT_EQ(errors.first().message, L::of().taNoArtworkSupport());
  EXPECT_TRUE(cropOffered.isEmpty());
}

TEST_F(TagEditFlow, NoPictureOrNoCropWritesNothing) {
  test::await(changeSongArtwork(ports(), song(u"a.mp3"_s)));
  EXPECT_TRUE(cropOffered.isEmpty());
  picked = QByteArray("chosen");
  test::await(changeSongArtwork(ports(), song(u"a.mp3"_s)));
  EXPECT_EQ(cropOffered, QByteArray("chosen"));
  EXPECT_TRUE(writes.isEmpty());
  EXPECT_TRUE(reread.isEmpty());
}

}  // namespace
}  // namespace pylo
