#include "ui/actions/edit_form_state.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/async.h"
#include "ui/kit/sheet_stack.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

EditForm twoFields() {
  return EditForm{u"Edit info"_s, {},
                  {EditField{u"Title"_s, u"Wind"_s}, EditField{u"Year"_s, u"2001"_s, true, {}, Capitals::none}}};
}

// A form whose closing and questions the test notes and answers.
class EditForms : public testing::Test {
 protected:
  void SetUp() override {
    form.finished = [this](std::optional<QStringList> texts) { closed.append(texts); };
    form.askDiscard = [this](std::function<void(bool)> answer) {
      ++asked;
      pending = std::move(answer);
    };
  }

  EditFormState form{twoFields()};
  QList<std::optional<QStringList>> closed;
  int asked = 0;
  std::function<void(bool)> pending;
};

TEST_F(EditForms, TheChangedFlagFollowsTheExactTexts) {
  QSignalSpy flips(&form, &EditFormState::changedChanged);
  EXPECT_EQ(form.texts(), (QStringList{u"Wind"_s, u"2001"_s}));
  form.setText(0, u"Wind "_s);
  EXPECT_TRUE(form.changed());
  form.setText(1, u"2002"_s);
  EXPECT_EQ(flips.size(), 1);
  form.setText(0, u"Wind"_s);
  form.setText(1, u"2001"_s);
  EXPECT_FALSE(form.changed());
  EXPECT_EQ(flips.size(), 2);
}

TEST_F(EditForms, SaveHandsEveryTextUntrimmed) {
  form.setText(0, u"  Breeze "_s);
  form.save();
  ASSERT_EQ(closed.size(), 1);
  EXPECT_EQ(closed.first(), (QStringList{u"  Breeze "_s, u"2001"_s}));
}

TEST_F(EditForms, CancelWithoutChangesClosesAtOnce) {
  form.leave();
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(closed.size(), 1);
  EXPECT_FALSE(closed.first());
}

TEST_F(EditForms, CancelAfterTypingAsksAndNoKeepsTheText) {
  form.setText(0, u"Breeze"_s);
  form.leave();
  ASSERT_EQ(asked, 1);
  EXPECT_TRUE(closed.isEmpty());
  pending(false);
  EXPECT_TRUE(closed.isEmpty());
  EXPECT_EQ(form.texts().first(), u"Breeze"_s);
  form.leave();
  ASSERT_EQ(asked, 2);
  pending(true);
  ASSERT_EQ(closed.size(), 1);
  EXPECT_FALSE(closed.first());
}

TEST_F(EditForms, TheLanguageMenuPutsTheCodeInTheField) {
  form.chooseLanguage(0, u"tur"_s);
  EXPECT_EQ(form.texts().first(), u"tur"_s);
  EXPECT_TRUE(form.changed());
}

TEST_F(EditForms, ViewFieldsCarryTheKeyboard) {
  const QVariantList fields = form.fieldsForView();
  ASSERT_EQ(fields.size(), 2);
  const int numeric = fields.at(1).toMap().value(u"inputHints"_s).toInt();
  EXPECT_TRUE(numeric & Qt::ImhDigitsOnly);
  EXPECT_TRUE(numeric & Qt::ImhNoAutoUppercase);
  EXPECT_FALSE(fields.at(0).toMap().value(u"inputHints"_s).toInt() & Qt::ImhDigitsOnly);
}

// The sheet stack routes a barrier click, back or the close button through the form.
TEST_F(EditForms, AChangedSheetRefusesToBeDismissedUntilDiscarded) {
  SheetStack sheets(nullptr);
  SheetStack::Options options;
  options.mayDismiss = [this] { return form.mayLeave(); };
  std::optional<std::optional<QVariant>> result;
  const int id = sheets.showSheet(nullptr, [&](std::optional<QVariant> value) { result = value; }, options);
  form.finished = [&](std::optional<QStringList>) { sheets.close(id, QVariant()); };
  form.setText(0, u"Breeze"_s);
  sheets.dismiss(id);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(sheets.isActive(id));
  pending(false);
  EXPECT_TRUE(sheets.isActive(id));
  sheets.dismiss(id);
  pending(true);
  EXPECT_FALSE(sheets.isActive(id));
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->value_or(QVariant()).isValid());
}

TEST_F(EditForms, AnUnchangedSheetIsDismissedAtOnce) {
  SheetStack sheets(nullptr);
  SheetStack::Options options;
  options.mayDismiss = [this] { return form.mayLeave(); };
  const int id = sheets.showSheet(nullptr, {}, options);
  sheets.dismiss(id);
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(sheets.isActive(id));
}

}  // namespace
}  // namespace pylo
