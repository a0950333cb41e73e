#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include "core/async/completion.h"
#include "data/media/media_ops.h"
#include "support/local_files.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "ui/details/details_rules.h"
#include "ui/details/details_screen_state.h"
#include "ui/details/details_view.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// Long enough for a slow machine under the sanitizers to read one short file.
constexpr int readLimitMs = 30000;

struct Encoded {
  const char* file;
  QStringList codec;
};

// Ten seconds of tagged tone per format, 44.1 kHz stereo: long enough for an MP3's average
// rate, which counts its frame padding, to round to its encoded rate.
const QList<Encoded>& encodings() {
  static const QList<Encoded> all{{"song.mp3", {u"-c:a"_s, u"libmp3lame"_s, u"-b:a"_s, u"192k"_s}},
                                  {"song.flac", {}},
                                  {"song.m4a", {u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"128k"_s}},
                                  {"song.wav", {u"-c:a"_s, u"pcm_s16le"_s}},
                                  {"song.ogg", {u"-c:a"_s, u"libvorbis"_s}}};
  return all;
}

qint64 middayMarch5() { return QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch(); }

class DetailsScreenStateTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    for (const Encoded& e : encodings()) {
      QStringList args{u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                       u"sine=frequency=440:sample_rate=44100:duration=10"_s, u"-ac"_s, u"2"_s,
                       u"-metadata"_s, u"title=Wind"_s, u"-metadata"_s, u"artist=Breeze"_s};
      args << e.codec << u"-y"_s << music->filePath(QString::fromLatin1(e.file));
      ASSERT_EQ(test::runTool(u"ffmpeg"_s, args), 0) << e.file;
    }
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override {
    inputs.trackFor = [this](const QString& id) { return tracks.value(id); };
    inputs.tagsOf = [this](const QString& id) { return tags.value(id); };
    inputs.starsFor = [this](const QString& id) { return stars.contains(id) ? std::optional(stars[id]) : std::nullopt; };
    inputs.noteFor = [this](const QString& id) { return notes.value(id); };
    inputs.liked = [this](const Track& track) { return liked.contains(track.id); };
    inputs.playsOf = [this](const QString& id) { return plays.value(id); };
    inputs.heardOf = [this](const QString& id) { return listen_queries::songListening(log, id); };
    inputs.actionsFor = [](const Track& track) {
      return track.sourceId == u"local"_s ? TrackActionSet{TrackAction::share, TrackAction::fileDetails}
                                          : TrackActionSet{TrackAction::queue};
    };
    // The file service over a registry of local files alone: songs of other sources have no path.
    registry.registerSource(std::make_shared<test::LocalFiles>());
    inputs.pathOf = [this](TrackPtr track) { return filePathFrom(ops, std::move(track)); };
    inputs.locale = [] { return UiLocale{u"en"_s, {}, {}}; };
    inputs.copyText = [this](const QString& text) { copied.append(text); };
    inputs.toast = [this](const QString& message) { toasts.append(message); };
  }

  TrackPtr add(const QString& id, const QString& source, const QString& ref) {
    Track track;
    track.id = id;
    track.sourceId = source;
    track.ref = ref;
    track.title = u"Wind"_s;
    track.artist = u"Breeze"_s;
    track.album = u"Air"_s;
    track.durationMs = 61000;
    track.added = middayMarch5();
    tracks.insert(id, makeTrack(track));
    return tracks[id];
  }
  TrackPtr addFile(const char* file) {
    const QString path = music->filePath(QString::fromLatin1(file));
    return add(path, u"local"_s, path);
  }

  std::unique_ptr<DetailsScreenState> open(const QString& id) {
    auto state = std::make_unique<DetailsScreenState>(inputs);
    state->setTrackId(id);
    return state;
  }
  std::unique_ptr<DetailsScreenState> openLoaded(const QString& id) {
    auto state = open(id);
    EXPECT_TRUE(test::spinUntil([&] { return state->loaded(); }, readLimitMs)) << "the file's facts never came";
    return state;
  }
  static QStringList labels(const QList<DetailsRow>& rows) {
    QStringList out;
    for (const DetailsRow& row : rows) out.append(row.labelKey);
    return out;
  }
  static QString valueOf(const QList<DetailsRow>& rows, const QString& key) {
    for (const DetailsRow& row : rows)
      if (row.labelKey == key) return row.value;
    return u"<absent>"_s;
  }

  static inline QTemporaryDir* music = nullptr;
  QTemporaryDir support;
  MediaSourceRegistry registry;
  MediaOps ops{registry, support.path()};
  DetailsInputs inputs;
  QHash<QString, TrackPtr> tracks;
  QHash<QString, QStringList> tags;
  QHash<QString, int> stars;
  QHash<QString, QString> notes;
  QSet<QString> liked;
  QHash<QString, qint64> plays;
  ListenLogData log;
  QStringList copied;
  QStringList toasts;
};

struct FormatRows {
  const char* file;
  const char* format;
  const char* bitRate;  // empty: any rate in kbps
  const char* size;     // empty: any size in MB
};

class DetailsOfAFile : public DetailsScreenStateTest, public testing::WithParamInterface<FormatRows> {};

TEST_P(DetailsOfAFile, ShowsTheFormatRatesSizeAndPathReadFromTheFile) {
  const FormatRows& c = GetParam();
  const TrackPtr track = addFile(c.file);
  const auto state = openLoaded(track->id);
  ASSERT_TRUE(state->found());

  const QList<DetailsRow> audio = state->rowsOf(u"cmnAudio"_s);
  EXPECT_EQ(labels(audio), (QStringList{u"poFormat"_s, u"dtSampleRate"_s, u"dtBitrate"_s, u"libDuration"_s}));
  EXPECT_EQ(valueOf(audio, u"poFormat"_s), QString::fromLatin1(c.format));
  EXPECT_EQ(valueOf(audio, u"dtSampleRate"_s), u"44.1 kHz"_s);
  const QString bitRate = valueOf(audio, u"dtBitrate"_s);
  if (*c.bitRate) {
    EXPECT_EQ(bitRate, QString::fromLatin1(c.bitRate));
  } else {
    EXPECT_TRUE(bitRate.endsWith(u" kbps"_s) && bitRate.section(u' ', 0, 0).toInt() > 0) << bitRate.toStdString();
  }
  EXPECT_EQ(valueOf(audio, u"libDuration"_s), u"1:01"_s);

  const QList<DetailsRow> file = state->rowsOf(u"dtFile"_s);
  EXPECT_EQ(labels(file), (QStringList{u"dtSize"_s, u"dtLocation"_s, u"dtAdded"_s, u"smSource"_s}));
  EXPECT_EQ(valueOf(file, u"dtSize"_s), DetailsRules::sizeText(QFileInfo(track->ref).size()));
  if (*c.size) EXPECT_EQ(valueOf(file, u"dtSize"_s), QString::fromLatin1(c.size));
  EXPECT_EQ(valueOf(file, u"dtLocation"_s), track->ref);
  EXPECT_EQ(valueOf(file, u"dtAdded"_s), u"Mar 5, 2024"_s);
  EXPECT_EQ(valueOf(file, u"smSource"_s), u"On this device"_s);
  EXPECT_TRUE(state->canCopy());
  EXPECT_TRUE(state->canShare());
}

INSTANTIATE_TEST_SUITE_P(Formats, DetailsOfAFile,
                         testing::Values(FormatRows{"song.mp3", "MP3", "192 kbps", "0.2 MB"},
                                         FormatRows{"song.flac", "FLAC", "", ""}, FormatRows{"song.m4a", "M4A", "", ""},
                                         FormatRows{"song.wav", "WAV", "1411 kbps", "1.7 MB"},
                                         FormatRows{"song.ogg", "OGG", "", ""}));

TEST_F(DetailsScreenStateTest, TheCardsComeInTheirOrderAndSayReadingUntilTheFileIsRead) {
  const TrackPtr track = addFile("song.mp3");
  // The path waits for the test, so the page is seen before its file is read.
  Completion<std::optional<QString>> path;
  inputs.pathOf = [&](TrackPtr) -> QCoro::Task<std::optional<QString>> { co_return co_await path; };
  const auto state = open(track->id);
  QStringList titles;
  for (const DetailsCard& card : state->cards()) titles.append(card.titleKey);
  EXPECT_EQ(titles, (QStringList{u"fsTagsMenu"_s, u"cmnAudio"_s, u"dtFile"_s, u"railStats"_s}));
  ASSERT_FALSE(state->loaded());
  EXPECT_EQ(state->rowsOf(u"cmnAudio"_s).last(), (DetailsRow{u"dtReadingFile"_s, QString()}));
  path.complete(track->ref);
  ASSERT_TRUE(test::spinUntil([&] { return state->loaded(); }, readLimitMs));
  EXPECT_TRUE(state->canCopy());
  EXPECT_EQ(valueOf(state->rowsOf(u"cmnAudio"_s), u"dtReadingFile"_s), u"<absent>"_s);
}

TEST_F(DetailsScreenStateTest, TheTagsCardListsOnlyWhatTheSongHas) {
  Track full;
  full.id = u"t1"_s;
  full.sourceId = u"local"_s;
  full.ref = u"/nowhere/t1.flac"_s;
  full.title = u"Wind"_s;
  full.artist = u"Breeze"_s;
  full.albumArtist = u"Various"_s;
  full.album = u"Air"_s;
  full.trackNumber = 4;
  full.year = 1999;
  tracks.insert(full.id, makeTrack(full));
  tags.insert(full.id, {u"calm"_s, u"night"_s});
  const auto state = openLoaded(full.id);
  EXPECT_EQ(state->rowsOf(u"fsTagsMenu"_s),
            (QList<DetailsRow>{{u"commonTitle"_s, u"Wind"_s},
                               {u"searchArtist"_s, u"Breeze"_s},
                               {u"libAlbum"_s, u"Air"_s},
                               {u"taAlbumArtist"_s, u"Various"_s},
                               {u"dtTrack"_s, u"4"_s},
                               {u"libYear"_s, u"1999"_s},
                               {u"fsTagsMenu"_s, u"calm \u00B7 night"_s}}));

  const TrackPtr bare = add(u"t2"_s, u"local"_s, u"/nowhere/t2.flac"_s);
  state->setTrackId(bare->id);
  EXPECT_EQ(labels(state->rowsOf(u"fsTagsMenu"_s)), (QStringList{u"commonTitle"_s, u"searchArtist"_s, u"libAlbum"_s}));
}

TEST_F(DetailsScreenStateTest, ARemovedFileKeepsItsPathAndCopyButHasNoSizeOrRates) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"gone.mp3"_s);
  ASSERT_TRUE(QFile::copy(music->filePath(u"song.mp3"_s), path));
  const TrackPtr track = add(path, u"local"_s, path);
  ASSERT_TRUE(QFile::remove(path));
  const auto state = openLoaded(track->id);
  EXPECT_EQ(labels(state->rowsOf(u"cmnAudio"_s)), (QStringList{u"poFormat"_s, u"libDuration"_s}));
  const QList<DetailsRow> file = state->rowsOf(u"dtFile"_s);
  EXPECT_EQ(labels(file), (QStringList{u"dtLocation"_s, u"dtAdded"_s, u"smSource"_s}));
  EXPECT_EQ(valueOf(file, u"dtLocation"_s), path);
  EXPECT_TRUE(state->canCopy());
  state->copyPath();
  EXPECT_EQ(copied, QStringList{path});
  EXPECT_EQ(toasts, QStringList{u"Path copied"_s});
}

TEST_F(DetailsScreenStateTest, ASongThatIsNoLocalFileHasNoCopyNoSizeAndAStreamFormat) {
  const TrackPtr track = add(u"subsonic|42"_s, u"subsonic"_s, u"42"_s);
  const auto state = openLoaded(track->id);
  EXPECT_FALSE(state->canCopy());
  EXPECT_FALSE(state->canShare());
  EXPECT_EQ(state->rowsOf(u"cmnAudio"_s), (QList<DetailsRow>{{u"poFormat"_s, u"Stream"_s}, {u"libDuration"_s, u"1:01"_s}}));
  EXPECT_EQ(state->rowsOf(u"dtFile"_s), (QList<DetailsRow>{{u"dtAdded"_s, u"Mar 5, 2024"_s},
                                                           {u"smSource"_s, u"Subsonic server"_s}}));
  state->copyPath();
  EXPECT_TRUE(copied.isEmpty());
  EXPECT_TRUE(toasts.isEmpty());
}

struct RatingCase {
  std::optional<int> stars;
  bool liked;
  QList<DetailsRow> rows;
};

class DetailsStats : public DetailsScreenStateTest, public testing::WithParamInterface<RatingCase> {};

TEST_P(DetailsStats, ShowLikeAndRatingWithTheirHighlights) {
  const TrackPtr track = add(u"s"_s, u"local"_s, u"/nowhere/s.mp3"_s);
  if (GetParam().stars) stars.insert(track->id, *GetParam().stars);
  if (GetParam().liked) liked.insert(track->id);
  const auto state = openLoaded(track->id);
  EXPECT_EQ(state->rowsOf(u"railStats"_s), GetParam().rows);
}

const DetailsRow noPlays{u"poPlays"_s, u"0"_s};

INSTANTIATE_TEST_SUITE_P(
    Ratings, DetailsStats,
    testing::Values(RatingCase{std::nullopt, false, {noPlays, {u"smLiked"_s, u"No"_s, false}}},
                    RatingCase{0, false,
                               {noPlays, {u"smLiked"_s, u"No"_s, false}, {u"a11yRating"_s, u"0 \u2605"_s, false}}},
                    RatingCase{1, true,
                               {noPlays, {u"smLiked"_s, u"Yes"_s, true}, {u"a11yRating"_s, u"\u00BD \u2605"_s, true}}},
                    RatingCase{8, false,
                               {noPlays, {u"smLiked"_s, u"No"_s, false}, {u"a11yRating"_s, u"4 \u2605"_s, true}}}));

TEST_F(DetailsScreenStateTest, TheStatsCardGivesPlaysTimeLastPlayAndSkipsFromTheLog) {
  const TrackPtr track = add(u"s"_s, u"local"_s, u"/nowhere/s.mp3"_s);
  plays.insert(track->id, 7);
  DayListening early;
  early.trackMs.set(track->id, 40 * 60'000);
  early.earlySkips.set(track->id, 2);
  log.days.set(u"2024-03-05"_s, early);
  DayListening late;
  late.trackMs.set(track->id, 20 * 60'000);
  log.days.set(u"2024-04-01"_s, late);
  const auto state = openLoaded(track->id);
  EXPECT_EQ(state->rowsOf(u"railStats"_s),
            (QList<DetailsRow>{{u"poPlays"_s, u"7"_s},
                               {u"rcTimeListened"_s, u"1h 0m"_s},
                               {u"smLastPlayed"_s, u"Apr 1, 2024"_s},
                               {u"smLiked"_s, u"No"_s, false},
                               {u"dtSkipped"_s, u"2"_s}}));
}

TEST_F(DetailsScreenStateTest, TheNoteIsTheSongsOwnAndAnUnknownSongShowsNothing) {
  const TrackPtr track = add(u"n"_s, u"local"_s, u"/nowhere/n.mp3"_s);
  notes.insert(track->id, u"Heard it on the coast"_s);
  const auto state = openLoaded(track->id);
  EXPECT_EQ(state->note(), u"Heard it on the coast"_s);

  state->setTrackId(u"no-such-song"_s);
  EXPECT_FALSE(state->found());
  EXPECT_TRUE(state->loaded());
  EXPECT_TRUE(state->cards().isEmpty());
  EXPECT_TRUE(state->note().isEmpty());
  EXPECT_FALSE(state->canCopy());
}

TEST_F(DetailsScreenStateTest, ThePathOfASongLeftBehindNeverReachesTheNextOne) {
  const TrackPtr first = addFile("song.flac");
  const TrackPtr second = add(u"s2"_s, u"subsonic"_s, u"s2"_s);
  Completion<std::optional<QString>> firstPath;
  inputs.pathOf = [&](TrackPtr track) -> QCoro::Task<std::optional<QString>> {
    if (track == first) co_return co_await firstPath;
    co_return std::nullopt;
  };
  const auto state = open(first->id);
  EXPECT_FALSE(state->loaded());
  state->setTrackId(second->id);
  ASSERT_TRUE(state->loaded());
  firstPath.complete(first->ref);
  test::settle();
  EXPECT_FALSE(state->canCopy());
  EXPECT_EQ(labels(state->rowsOf(u"cmnAudio"_s)), (QStringList{u"poFormat"_s, u"libDuration"_s}));
}

TEST_F(DetailsScreenStateTest, TheCardsForQmlCarryTheirTextsAndLabelLayout) {
  const TrackPtr track = add(u"q"_s, u"local"_s, u"/nowhere/q.mp3"_s);
  stars.insert(track->id, 6);
  const auto state = openLoaded(track->id);
  const QVariantList cards = state->cardList();
  ASSERT_EQ(cards.size(), 4);
  const QVariantMap stats = cards.last().toMap();
  EXPECT_EQ(stats[u"title"_s].toString(), u"Stats"_s);
  const QVariantMap rating = stats[u"rows"_s].toList().last().toMap();
  EXPECT_EQ(rating[u"label"_s].toString(), u"Rating"_s);
  EXPECT_EQ(rating[u"value"_s].toString(), u"3 \u2605"_s);
  EXPECT_TRUE(rating[u"highlight"_s].toBool());

  const QVariantMap wide = state->labelLayout(0, 1280, 1, false);
  EXPECT_FALSE(wide[u"stacked"_s].toBool());
  EXPECT_GE(wide[u"labelWidth"_s].toDouble(), 96);
  EXPECT_TRUE(state->labelLayout(0, 50, 1, false)[u"stacked"_s].toBool());
}

}  // namespace
}  // namespace pylo
