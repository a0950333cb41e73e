#include "playback/mpv_options.h"

#include <gtest/gtest.h>

#include <memory>

#include <mpv/client.h>

namespace pylo {
namespace {

struct HandleCloser {
  void operator()(mpv_handle* mpv) const { mpv_terminate_destroy(mpv); }
};

// A handle set up with `options`, and the value of one of its options.
class MpvOptionsTest : public ::testing::Test {
 protected:
  void setUp(const MediaPlayerOptions& options) {
    mpv.reset(mpv_create());
    ASSERT_TRUE(mpv);
    applyMpvOptions(mpv.get(), options);
    // Its options read back only once it runs.
    ASSERT_GE(mpv_initialize(mpv.get()), 0);
  }
  std::string option(const char* name) const {
    char* text = mpv_get_property_string(mpv.get(), (std::string("options/") + name).c_str());
    if (!text) return "<none>";
    std::string out(text);
    mpv_free(text);
    return out;
  }
  std::unique_ptr<mpv_handle, HandleCloser> mpv;
};

// Without a named output mpv keeps its own list of outputs and picks the first that works.
TEST_F(MpvOptionsTest, NoNamedOutputLeavesMpvsOwnList) {
  setUp(MediaPlayerOptions{});
  EXPECT_EQ(option("ao"), "");
  EXPECT_EQ(option("config"), "no");
  EXPECT_EQ(option("video"), "no");
}

TEST_F(MpvOptionsTest, ANamedOutputAndItsFileReachMpv) {
  setUp(MediaPlayerOptions{"pcm", true, "/tmp/rendered.wav"});
  EXPECT_EQ(option("ao"), "pcm");
  EXPECT_EQ(option("ao-pcm-file"), "/tmp/rendered.wav");
}

TEST_F(MpvOptionsTest, GaplessPreparesTheNextSourceAhead) {
  setUp(MediaPlayerOptions{"null", true});
  EXPECT_EQ(option("prefetch-playlist"), "yes");
  EXPECT_EQ(option("gapless-audio"), "yes");
  setUp(MediaPlayerOptions{"null", false});
  EXPECT_EQ(option("prefetch-playlist"), "no");
  EXPECT_EQ(option("gapless-audio"), "weak");
}

}  // namespace
}  // namespace pylo
