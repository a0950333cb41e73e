#include "state/audio/outputs_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class FakeSwitch : public OutputSwitch {
 public:
  std::optional<QList<AudioOutput>> list() override { return listed; }
  OutputPickResult select(const std::optional<QString>& key, bool keep) override {
    selects.append({key, keep});
    return answer;
  }
  bool reapply() override {
    ++reapplies;
    return true;
  }

  std::optional<QList<AudioOutput>> listed = QList<AudioOutput>{};
  OutputPickResult answer = OutputPickResult::ok;
  QList<std::pair<std::optional<QString>, bool>> selects;
  int reapplies = 0;
};

class OutputsControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<FakeSwitch>();
    fake = owned.get();
    outputs.setSwitch(std::move(owned));
  }
  std::optional<QString> stored() const { return prefs.getString(u"audioOutputPick"_s); }

  Preferences prefs;
  SettingsStore settings{prefs};
  OutputsController outputs{settings};
  FakeSwitch* fake = nullptr;
  const AudioOutput second{u"pulse/second"_s, u"Second"_s, u"output"_s};
};

TEST_F(OutputsControllerTest, APickedOutputIsSavedAndTheAutomaticChoiceRemovesIt) {
  EXPECT_EQ(outputs.pick(second), OutputPickResult::ok);
  ASSERT_TRUE(outputs.picked().has_value());
  EXPECT_EQ(*outputs.picked(), (PickedOutput{u"pulse/second"_s, u"Second"_s, u"output"_s}));
  EXPECT_EQ(fake->selects.last(), (std::pair<std::optional<QString>, bool>{u"pulse/second"_s, false}));
  EXPECT_EQ(outputs.pick(std::nullopt), OutputPickResult::ok);
  EXPECT_FALSE(stored().has_value());
}

TEST_F(OutputsControllerTest, AnAbsentOutputLeavesTheChoiceAndListsAgain) {
  outputs.pick(second);
  fake->answer = OutputPickResult::absent;
  fake->listed = QList<AudioOutput>{{u"pulse/first"_s, u"First"_s, u"output"_s}};
  EXPECT_EQ(outputs.pick(AudioOutput{u"pulse/gone"_s, {}, u"output"_s}), OutputPickResult::absent);
  EXPECT_EQ(outputs.picked()->key, u"pulse/second"_s);
  EXPECT_EQ(outputs.outputs().size(), 1);
}

TEST_F(OutputsControllerTest, AFailedListIsAnEmptyListedList) {
  fake->listed = std::nullopt;
  QSignalSpy told(&outputs, &OutputsController::changed);
  outputs.refresh(true);
  EXPECT_TRUE(outputs.listed());
  EXPECT_TRUE(outputs.outputs().isEmpty());
  EXPECT_EQ(told.count(), 1) << "nothing to empty first";
}

TEST_F(OutputsControllerTest, TheSavedChoiceIsChosenAgainWhenItsOutputComesBack) {
  outputs.pick(second);
  fake->selects.clear();
  fake->answer = OutputPickResult::absent;
  outputs.restorePick();
  ASSERT_EQ(fake->selects.size(), 1);
  EXPECT_TRUE(fake->selects.first().second) << "kept from before";
  fake->answer = OutputPickResult::ok;
  fake->listed = QList<AudioOutput>{second};
  fake->outputsChanged();
  EXPECT_EQ(fake->selects.size(), 2);
  EXPECT_EQ(outputs.outputs().size(), 1);
  fake->outputsChanged();
  EXPECT_EQ(fake->selects.size(), 2) << "nothing owed any more";
}

TEST_F(OutputsControllerTest, ReapplyOnlyWithASavedChoice) {
  outputs.reapply();
  EXPECT_EQ(fake->reapplies, 0);
  outputs.pick(second);
  outputs.reapply();
  EXPECT_EQ(fake->reapplies, 1);
}

TEST(OutputsWithoutSwitch, ListNothingAndFailEveryPick) {
  Preferences prefs;
  SettingsStore settings{prefs};
  OutputsController outputs{settings};
  EXPECT_FALSE(outputs.enabled());
  outputs.refresh(true);
  EXPECT_FALSE(outputs.listed());
  EXPECT_EQ(outputs.pick(std::nullopt), OutputPickResult::failed);
}

struct StoredCase {
  std::optional<QString> text;
  std::optional<QString> key;
};

class StoredPick : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredPick, ReadsOnlyObjectsWithAKey) {
  const std::optional<PickedOutput> picked = PickedOutput::fromJson(GetParam().text);
  EXPECT_EQ(picked ? std::optional<QString>(picked->key) : std::nullopt, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredPick,
                         testing::Values(StoredCase{std::nullopt, std::nullopt}, StoredCase{u"{}"_s, std::nullopt},
                                         StoredCase{u"[1]"_s, std::nullopt}, StoredCase{u"not json"_s, std::nullopt},
                                         StoredCase{uR"({"key":""})"_s, std::nullopt},
                                         StoredCase{uR"({"key":"a","name":3})"_s, u"a"_s}));

}  // namespace
}  // namespace pylo
