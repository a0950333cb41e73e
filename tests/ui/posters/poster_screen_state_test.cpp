#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/async.h"
#include "ui/posters/poster_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QCoro::Task<QString> answer(QString path) { co_return path; }

struct PosterScreen {
  explicit PosterScreen(QString chosen = {}) {
    PosterScreenInputs inputs;
    inputs.spec.title = u"Drift"_s;
    inputs.spec.artist = u"Elka Sol"_s;
    inputs.choosePhoto = [chosen] { return answer(chosen); };
    state = std::make_unique<PosterScreenState>(std::move(inputs));
  }
  // The picker a custom chip opened, once "Use this color" is pressed on it.
  ColourPickerState* pick(void (PosterScreenState::*chip)()) {
    QSignalSpy asked(state.get(), &PosterScreenState::colourPickerAsked);
    (state.get()->*chip)();
    if (asked.size() != 1) return nullptr;
    auto* picker = asked.first().first().value<ColourPickerState*>();
    picker->setHuePosition(0.5);
    picker->confirm();
    return picker;
  }
  std::unique_ptr<PosterScreenState> state;
};

TEST(PosterScreenStateTest, ACustomBackgroundIsKeptAsHexAndAThemeChipDropsIt) {
  PosterScreen screen;
  const QColor before = screen.state->backgroundColor();
  ColourPickerState* picker = screen.pick(&PosterScreenState::pickBackground);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->title(), u"Poster background"_s);
  EXPECT_TRUE(screen.state->customBackground());
  EXPECT_EQ(screen.state->spec().customBackground, u"#"_s + picker->colour().name().mid(1).toUpper());
  EXPECT_NE(screen.state->backgroundColor(), before);

  screen.state->setTheme(u"ink"_s);
  EXPECT_FALSE(screen.state->customBackground());
  EXPECT_TRUE(screen.state->spec().customBackground.isEmpty());
  EXPECT_EQ(screen.state->theme(), u"ink"_s);
}

TEST(PosterScreenStateTest, ACustomAccentStartsAtTheDrawnAccentAndAnAccentChipDropsIt) {
  PosterScreen screen;
  QSignalSpy asked(screen.state.get(), &PosterScreenState::colourPickerAsked);
  screen.state->pickAccent();
  ASSERT_EQ(asked.size(), 1);
  auto* picker = asked.first().first().value<ColourPickerState*>();
  EXPECT_EQ(picker->title(), u"Poster accent"_s);
  EXPECT_EQ(picker->colour().rgb(), screen.state->accentColor().rgb());
  picker->setHuePosition(0.2);
  picker->confirm();
  EXPECT_TRUE(screen.state->customAccent());
  screen.state->setAccent(u"teal"_s);
  EXPECT_FALSE(screen.state->customAccent());
}

TEST(PosterScreenStateTest, AChosenPhotoIsKeptAndACancelledChooserChangesNothing) {
  struct Case {
    QString chosen;
    bool kept;
  };
  for (const Case& c : {Case{u"/pictures/sea.jpg"_s, true}, Case{QString(), false}}) {
    PosterScreen screen(c.chosen);
    screen.state->choosePhoto();
    EXPECT_TRUE(test::spinUntil([&] { return screen.state->hasPhoto() == c.kept; }));
    EXPECT_EQ(screen.state->spec().backgroundPhoto.value_or(QString()), c.chosen);
    if (c.kept) {
      screen.state->clearPhoto();
      EXPECT_FALSE(screen.state->hasPhoto());
    }
  }
}

TEST(PosterScreenStateTest, TheCoverTintRedrawsTheAutomaticAccent) {
  PosterScreen screen;
  QSignalSpy changed(screen.state.get(), &PosterScreenState::changed);
  screen.state->setTint(0xFF2E8B57);
  EXPECT_EQ(changed.size(), 1);
  const QColor tinted = screen.state->accentColor();
  screen.state->setTint(0xFF2E8B57);
  EXPECT_EQ(changed.size(), 1);
  screen.state->setTint(0xFFB03060);
  EXPECT_NE(screen.state->accentColor(), tinted);
}

}  // namespace
}  // namespace pylo
