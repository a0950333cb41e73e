#include "domain/games/beat_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"

namespace pylo {
namespace {

// Sharp onsets every `periodFrames` from `phaseFrames`, over a faint floor.
std::vector<double> pulses(int frames, double periodFrames, double phaseFrames) {
  std::vector<double> envelope(std::size_t(frames), 0.001);
  for (double t = phaseFrames; t < frames; t += periodFrames) {
    const auto i = std::size_t(std::lround(t));
    if (i < envelope.size()) envelope[i] = 0.5;
    if (i + 1 < envelope.size()) envelope[i + 1] = 0.2;
  }
  return envelope;
}

TEST(BeatGridDetection, NeedsEightSecondsAndSomeOnsets) {
  EXPECT_FALSE(detectBeatGrid(pulses(799, 50, 3), 0));
  EXPECT_TRUE(detectBeatGrid(pulses(800, 50, 3), 0));
  EXPECT_FALSE(detectBeatGrid(std::vector<double>(3000, 0.0), 0));
  EXPECT_FALSE(detectBeatGrid(std::vector<double>(3000, 0.3), 0));
}

TEST(BeatGridDetection, NonFiniteLevelsCountAsSilence) {
  std::vector<double> envelope = pulses(3000, 50, 7);
  envelope[10] = std::numeric_limits<double>::quiet_NaN();
  envelope[400] = std::numeric_limits<double>::infinity();
  envelope[900] = -std::numeric_limits<double>::infinity();
  const std::optional<BeatGrid> grid = detectBeatGrid(envelope, 0);
  ASSERT_TRUE(grid);
  EXPECT_NEAR(grid->bpm, 120.0, 0.1);
  const std::vector<double> onsets = onsetStrength(envelope);
  EXPECT_EQ(onsets.size(), envelope.size());
  for (const double value : onsets) EXPECT_TRUE(std::isfinite(value) && value >= 0.0);
}

TEST(BeatGridDetection, PlacesTheGridOnTheSongsClock) {
  const std::optional<BeatGrid> grid = detectBeatGrid(pulses(3000, 40, 12.5), 60000);
  ASSERT_TRUE(grid);
  EXPECT_NEAR(grid->bpm, 150.0, 0.1);
  EXPECT_EQ(grid->start, 60000);
  EXPECT_EQ(grid->end, 90000);
  EXPECT_NEAR(grid->first, 60125.0, 10.0);
  EXPECT_GT(grid->conf, 0.45);
  EXPECT_LE(grid->conf, 1.0);
}

// A comb at two or three times a beat lands on every beat as well; the beat itself must win,
// and so must a beat whose multiples are what the comb lands on.
TEST(BeatGridDetection, ReadsNeitherAnOctaveNorAThirdOff) {
  for (const double bpm : {50.0, 59.0, 60.0, 180.0, 200.0}) {
    const std::optional<BeatGrid> grid = detectBeatGrid(pulses(3000, 6000.0 / bpm, 5), 0);
    ASSERT_TRUE(grid) << bpm;
    EXPECT_NEAR(grid->bpm, bpm, 1.0) << bpm;
  }
}

TEST(BeatGridBeats, IncludeBothEndsAndMayBeNone) {
  const BeatGrid grid{120.0, 1000.0, 0.9, 0, 30000};
  EXPECT_EQ(grid.beatsBetween(1000, 2500), (QList<qint64>{1000, 1500, 2000, 2500}));
  EXPECT_EQ(grid.beatsBetween(0, 400), (QList<qint64>{0}));
  EXPECT_EQ(grid.beatsBetween(1001, 1499), QList<qint64>{});
  const BeatGrid odd{90.0, 10.4, 0.9, 0, 30000};
  EXPECT_EQ(odd.beatsBetween(0, 2000), (QList<qint64>{10, 677, 1344}));
}

TEST(BeatGridJson, RoundsItsFieldsInOrder) {
  const BeatGrid grid{121.23456, 1234.56, 0.87654, 18000, 48000};
  EXPECT_EQ(writeJson(grid.toJson()), R"({"bpm":121.235,"first":1234.6,"conf":0.877,"start":18000,"end":48000})");
  EXPECT_EQ(writeJson(BeatGridEntry{60000, std::nullopt}.toJson()), R"({"d":60000,"g":null})");
  EXPECT_EQ(BeatGrid::fromJson(grid.toJson()), (BeatGrid{121.235, 1234.6, 0.877, 18000, 48000}));
}

TEST(BeatGridJson, ReadsOnlyWholeGrids) {
  struct Case {
    const char* json;
    bool read;
  };
  const Case cases[] = {
      {R"({"bpm":120,"first":1,"conf":0.5,"start":0,"end":10})", true},
      {R"({"bpm":47.9,"first":1,"conf":0.5,"start":0,"end":10})", false},
      {R"({"bpm":210.1,"first":1,"conf":0.5,"start":0,"end":10})", false},
      {R"({"bpm":48,"first":1,"conf":0.5,"start":0,"end":10})", true},
      {R"({"bpm":210,"first":1,"conf":0.5,"start":0,"end":10})", true},
      {R"({"bpm":120,"first":1,"conf":0.5,"start":10,"end":10})", false},
      {R"({"bpm":120,"first":1,"conf":0.5,"start":0.0,"end":10})", false},
      {R"({"bpm":"120","first":1,"conf":0.5,"start":0,"end":10})", false},
      {R"({"first":1,"conf":0.5,"start":0,"end":10})", false},
      {R"([120,1,0.5,0,10])", false},
      {R"(null)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(BeatGrid::fromJson(boost::json::parse(c.json)).has_value(), c.read) << c.json;
  const std::optional<BeatGrid> high =
      BeatGrid::fromJson(boost::json::parse(R"({"bpm":120,"first":1,"conf":1.7,"start":0,"end":10})"));
  ASSERT_TRUE(high);
  EXPECT_EQ(high->conf, 1.0);
}

}  // namespace
}  // namespace pylo
