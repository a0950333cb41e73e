#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/theme/font_file.h"
#include "core/theme/font_fixtures.h"
#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/theme_fonts.h"
#include "core/theme/theme_studio.h"
#include "state/settings/settings_controller.h"
#include "support/async.h"
#include "ui/sheets/font_picker_state.h"
#include "ui/themes/theme_editor_state.h"
#include "ui/themes/themes_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::fontNamed;

// One user's fonts, settings and themes page, with the outside replaced.
struct Device {
  QTemporaryDir temp;
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return temp.path() + u"/support"_s; }};
  ThemeFonts fonts{storage};
  Preferences preferences;
  SettingsStore store{preferences};
  SettingsController settings{store};
  QString clipboard;
  QString picked;
  bool shareAnswer = true;
  int shareQuestions = 0;
  QList<std::pair<QString, QString>> shared;
  QStringList opened;
  QStringList toasts;
  std::unique_ptr<ThemesScreenState> screen;

  Device() {
    fonts.registrar = [](const QByteArray& bytes) -> std::optional<QString> {
      const auto file = FontFile::read(bytes);
      return file ? file->familyName() : std::nullopt;
    };
    ThemesScreenState::Ports ports{settings};
    ports.openEditor = [this](const QString& text) { opened.append(text); };
    ports.toast = [this](const QString& message) { toasts.append(message); };
    ports.fonts = &fonts;
    ports.appearance = &store;
    ports.clipboardText = [this] { return clipboard; };
    ports.pickThemeFile = [this]() -> QCoro::Task<QString> { co_return picked; };
    ports.askFontShare = [this](const QString&) -> QCoro::Task<bool> {
      ++shareQuestions;
      co_return shareAnswer;
    };
    ports.shareFile = [this](const QString& path, const QString& text) -> QCoro::Task<> {
      shared.append({path, text});
      co_return;
    };
    ports.exportFolder = temp.path() + u"/exports"_s;
    screen = std::make_unique<ThemesScreenState>(std::move(ports));
  }

  CustomFont import(const QByteArray& bytes) { return *await(fonts.importCustom(bytes, u"Font"_s, false)).font; }
  QString write(const QString& name, const QByteArray& bytes) const {
    const QString path = temp.path() + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QStringList fontFiles() const {
    QStringList out;
    QDirIterator it(temp.path() + u"/support"_s, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    return out;
  }
};

class ThemeFilesTest : public testing::Test {
 protected:
  void SetUp() override { PyloColors::reset(); }
  void TearDown() override { PyloColors::reset(); }
};

TEST_F(ThemeFilesTest, FontPickerListsTheInstalledFontsAndTheEditorKeepsTheChoice) {
  Device device;
  const CustomFont mine = device.import(fontNamed(u"Mine Face"_s));
  device.fonts.familiesLoader = [] {
    return std::optional<QByteArray>(R"({"families": [
      {"f": "Inter", "p": "ofl/inter", "v": "Inter[wght].ttf", "w": {}},
      {"f": "Noto Sans", "p": "ofl/notosans", "w": {"400": "N.ttf"}},
      {"f": "Open Sans", "p": "ofl/opensans", "w": {"400": "O-R.ttf", "700": "O-B.ttf"}}]})");
  };
  QList<FontPickerState*> pickers;
  ThemeEditorState::Ports ports{device.settings};
  ports.fonts = &device.fonts;
  ports.pickFont = [&](FontPickerState* picker) { pickers.append(picker); };
  ThemeEditorState editor(std::move(ports), {});

  editor.pickFont(true);
  ASSERT_EQ(pickers.size(), 1);
  FontPickerState& picker = *pickers[0];
  await(picker.read());
  ASSERT_TRUE(picker.loaded());
  EXPECT_EQ(picker.title(), u"Headings"_s);
  ASSERT_EQ(picker.mine().size(), 1);
  EXPECT_EQ(picker.mine()[0].toMap()[u"family"_s], u"Mine Face"_s);
  EXPECT_EQ(picker.google(), (QStringList{u"Inter"_s, u"Noto Sans"_s, u"Open Sans"_s}));
  picker.setQuery(u" S a N s"_s);
  EXPECT_EQ(picker.google(), (QStringList{u"Noto Sans"_s, u"Open Sans"_s}));
  picker.setQuery(u"zzz"_s);
  EXPECT_TRUE(picker.google().isEmpty());

  QSignalSpy closed(&picker, &FontPickerState::confirmed);
  picker.chooseMine(mine.sha256);
  EXPECT_EQ(closed.size(), 1);
  EXPECT_EQ(editor.draftTheme().typography.brandFont, std::optional<PyloFontRef>(mine.ref()));
  EXPECT_EQ(editor.headingFont(), u"Mine Face"_s);
  // The editor started loading the chosen font; the store outlives that load.
  EXPECT_TRUE(await(device.fonts.ensure(mine.ref())));
  EXPECT_FALSE(editor.draftTheme().typography.bodyFont);
  picker.chooseMine(mine.sha256);
  EXPECT_EQ(closed.size(), 1);

  // A Google family is chosen with the weights it has nearest to the four wanted.
  std::optional<PyloFontRef> chosen;
  FontPickerState google({device.fonts, {}, [&](const PyloFontRef& ref) { chosen = ref; }, {}}, u"Body text"_s);
  await(google.read());
  google.chooseGoogle(u"Open Sans"_s);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, (PyloFontRef{PyloFontSource::google, u"Open Sans"_s, {400, 700}, {}}));
}

struct FontImportCase {
  const char* name;
  QString fileName;
  QByteArray bytes;
  QString family;  // empty: refused with the toast
  QString toast;
};

class FontPickerImport : public testing::TestWithParam<FontImportCase> {};

TEST_P(FontPickerImport, ChoosesTheImportedFontOrTellsWhy) {
  PyloColors::reset();
  const FontImportCase& c = GetParam();
  Device device;
  const QString path = device.write(c.fileName, c.bytes);
  std::optional<PyloFontRef> chosen;
  QStringList toasts;
  FontPickerState picker({device.fonts, [path]() -> QCoro::Task<QString> { co_return path; },
                          [&](const PyloFontRef& ref) { chosen = ref; },
                          [&](const QString& message) { toasts.append(message); }},
                         u"Headings"_s);
  await(picker.runImport());
  if (c.family.isEmpty()) {
    EXPECT_FALSE(chosen);
    EXPECT_EQ(toasts, QStringList{c.toast});
    EXPECT_TRUE(device.fontFiles().isEmpty());
    return;
  }
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->source, PyloFontSource::custom);
  EXPECT_EQ(chosen->family, c.family);
  EXPECT_EQ(chosen->sha256, ThemeFonts::sha256Of(c.bytes));
  EXPECT_TRUE(toasts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ThemeFiles, FontPickerImport,
    testing::Values(FontImportCase{"named", u"face.ttf"_s, fontNamed(u"Named Face"_s), u"Named Face"_s, {}},
                    FontImportCase{"namelessTakesTheFileName", u"Plain Face.OTF"_s, fontNamed(QString()),
                                   u"Plain Face"_s, {}},
                    FontImportCase{"notAFont", u"notes.ttf"_s, QByteArray("just text"), {},
                                   u"That file isn’t a font Pylo can use."_s},
                    FontImportCase{"tooLarge", u"huge.ttf"_s, QByteArray(ThemeFonts::maxImportBytes + 1, 'x'), {},
                                   u"That font is over 5 MB."_s}),
    [](const testing::TestParamInfo<FontImportCase>& info) { return std::string(info.param.name); });

PyloTheme ownTheme(const QString& name, const std::optional<PyloFontRef>& heading) {
  PyloTheme theme = ThemeStudio::withFontRef(PyloThemes::slate(), heading);
  theme.id = u"my-1"_s;
  theme.name = name;
  return theme;
}

TEST_F(ThemeFilesTest, ExportedThemeCarriesItsFontIntoAnotherDevice) {
  Device sender;
  const CustomFont carried = sender.import(fontNamed(u"Carried"_s));
  sender.settings.saveCustomTheme(ownTheme(u"Café d'été!"_s, carried.ref()));
  test::settle();

  await(sender.screen->runExport(u"my-1"_s));
  EXPECT_EQ(sender.shareQuestions, 1);
  EXPECT_TRUE(sender.store.fontShareConfirmed());
  ASSERT_EQ(sender.shared.size(), 1);
  EXPECT_EQ(sender.shared[0].first, sender.temp.path() + u"/exports/Café dété.pylotheme"_s);
  EXPECT_EQ(sender.shared[0].second, u"Café d'été!"_s);
  EXPECT_TRUE(sender.toasts.isEmpty());
  // Asked once, never again.
  await(sender.screen->runExport(u"my-1"_s));
  EXPECT_EQ(sender.shareQuestions, 1);
  EXPECT_EQ(sender.shared.size(), 2);

  Device receiver;
  receiver.picked = sender.shared[0].first;
  await(receiver.screen->runImport());
  EXPECT_TRUE(receiver.toasts.isEmpty());
  ASSERT_EQ(receiver.opened.size(), 1);
  const std::optional<PyloTheme> read = PyloThemeCodec::decode(receiver.opened[0], false).theme;
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->id.startsWith(u"my-"_s));
  PyloTheme expected = *PyloThemeCodec::decode(PyloThemeCodec::encode(sender.settings.customThemes()[0]), false).theme;
  expected.id = read->id;
  EXPECT_EQ(*read, expected);
  EXPECT_EQ(await(receiver.fonts.customFonts()), QList<CustomFont>{carried});
  // Nothing joins the own themes before the editor saves.
  EXPECT_TRUE(receiver.settings.customThemes().isEmpty());
}

TEST_F(ThemeFilesTest, DecliningTheFontQuestionExportsNothing) {
  Device sender;
  const CustomFont carried = sender.import(fontNamed(u"Carried"_s));
  sender.settings.saveCustomTheme(ownTheme(u"Mine"_s, carried.ref()));
  test::settle();
  sender.shareAnswer = false;
  await(sender.screen->runExport(u"my-1"_s));
  EXPECT_TRUE(sender.shared.isEmpty());
  EXPECT_FALSE(sender.store.fontShareConfirmed());
  EXPECT_FALSE(QDir(sender.temp.path() + u"/exports"_s).exists());
}

TEST_F(ThemeFilesTest, AFontThatMayNotTravelIsLeftOutWithAToast) {
  Device sender;
  const CustomFont locked = sender.import(fontNamed(u"Locked"_s, 0x0002));
  sender.settings.saveCustomTheme(ownTheme(u"Mine"_s, locked.ref()));
  test::settle();
  await(sender.screen->runExport(u"my-1"_s));
  EXPECT_EQ(sender.shareQuestions, 0);
  EXPECT_EQ(sender.toasts, QStringList{u"The license of Locked doesn’t allow sharing, so the file goes without it. "
                                       u"Whoever opens it sees Outfit."_s});
  ASSERT_EQ(sender.shared.size(), 1);
  EXPECT_EQ(sender.shared[0].first, sender.temp.path() + u"/exports/Mine.pylotheme"_s);
}

TEST(ThemeFiles, ExportNamesKeepLettersDigitsSpacesAndDashes) {
  const std::pair<QString, QString> cases[] = {{u"!!!"_s, u"theme.pylotheme"_s},
                                               {u"  Café d'été  "_s, u"Café dété.pylotheme"_s},
                                               {u"../a/b\\c"_s, u"abc.pylotheme"_s},
                                               {u"Ночь_2-b"_s, u"Ночь_2-b.pylotheme"_s}};
  for (const auto& [name, file] : cases) EXPECT_EQ(ThemesScreenState::exportName(name), file) << name.toStdString();
}

struct ThemeTextCase {
  const char* name;
  bool asFile;
  QByteArray text;
  bool opens;
  QString toast;
};

class ThemeTextIn : public testing::TestWithParam<ThemeTextCase> {};

QByteArray damagedCarryingAFont() {
  const QByteArray bytes = fontNamed(u"Carried"_s);
  return QString(uR"({"format": "pylo.themefile", "version": 1, "theme": {"format": "nope"},
                      "fonts": [{"family": "Carried", "sha256": "%1", "data": "%2"}]})"_s)
      .arg(ThemeFonts::sha256Of(bytes), QString::fromLatin1(bytes.toBase64()))
      .toUtf8();
}

TEST_P(ThemeTextIn, OpensTheEditorOnAGoodThemeAndWritesNothingForADamagedOne) {
  PyloColors::reset();
  const ThemeTextCase& c = GetParam();
  Device device;
  if (c.asFile) {
    device.picked = device.write(u"in.pylotheme"_s, c.text);
    await(device.screen->runImport());
  } else {
    device.clipboard = QString::fromUtf8(c.text);
    await(device.screen->runPaste());
  }
  EXPECT_EQ(device.opened.size(), c.opens ? 1 : 0);
  EXPECT_EQ(device.toasts, c.toast.isEmpty() ? QStringList() : QStringList{c.toast});
  if (!c.opens) EXPECT_TRUE(device.fontFiles().isEmpty());
  EXPECT_TRUE(device.settings.customThemes().isEmpty());
}

QByteArray missingFontTheme() {
  const QByteArray bytes = fontNamed(u"Absent"_s);
  return PyloThemeCodec::encode(ownTheme(u"Lean"_s, CustomFont{u"Absent"_s, ThemeFonts::sha256Of(bytes)}.ref()))
      .toUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    ThemeFiles, ThemeTextIn,
    testing::Values(
        ThemeTextCase{"pastedTheme", false, PyloThemeCodec::encode(ownTheme(u"Pasted"_s, {})).toUtf8(), true, {}},
        ThemeTextCase{"emptyClipboard", false, {}, false, u"The clipboard holds no Pylo theme."_s},
        ThemeTextCase{"missingFontOpensWithAToast", true, missingFontTheme(), true,
                      u"Absent isn’t on this device, so Outfit stands in for it."_s},
        ThemeTextCase{"damagedFileCarryingAFont", true, damagedCarryingAFont(), false,
                      u"That file isn’t a Pylo theme."_s},
        ThemeTextCase{"malformedUtf8", true, QByteArray("{\"format\": \xff\xfe"), false,
                      u"That file isn’t a Pylo theme."_s}),
    [](const testing::TestParamInfo<ThemeTextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
