#include "domain/shortcuts/shortcut_keys.h"

#include <gtest/gtest.h>

#include "l10n/messages.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using C = ShortcutCommand;

KeyBinding ctrl(KeyId key) { return {key, true}; }
KeyBinding plain(KeyId key) { return {key}; }

const KeyBindings& keysOf(const ShortcutKeyMap& keys, C command) { return keys[size_t(command)]; }

TEST(ShortcutKeys, TheTableOfToolkitKeysAndIds) {
  EXPECT_EQ(keyIdOfQtKey(Qt::Key_Space), 0x20u);
  EXPECT_EQ(keyIdOfQtKey(Qt::Key_L), 0x6Cu);
  EXPECT_EQ(keyIdOfQtKey(Qt::Key_BracketLeft), 0x5Bu);
  EXPECT_EQ(keyIdOfQtKey(Qt::Key_Backspace), 0x100000008u);
  EXPECT_EQ(keyIdOfQtKey(Qt::Key_Escape), 0x10000001Bu);
  EXPECT_EQ(keyIdOfQtKey(Qt::Key_Up), 0x100000304u);
  EXPECT_EQ(keyIdOfQtKey(Qt::Key_Menu), 0x100000505u);
  EXPECT_EQ(keyIdOfQtKey(Qt::Key_F11), 0x10000080Bu);
  EXPECT_EQ(keyIdOfQtKey(Qt::Key_Enter, true), 0x20000020Du);
  for (int qtKey : {int(Qt::Key_Q), int(Qt::Key_F5), int(Qt::Key_PageUp), int(Qt::Key_Comma), int(Qt::Key_Pause)}) {
    EXPECT_EQ(qtKeyOfKeyId(keyIdOfQtKey(qtKey)).first, qtKey) << qtKey;
  }
  // A key no rule names never takes the id of one that is named.
  EXPECT_NE(keyIdOfQtKey(Qt::Key_Pause), keyids::backspace);
}

TEST(ShortcutKeys, TwentyFiveCommandsWithTheirDefaults) {
  const ShortcutKeyMap& keys = defaultShortcutKeys();
  EXPECT_EQ(keysOf(keys, C::playPause), KeyBindings{plain(keyids::space)});
  EXPECT_EQ(keysOf(keys, C::back), (KeyBindings{{keyids::left, false, false, true}, plain(keyids::backspace)}));
  EXPECT_EQ(keysOf(keys, C::quit), KeyBindings{ctrl('q')});
  EXPECT_EQ(nameOf(C::seekForwardLong), u"seekForwardLong"_s);
  EXPECT_EQ(shortcutCommandNamed(u"exitFullScreen"), C::exitFullScreen);
  EXPECT_FALSE(shortcutCommandNamed(u"dance"));
}

TEST(ShortcutKeys, StoredFormHasTheLettersInOrderAndNoSpaces) {
  ShortcutOverrides overrides{{C::like, {{'l', true, true, false}}}, {C::back, {plain(keyids::backspace)}},
                              {C::quit, {}}};
  const QString stored = encodeShortcuts(overrides);
  EXPECT_EQ(stored, uR"({"like":[{"k":108,"m":"ps"}],"back":[{"k":4294967304,"m":""}],"quit":[]})"_s);
  EXPECT_EQ(decodeShortcuts(stored), overrides);
  EXPECT_EQ(encodeShortcuts({}), u"{}"_s);
}

struct DecodeCase {
  const char* name;
  const char16_t* stored;
  std::optional<KeyBindings> like;
};

class ShortcutDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ShortcutDecode, OneUnusableKeyDropsTheWholeMember) {
  const ShortcutOverrides overrides = decodeShortcuts(QString::fromUtf16(GetParam().stored));
  const KeyBindings* like = overrideOf(overrides, C::like);
  ASSERT_EQ(like != nullptr, GetParam().like.has_value());
  if (like) {
    EXPECT_EQ(*like, *GetParam().like);
  }
}

const DecodeCase kDecodeCases[] = {
    {"CtrlShiftL", uR"({"like":[{"k":108,"m":"ps"}]})", KeyBindings{{'l', true, true}}},
    {"LetterCIsNotOurs", uR"({"like":[{"k":108,"m":"pc"}]})", std::nullopt},
    {"CtrlAltTypes", uR"({"like":[{"k":108,"m":"pa"}]})", std::nullopt},
    {"EmptyArrayRemovesTheKeys", uR"({"like":[]})", KeyBindings{}},
    {"NotAnArray", uR"({"like":{"k":108}})", std::nullopt},
    {"KeyNotAnInteger", uR"({"like":[{"k":"108","m":"p"}]})", std::nullopt},
    {"TopLevelArray", uR"([{"like":[]}])", std::nullopt},
    {"NotJson", u"{like", std::nullopt},
    {"UnknownNamesAreSkipped", uR"({"dance":[],"like":[{"k":108,"m":"ps"}]})", KeyBindings{{'l', true, true}}},
};

INSTANTIATE_TEST_SUITE_P(Stored, ShortcutDecode, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShortcutKeys, BackWithTabKeepsItsDefaults) {
  const auto overrides = decodeShortcuts(uR"({"back":[{"k":4294968066,"m":"a"},{"k":4294967305,"m":""}]})"_s);
  EXPECT_TRUE(overrides.isEmpty());
  EXPECT_EQ(keysOf(effectiveShortcutKeys(overrides), C::back), keysOf(defaultShortcutKeys(), C::back));
}

TEST(ShortcutKeys, ReplaceTakesTheKeyFromTheOtherCommandAndResetBringsItBack) {
  ShortcutOverrides overrides = assignShortcut({}, C::like, ctrl('f'), true);
  ShortcutKeyMap keys = effectiveShortcutKeys(overrides);
  EXPECT_TRUE(keysOf(keys, C::search).isEmpty());
  EXPECT_EQ(keysOf(keys, C::like), KeyBindings{ctrl('f')});
  overrides = resetShortcut(overrides, C::search);
  keys = effectiveShortcutKeys(overrides);
  EXPECT_EQ(shortcutConflict(keys, C::like, ctrl('f')), C::search);
}

TEST(ShortcutKeys, AssigningTheDefaultDropsTheOverride) {
  ShortcutOverrides overrides = assignShortcut({}, C::back, plain(keyids::backspace));
  EXPECT_EQ(encodeShortcuts(overrides), uR"({"back":[{"k":4294967304,"m":""}]})"_s);
  overrides = assignShortcut(assignShortcut(overrides, C::like, ctrl('k')), C::like, ctrl('l'));
  EXPECT_EQ(overrideOf(overrides, C::like), nullptr);
  EXPECT_TRUE(keysOf(effectiveShortcutKeys(clearShortcut({}, C::back)), C::back).isEmpty());
}

TEST(ShortcutKeys, ConflictSkipsTheCommandItself) {
  const ShortcutKeyMap& keys = defaultShortcutKeys();
  EXPECT_FALSE(shortcutConflict(keys, C::fullScreen, plain(keyids::f11)));
  EXPECT_EQ(shortcutConflict(keys, C::search, plain(keyids::space)), C::playPause);
  // Esc belongs to both leaving full screen and closing; the first in order is named.
  EXPECT_EQ(shortcutConflict(keys, C::like, plain(keyids::escape)), C::exitFullScreen);
}

struct RefusalCase {
  const char* name;
  KeyBinding binding;
  std::optional<ShortcutRefusal> refusal;
};

class ShortcutRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ShortcutRefusals, Refused) { EXPECT_EQ(refuseShortcut(GetParam().binding), GetParam().refusal); }

const RefusalCase kRefusals[] = {
    {"Tab", plain(keyids::tab), ShortcutRefusal::tab},
    {"CtrlTab", ctrl(keyids::tab), ShortcutRefusal::tab},
    {"WinK", {'k', false, false, false, true}, ShortcutRefusal::system},
    {"LetterAlone", plain('a'), ShortcutRefusal::typing},
    {"ShiftLetter", {'a', false, true}, ShortcutRefusal::typing},
    {"Enter", plain(keyids::enter), ShortcutRefusal::typing},
    {"NumpadEnter", plain(keyids::numpadEnter), ShortcutRefusal::typing},
    {"CtrlAltQ", {'q', true, false, true}, ShortcutRefusal::typing},
    {"AltF4", {keyids::f4, false, false, true}, ShortcutRefusal::system},
    {"CtrlAltSpace", {keyids::space, true, false, true}, ShortcutRefusal::system},
    {"Space", plain(keyids::space), std::nullopt},
    {"CtrlShiftI", {'i', true, true}, std::nullopt},
    {"AltLetter", {'x', false, false, true}, std::nullopt},
    {"Escape", plain(keyids::escape), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShortcutKeys, KeyPressesAndModifiersAlone) {
  EXPECT_FALSE(shortcutFromEvent(Qt::Key_Control, Qt::ControlModifier));
  EXPECT_FALSE(shortcutFromEvent(Qt::Key_Shift, Qt::ShiftModifier));
  EXPECT_EQ(shortcutFromEvent(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier), (KeyBinding{'l', true, true}));
  EXPECT_EQ(shortcutFromEvent(Qt::Key_Backtab, Qt::ShiftModifier), (KeyBinding{keyids::tab, false, true}));
  EXPECT_EQ(shortcutFromEvent(Qt::Key_Right, Qt::KeypadModifier), plain(keyids::right));
}

TEST(ShortcutKeys, LabelsAndDescriptions) {
  const L& words = L::of();
  EXPECT_EQ(shortcutLabel(words, ctrl(keyids::right)), u"Ctrl+\u2192"_s);
  EXPECT_EQ(shortcutLabel(words, {keyids::f10, false, true}), u"Shift+F10"_s);
  EXPECT_EQ(shortcutLabel(words, {keyids::left, false, false, true}), u"Alt+\u2190"_s);
  EXPECT_EQ(shortcutLabel(words, ctrl(keyids::comma)), u"Ctrl+,"_s);
  EXPECT_EQ(shortcutLabel(words, ctrl('q')), u"Ctrl+Q"_s);
  EXPECT_EQ(shortcutLabel(words, plain(keyids::space)), u"Space"_s);
  EXPECT_EQ(shortcutLabel(words, plain(keyids::escape)), u"Esc"_s);
  EXPECT_EQ(shortcutLabel(words, plain(keyids::menu)), u"Menu key"_s);
  EXPECT_EQ(describeShortcut(words, C::seekBackLong), u"Back 15 seconds"_s);
  EXPECT_EQ(describeShortcut(words, C::library), u"Go to Library"_s);
  EXPECT_EQ(refusalText(words, ShortcutRefusal::typing, plain('a')),
            u"That key types text. Add a modifier, like Ctrl."_s);
  EXPECT_EQ(shortcutKeyLabel(words, effectiveShortcutKeys(clearShortcut({}, C::like)), C::like), std::nullopt);
}

}  // namespace
}  // namespace pylo
