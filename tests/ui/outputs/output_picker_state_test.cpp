#include "ui/outputs/output_picker_state.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/audio/outputs_controller.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class ListedSwitch : public OutputSwitch {
 public:
  std::optional<QList<AudioOutput>> list() override { return listed; }
  OutputPickResult select(const std::optional<QString>&, bool) override { return answer; }
  bool reapply() override { return true; }
  QList<AudioOutput> listed;
  OutputPickResult answer = OutputPickResult::ok;
};

TEST(OutputNames, AnOutputsOwnNameElseAWordForItsKind) {
  EXPECT_EQ(outputName(u"wired"_s, {}), u"Wired headphones"_s);
  EXPECT_EQ(outputName(u"bluetooth"_s, u"Buds"_s), u"Buds"_s);
  EXPECT_EQ(outputName(u"bluetooth"_s, {}), u"Bluetooth device"_s);
  EXPECT_EQ(outputName(u"output"_s, {}), u"Sound output"_s);
  EXPECT_EQ(playOnLabel(std::nullopt), u"Automatic"_s);
}

class OutputPickerStateTest : public testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<ListedSwitch>();
    fake = owned.get();
    fake->listed = {{u"pulse/a"_s, u"Speakers"_s, u"output"_s}, {u"pulse/b"_s, {}, u"wired"_s}};
    outputs.setSwitch(std::move(owned));
  }
  QStringList labels() const {
    QStringList out;
    for (const QVariant& row : picker.rows()) out << row.toMap().value(u"label"_s).toString();
    return out;
  }
  Preferences prefs;
  SettingsStore settings{prefs};
  OutputsController outputs{settings};
  OutputPickerState picker{outputs};
  ListedSwitch* fake = nullptr;
};

TEST_F(OutputPickerStateTest, ListsAutomaticThenTheRealOutputs) {
  EXPECT_TRUE(picker.listing());
  picker.refresh();
  EXPECT_FALSE(picker.listing());
  EXPECT_EQ(labels(), QStringList({"Automatic", "Speakers", "Wired headphones"}));
  EXPECT_TRUE(picker.rows().first().toMap().value(u"selected"_s).toBool());
  EXPECT_EQ(picker.choose(u"1"_s), QString());
  EXPECT_TRUE(picker.rows()[2].toMap().value(u"selected"_s).toBool());
  EXPECT_EQ(picker.playOn(), u"Wired headphones"_s);
}

TEST_F(OutputPickerStateTest, ASavedOutputThatIsAwayShowsSelectedAndDisabled) {
  picker.refresh();
  picker.choose(u"0"_s);
  fake->listed = {};
  picker.refresh();
  const QVariantMap saved = picker.rows()[1].toMap();
  EXPECT_EQ(saved.value(u"label"_s).toString(), u"Speakers"_s);
  EXPECT_TRUE(saved.value(u"selected"_s).toBool());
  EXPECT_FALSE(saved.value(u"enabled"_s).toBool());
  EXPECT_EQ(saved.value(u"subtitle"_s).toString(), u"Not connected. The automatic choice plays until it is back."_s);
}

TEST_F(OutputPickerStateTest, FailuresAreWordedForTheirChoice) {
  picker.refresh();
  fake->answer = OutputPickResult::failed;
  EXPECT_EQ(picker.choose(u"auto"_s),
            u"Pylo couldn’t hand the choice back to the system. The output you picked is still playing."_s);
  EXPECT_EQ(picker.choose(u"0"_s), u"Pylo couldn’t switch to that output."_s);
  fake->answer = OutputPickResult::absent;
  EXPECT_EQ(picker.choose(u"0"_s), u"That output is no longer connected."_s);
}

}  // namespace
}  // namespace pylo
