#include "core/stores/playback_settings.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"
#include "support/settings_cases.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using Area = PlaybackSettings;
using test::SettingsKeys;
using namespace test::samples;

const test::KeyCase kKeys[] = {
    BOTH("resume", resumeOn, setResumeOn, true, false),
    BOTH("gapless", gaplessOn, setGaplessOn, false, true),
    BOTH("crossfade", crossfadeSec, setCrossfadeSec, qint64(0), kInt),
    BOTH("trueCrossfade", trueCrossfade, setTrueCrossfade, false, true),
    BOTH("playbackSpeed", playbackSpeed, setPlaybackSpeed, 1.0, 1.5),
    GET_ONLY("preservePitch", preservePitch, true, false),
    BOTH("keepPlayingOnClose", keepPlayingOnClose, setKeepPlayingOnClose, true, false),
    BOTH("globalMediaKeys", globalMediaKeys, setGlobalMediaKeys, false, true),
    BOTH("nowPane", nowPane, setNowPane, QString(), kText),
    BOTH("karaokeTextScale", karaokeTextScale, setKaraokeTextScale, 1.0, 1.25),
};

INSTANTIATE_TEST_SUITE_P(Playback, SettingsKeys, ::testing::ValuesIn(kKeys), test::keyCaseName);

}  // namespace
}  // namespace pylo
