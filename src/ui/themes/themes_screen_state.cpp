#include "ui/themes/themes_screen_state.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QVariantMap>

#include "core/storage/file_ops.h"
#include "core/stores/appearance_settings.h"
#include "core/theme/theme_file.h"
#include "core/theme/theme_fonts.h"

#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/theme_preset.h"
#include "core/theme/theme_studio.h"
#include "l10n/lookup.h"
#include "state/settings/settings_controller.h"
#include "ui/themes/theme_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr ThemePreset presetOrder[] = {ThemePreset::slate, ThemePreset::black, ThemePreset::midnight,
                                       ThemePreset::ember};

QVariantMap rowOf(const QString& key, const QString& title, const PyloTheme& theme, bool inUse, bool own) {
  const PyloTheme whole = PyloThemes::derive(theme);
  const auto dotOf = [&](const PyloPalette& p) { return QColor::fromRgba(theme.accent.value_or(p.surfaceHigh)); };
  return {{u"key"_s, key},
          {u"id"_s, own ? theme.id : QString()},
          {u"title"_s, title},
          {u"inUse"_s, inUse},
          {u"own"_s, own},
          {u"darkPage"_s, QColor::fromRgba(whole.dark.page)},
          {u"darkDot"_s, dotOf(whole.dark)},
          {u"lightPage"_s, QColor::fromRgba(whole.light.page)},
          {u"lightDot"_s, dotOf(whole.light)},
          {u"menuLabel"_s, own ? L::of().thmThemeMenu(title) : QString()}};
}

}  // namespace

ThemesScreenState::ThemesScreenState(Ports ports, QObject* parent) : QObject(parent), ports_(std::move(ports)) {
  connect(&ports_.settings, &SettingsController::changed, this, &ThemesScreenState::changed);
}

QVariantList ThemesScreenState::presets() const {
  const L& words = L::of();
  const bool plain = !PyloColors::customBg() && !PyloColors::document();
  QVariantList rows;
  for (ThemePreset preset : presetOrder)
    rows.append(rowOf(themePresetName(preset), themePresetLabel(words, preset), themePresetTheme(preset),
                      plain && PyloColors::preset() == preset, false));
  return rows;
}

QVariantList ThemesScreenState::own() const {
  const std::optional<QString> applied = ports_.settings.appliedCustomThemeId();
  QVariantList rows;
  for (const PyloTheme& theme : ports_.settings.customThemes())
    rows.append(rowOf(theme.id, theme.name, theme, applied == theme.id, true));
  return rows;
}

bool ThemesScreenState::themeAccentOn() const { return ports_.settings.themeAccentOn(); }

void ThemesScreenState::toggleThemeAccent() { ports_.settings.setThemeAccentOn(!ports_.settings.themeAccentOn()); }

void ThemesScreenState::apply(const QString& key) {
  for (ThemePreset preset : presetOrder) {
    if (key != themePresetName(preset)) continue;
    ports_.settings.setThemePreset(preset);
    return;
  }
  ports_.settings.applyCustomTheme(key);
}

void ThemesScreenState::create() {
  if (ports_.openEditor) ports_.openEditor(QString());
}

void ThemesScreenState::edit(const QString& id) {
  for (const PyloTheme& theme : ports_.settings.customThemes())
    if (theme.id == id && ports_.openEditor) ports_.openEditor(PyloThemeCodec::encode(theme));
}

void ThemesScreenState::duplicate(const QString& id) {
  ports_.settings.duplicateCustomTheme(id, L::of().thmCopyName(nameOf(id)));
}

void ThemesScreenState::copyAsText(const QString& id) {
  for (const PyloTheme& theme : ports_.settings.customThemes()) {
    if (theme.id != id) continue;
    if (ports_.copyText) ports_.copyText(PyloThemeCodec::encode(theme));
    if (ports_.toast) ports_.toast(L::of().thmCopied());
  }
}

void ThemesScreenState::rename(const QString& id, const QString& name) {
  if (name.trimmed().isEmpty()) return;
  ports_.settings.renameCustomTheme(id, name.trimmed());
}

void ThemesScreenState::remove(const QString& id) { ports_.settings.deleteCustomTheme(id); }

QString ThemesScreenState::deleteBody(const QString& id) const {
  return ports_.settings.appliedCustomThemeId() == id ? L::of().thmDeleteInUse() : L::of().thmDeleteBody();
}

QString ThemesScreenState::deleteTitle(const QString& id) const { return L::of().thmDeleteTitle(nameOf(id)); }

QString ThemesScreenState::nameOf(const QString& id) const {
  for (const PyloTheme& theme : ports_.settings.customThemes())
    if (theme.id == id) return theme.name;
  return {};
}

void ThemesScreenState::tell(const QString& message) const {
  if (ports_.toast) ports_.toast(message);
}

void ThemesScreenState::paste() { runPaste(); }
void ThemesScreenState::importFile() { runImport(); }
void ThemesScreenState::exportFile(const QString& id) { runExport(id); }

QCoro::Task<> ThemesScreenState::runPaste() {
  co_await openRead(ports_.clipboardText ? ports_.clipboardText() : QString(), L::of().thmPasteNone());
}

QCoro::Task<> ThemesScreenState::runImport() {
  const std::shared_ptr<bool> alive = alive_;
  const QString path = ports_.pickThemeFile ? co_await ports_.pickThemeFile() : QString();
  if (!*alive || path.isEmpty()) co_return;
  QFile file(path);
  // A file over the limit is not read at all: it holds no theme.
  QString text;
  if (file.size() <= ThemeFile::maxBytes && file.open(QIODevice::ReadOnly)) text = QString::fromUtf8(file.readAll());
  co_await openRead(text, L::of().thmImportBad());
}

QCoro::Task<> ThemesScreenState::openRead(QString text, QString toastWhenNone) {
  const std::shared_ptr<bool> alive = alive_;
  if (!ports_.fonts) co_return;
  // The theme is decoded before any font it carries is written to the store.
  const ThemeFileRead read = co_await readThemeFile(text, *ports_.fonts, ports_.settings.newCustomThemeId());
  if (!*alive) co_return;
  if (!read.theme) co_return tell(toastWhenNone);
  opened(read);
}

void ThemesScreenState::opened(const ThemeFileRead& read) {
  if (!read.missing.isEmpty()) tell(L::of().thmFontMissing(read.missing.first()));
  if (ports_.openEditor) ports_.openEditor(PyloThemeCodec::encode(*read.theme));
}

QCoro::Task<> ThemesScreenState::runExport(QString id) {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<PyloTheme> theme;
  for (const PyloTheme& own : ports_.settings.customThemes())
    if (own.id == id) theme = own;
  if (!theme || !ports_.fonts || !ports_.appearance) co_return;
  ThemeFileBuilt built = co_await buildThemeFile(*theme, *ports_.fonts, false);
  if (!*alive) co_return;
  if (!built.embedded.isEmpty() && !ports_.appearance->fontShareConfirmed()) {
    const bool yes = ports_.askFontShare && co_await ports_.askFontShare(built.embedded.first().family);
    if (!*alive || !yes) co_return;
    co_await ports_.appearance->setFontShareConfirmed(true);
    if (!*alive) co_return;
  }
  const L& words = L::of();
  for (const ThemeFontLeftOut& out : built.leftOut)
    tell(!out.verdict || *out.verdict == FontEmbedding::notAFont ? words.thmFontMissing(out.ref.family)
                                                                  : words.thmFontNotShareable(out.ref.family));
  if (!built.embedded.isEmpty()) {
    built = co_await buildThemeFile(*theme, *ports_.fonts, true);
    if (!*alive) co_return;
  }
  const QString path = QDir(ports_.exportFolder).filePath(exportName(theme->name));
  if (!fileops::writeFileAtomically(path, built.json.toUtf8())) co_return;
  if (ports_.shareFile) co_await ports_.shareFile(path, theme->name);
}

QString ThemesScreenState::exportName(const QString& themeName) {
  QString kept;
  for (const QChar c : themeName)
    if (c.isLetterOrNumber() || c.isMark() || c == u' ' || c == u'_' || c == u'-') kept.append(c);
  kept = kept.trimmed();
  if (kept.isEmpty()) kept = u"theme"_s;
  return kept + u'.' + QLatin1StringView(ThemeFile::extension);
}

}  // namespace pylo
