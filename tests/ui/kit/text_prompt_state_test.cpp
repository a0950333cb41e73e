#include "ui/kit/text_prompt_state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace pylo {
namespace {

struct HintsCase {
  const char* name;
  QVariantMap options;
  Qt::InputMethodHints expected;
};

class PromptHints : public ::testing::TestWithParam<HintsCase> {};

TEST_P(PromptHints, FollowTheOptions) { EXPECT_EQ(promptInputHints(GetParam().options), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Options, PromptHints,
    ::testing::Values(
        HintsCase{"plain", {}, Qt::ImhNone},
        HintsCase{"address",
                  {{QStringLiteral("keyboard"), QStringLiteral("url")},
                   {QStringLiteral("autocorrect"), false},
                   {QStringLiteral("enableSuggestions"), false},
                   {QStringLiteral("capitalization"), QStringLiteral("none")}},
                  Qt::ImhUrlCharactersOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase},
        HintsCase{"noSuggestions", {{QStringLiteral("enableSuggestions"), false}}, Qt::ImhNoPredictiveText},
        HintsCase{"capitals", {{QStringLiteral("capitalization"), QStringLiteral("characters")}}, Qt::ImhUppercaseOnly},
        HintsCase{"number", {{QStringLiteral("keyboard"), QStringLiteral("number")}}, Qt::ImhFormattedNumbersOnly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextPrompt, OnlySpacesKeepsConfirmDimmedAndEnterDoesNothing) {
  TextPromptState prompt;
  QSignalSpy submitted(&prompt, &TextPromptState::submitted);
  prompt.setText(QStringLiteral("   "));
  EXPECT_FALSE(prompt.confirmEnabled());
  EXPECT_FALSE(prompt.submit());
  EXPECT_EQ(submitted.count(), 0);
}

TEST(TextPrompt, ReturnsTheTextTrimmed) {
  TextPromptState prompt;
  QSignalSpy submitted(&prompt, &TextPromptState::submitted);
  prompt.setText(QStringLiteral("  Road trip \t"));
  EXPECT_TRUE(prompt.confirmEnabled());
  EXPECT_TRUE(prompt.submit());
  ASSERT_EQ(submitted.count(), 1);
  EXPECT_EQ(submitted[0][0].toString(), QStringLiteral("Road trip"));
}

TEST(TextPrompt, PasteModeWhileEmptyThenConfirm) {
  TextPromptState prompt;
  prompt.setPaste(true);
  EXPECT_TRUE(prompt.pasteMode());
  EXPECT_TRUE(prompt.confirmEnabled());
  EXPECT_FALSE(prompt.pasteText(QStringLiteral("  ")));
  EXPECT_TRUE(prompt.text().isEmpty());
  QSignalSpy pasted(&prompt, &TextPromptState::pasted);
  EXPECT_TRUE(prompt.pasteText(QStringLiteral("  https://example.org/feed \n")));
  EXPECT_EQ(prompt.text(), QStringLiteral("https://example.org/feed"));
  EXPECT_EQ(pasted.count(), 1);
  EXPECT_FALSE(prompt.pasteMode());
}

TEST(TextPrompt, ConfirmPastesFromTheClipboardInPasteMode) {
  TextPromptState prompt;
  prompt.setPaste(true);
  QSignalSpy submitted(&prompt, &TextPromptState::submitted);
  QGuiApplication::clipboard()->setText(QString());
  prompt.confirm();
  EXPECT_TRUE(prompt.text().isEmpty()) << "an empty clipboard changes nothing";
  QGuiApplication::clipboard()->setText(QStringLiteral(" https://radio.example/stream "));
  prompt.confirm();
  EXPECT_EQ(prompt.text(), QStringLiteral("https://radio.example/stream"));
  EXPECT_EQ(submitted.count(), 0);
  prompt.confirm();
  EXPECT_EQ(submitted.count(), 1);
}

struct HandleCase {
  const char* typed;
  const char* kept;
};
class HandleRules : public ::testing::TestWithParam<HandleCase> {};

TEST_P(HandleRules, KeepOnlyWhatAHandleAllows) {
  EXPECT_EQ(applyHandleRules(QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().kept));
}

INSTANTIATE_TEST_SUITE_P(Typed, HandleRules,
                         ::testing::Values(HandleCase{"Alice", "alice"}, HandleCase{"a-b c.d", "abcd"},
                                           HandleCase{"jos\xC3\xA9_99", "jos_99"},
                                           HandleCase{"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
                                           HandleCase{"", ""}));

TEST(CreatePlaylist, SignedOutIsNeverPublic) {
  CreatePlaylistState prompt;
  QSignalSpy created(&prompt, &CreatePlaylistState::created);
  prompt.setPublic(true);
  prompt.setName(QStringLiteral("  Mix  "));
  ASSERT_TRUE(prompt.create());
  EXPECT_EQ(created[0][0].toString(), QStringLiteral("Mix"));
  EXPECT_FALSE(created[0][1].toBool());
  prompt.setSignedIn(true);
  ASSERT_TRUE(prompt.create());
  EXPECT_TRUE(created[1][1].toBool());
}

TEST(CreatePlaylist, ABlankNameCreatesNothing) {
  CreatePlaylistState prompt;
  prompt.setName(QStringLiteral("   "));
  EXPECT_FALSE(prompt.createEnabled());
  EXPECT_FALSE(prompt.create());
}

}  // namespace
}  // namespace pylo
