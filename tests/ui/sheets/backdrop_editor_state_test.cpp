#include "ui/sheets/backdrop_editor_state.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/settings/settings_controller.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class BackdropEditorTest : public testing::Test {
 protected:
  std::unique_ptr<BackdropEditorState> editor() {
    BackdropEditorState::Ports ports{settings, timers};
    ports.pickColour = [this](ColourPickerState* picker) { pickers.append(picker); };
    return std::make_unique<BackdropEditorState>(std::move(ports));
  }

  Preferences preferences;
  SettingsStore store{preferences};
  SettingsController settings{store};
  test::ManualTimers timers;
  QList<ColourPickerState*> pickers;
};

TEST_F(BackdropEditorTest, AChangeIsSavedShortlyAfter) {
  std::unique_ptr<BackdropEditorState> e = editor();
  e->chooseSource(u"gradient"_s);
  e->applyPreset(2);
  EXPECT_EQ(settings.backdrop().source, BackdropSource::none);
  ASSERT_TRUE(timers.fireNext());
  test::settle();
  EXPECT_EQ(settings.backdrop().source, BackdropSource::gradient);
  EXPECT_EQ(settings.backdrop().gradient.kind, BackdropGradientKind::linear);
  EXPECT_EQ(settings.backdrop().gradient.angle, 120);
}

TEST_F(BackdropEditorTest, PresetsKeepTheMotionAndMarkTheirLook) {
  std::unique_ptr<BackdropEditorState> e = editor();
  e->toggleMoving();
  e->applyPreset(3);
  EXPECT_TRUE(e->spec().gradient.moving);
  int selected = -1;
  for (const QVariant& v : e->presets())
    if (v.toMap().value(u"selected"_s).toBool()) selected = v.toMap().value(u"index"_s).toInt();
  EXPECT_EQ(selected, 3);
  e->applyPreset(9);
  EXPECT_EQ(e->spec().gradient, [] {
    BackdropGradient g = BackdropEditorState::presetGradients()[3];
    g.moving = true;
    return g;
  }());
}

TEST_F(BackdropEditorTest, AGradientKeepsTwoOrThreeColours) {
  std::unique_ptr<BackdropEditorState> e = editor();
  e->addColour();
  EXPECT_EQ(e->spec().gradient.colours.size(), 3);
  e->removeColour();
  e->removeColour();
  EXPECT_EQ(e->spec().gradient.colours.size(), 2);
  e->addColour();
  e->addColour();
  EXPECT_EQ(e->spec().gradient.colours.size(), 3);
  e->editColour(1);
  ASSERT_EQ(pickers.size(), 1);
  pickers[0]->setHuePosition(0);
  pickers[0]->confirm();
  EXPECT_EQ(colour::alpha(e->spec().gradient.colours[1]), 0xFF);
  e->editColour(5);
  EXPECT_EQ(pickers.size(), 1);
}

TEST_F(BackdropEditorTest, EffectsAndTheAngleStayWithinTheirRanges) {
  std::unique_ptr<BackdropEditorState> e = editor();
  e->setSlider(u"blur"_s, 4);
  e->setSlider(u"brightness"_s, -3);
  e->setSlider(u"saturation"_s, 9);
  e->setAngle(412.6);
  EXPECT_EQ(e->spec().photo.blur, 1);
  EXPECT_EQ(e->spec().photo.brightness, -1);
  EXPECT_EQ(e->spec().photo.saturation, 2);
  EXPECT_EQ(e->spec().gradient.angle, 360);
  e->setAngle(44.4);
  EXPECT_EQ(e->spec().gradient.angle, 44);
  e->dragFocal(-1000, 50, 100, 100);
  EXPECT_EQ(e->spec().photo.focalX, 1);
  EXPECT_EQ(e->spec().photo.focalY, -1);
  e->resetEffects();
  EXPECT_EQ(e->spec().photo, PhotoEffects());
}

TEST_F(BackdropEditorTest, SliderTextsFollowTheirValues) {
  EXPECT_EQ(BackdropEditorState::sliderText(u"brightness"_s, 0), u"0%"_s);
  EXPECT_EQ(BackdropEditorState::sliderText(u"brightness"_s, 0.25), u"+25%"_s);
  EXPECT_EQ(BackdropEditorState::sliderText(u"brightness"_s, -0.5), u"\u221250%"_s);
  EXPECT_EQ(BackdropEditorState::sliderText(u"saturation"_s, 0), u"Black & white"_s);
  EXPECT_EQ(BackdropEditorState::sliderText(u"blur"_s, 0.2), u"20%"_s);
}

TEST_F(BackdropEditorTest, ClosingSavesWhatIsPending) {
  {
    std::unique_ptr<BackdropEditorState> e = editor();
    e->chooseSource(u"gradient"_s);
  }
  test::settle();
  EXPECT_EQ(settings.backdrop().source, BackdropSource::gradient);
}

}  // namespace
}  // namespace pylo
