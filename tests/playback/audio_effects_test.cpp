#include "playback/audio_effects.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(AudioEffects, TheGraphHasOneFilterPerBandThenShelfWidenerGainAndLimiter) {
  AudioEffects effects;
  effects.bands[5] = 12;
  const QStringList filters = effectsGraph(effects).split(u',');
  ASSERT_EQ(filters.size(), 15);
  EXPECT_EQ(filters[5], u"equalizer@b5=f=1000:t=o:w=1:g=12"_s);
  EXPECT_TRUE(filters[10].startsWith(u"bass@shelf="_s));
  EXPECT_TRUE(filters[11].startsWith(u"extrastereo@wide="_s));
  EXPECT_TRUE(filters[12].startsWith(u"volume@gain="_s));
  EXPECT_TRUE(filters[13].startsWith(u"alimiter@limit=level=0"_s));
  EXPECT_TRUE(filters[13].endsWith(u"limit=0.891"_s)) << "a raised band engages the limiter";
  EXPECT_EQ(filters[14], u"aformat=sample_fmts=flt"_s);
  EXPECT_TRUE(effectsGraph(AudioEffects{}).split(u',')[13].endsWith(u"limit=1"_s)) << "untouched sound passes";
}

TEST(AudioEffects, ChangesBecomeCommandsForTheValuesThatMoved) {
  AudioEffects from;
  AudioEffects to;
  to.bands[0] = -3;
  EXPECT_EQ(effectsCommands(from, to), (QList<EffectsCommand>{{u"equalizer@b0"_s, u"g"_s, u"-3"_s}}))
      << "a cut raises no peak, so the limiter stays open";
  to.volumeBoost = true;
  to.surround = true;
  EXPECT_EQ(effectsCommands(from, to),
            (QList<EffectsCommand>{{u"equalizer@b0"_s, u"g"_s, u"-3"_s},
                                   {u"extrastereo@wide"_s, u"m"_s, u"1.6"_s},
                                   {u"volume@gain"_s, u"volume"_s, u"2"_s},
                                   {u"alimiter@limit"_s, u"limit"_s, u"0.891"_s}}));
  EXPECT_TRUE(effectsCommands(to, to).isEmpty());
}

}  // namespace
}  // namespace pylo
