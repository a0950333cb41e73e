#include "ui/themes/theme_editor_state.h"

#include <QColor>
#include <QLocale>
#include <QVariantMap>

#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/theme_studio.h"
#include "l10n/lookup.h"
#include "state/settings/settings_controller.h"
#include "ui/themes/theme_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int shownIssues = 6;

QString variantsName(PyloThemeVariants variants) {
  switch (variants) {
    case PyloThemeVariants::darkOnly: return u"dark"_s;
    case PyloThemeVariants::lightOnly: return u"light"_s;
    case PyloThemeVariants::both: break;
  }
  return u"both"_s;
}

QVariantMap accentChoice(const QString& key, const QString& label, std::optional<Argb> colour, bool selected) {
  QVariantMap map{{u"key"_s, key}, {u"label"_s, label}, {u"selected"_s, selected}};
  if (colour) {
    map.insert(u"colour"_s, QColor::fromRgba(*colour));
    map.insert(u"check"_s, QColor::fromRgba(PyloColors::inkOn(*colour)));
  }
  return map;
}

}  // namespace

ThemeEditorState::ThemeEditorState(Ports ports, const QString& editing, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), previewLight_(PyloColors::isLight()) {
  std::optional<PyloTheme> given;
  if (!editing.isEmpty()) given = PyloThemeCodec::decode(editing, false).theme;
  if (given) {
    draft_ = *given;
    isNew_ = true;
    for (const PyloTheme& own : ports_.settings.customThemes())
      if (own.id == given->id) isNew_ = false;
  } else {
    draft_ = ThemeStudio::fresh(ports_.settings.newCustomThemeId());
  }
  saved_ = draft_;
  advanced_ = new ThemeAdvancedState(*this, this);
  // A font that finished loading changes how the preview is set.
  if (ports_.fonts) connect(ports_.fonts, &ThemeFonts::changed, this, &ThemeEditorState::draftChanged);
}

QString ThemeEditorState::title() const {
  const L& words = L::of();
  if (isNew_) return words.thmNewTitle();
  return saved_.name.isEmpty() ? words.thmEditTitle() : saved_.name;
}

void ThemeEditorState::setPreviewLight(bool light) {
  if (light == previewLight_) return;
  previewLight_ = light;
  emit viewChanged();
}

QString ThemeEditorState::mode() const {
  return mode_ == ThemeEditorMode::advanced ? u"advanced"_s : u"simple"_s;
}

void ThemeEditorState::setMode(const QString& mode) {
  const ThemeEditorMode next = mode == u"advanced" ? ThemeEditorMode::advanced : ThemeEditorMode::simple;
  if (next == mode_) return;
  mode_ = next;
  emit viewChanged();
}

Brightness ThemeEditorState::editing() const {
  switch (draft_.variants) {
    case PyloThemeVariants::lightOnly: return Brightness::light;
    case PyloThemeVariants::darkOnly: return Brightness::dark;
    case PyloThemeVariants::both: break;
  }
  return previewLight_ ? Brightness::light : Brightness::dark;
}

QString ThemeEditorState::variants() const { return variantsName(draft_.variants); }

QVariantList ThemeEditorState::accents() const {
  const L& words = L::of();
  QVariantList list{accentChoice(u"own"_s, words.thmAccentOwn(), std::nullopt, !draft_.accent)};
  bool preset = false;
  for (PyloAccent accent : allAccents) {
    const Argb c = accentColour(accent);
    const bool selected = draft_.accent == c;
    preset = preset || selected;
    list.append(accentChoice(accentName(accent), accentLabel(words, accent), c, selected));
  }
  const bool custom = draft_.accent && !preset;
  QVariantMap own = accentChoice(u"custom"_s, words.commonCustom(), custom ? draft_.accent : std::nullopt, custom);
  if (!custom) own.insert(u"rainbow"_s, true);
  list.append(own);
  return list;
}

QColor ThemeEditorState::darkPage() const { return QColor::fromRgba(draft_.dark.page); }
QColor ThemeEditorState::lightPage() const { return QColor::fromRgba(draft_.light.page); }
QString ThemeEditorState::darkPageHex() const { return PyloThemeCodec::colourHex(draft_.dark.page); }
QString ThemeEditorState::lightPageHex() const { return PyloThemeCodec::colourHex(draft_.light.page); }
double ThemeEditorState::roundness() const { return ThemeStudio::roundnessOf(draft_); }

QStringList ThemeEditorState::issues() const {
  const QList<PyloThemeIssue> all = ThemeStudio::issuesOf(draft_);
  QStringList lines;
  const QString locale = QLocale().name();
  for (qsizetype i = 0; i < std::min<qsizetype>(all.size(), shownIssues); ++i)
    lines.append(issueWords(L::of(), all[i], locale));
  return lines;
}

int ThemeEditorState::issueCount() const { return int(ThemeStudio::issuesOf(draft_).size()); }

QString ThemeEditorState::contrastLine() const {
  const int count = issueCount();
  return count == 0 ? L::of().thmContrastOk() : L::of().thmContrastIssues(count);
}

QString ThemeEditorState::previewSummary() const {
  const L& words = L::of();
  const QString accent = draft_.accent ? PyloThemeCodec::colourHex(*draft_.accent) : words.thmAccentOwn();
  return QStringList{draft_.base, words.commonAccent() + u' ' + accent, words.thmDarkPage() + u' ' + darkPageHex(),
                     words.thmLightPage() + u' ' + lightPageHex()}
      .join(u", "_s);
}

void ThemeEditorState::edit(const PyloTheme& next) {
  if (next == draft_) return;
  draft_ = next;
  emit draftChanged();
}

void ThemeEditorState::chooseBase(const QString& preset) { edit(ThemeStudio::withBase(draft_, preset)); }

void ThemeEditorState::chooseVariants(const QString& variants) {
  PyloTheme next = draft_;
  next.variants = variants == u"dark"  ? PyloThemeVariants::darkOnly
                  : variants == u"light" ? PyloThemeVariants::lightOnly
                                         : PyloThemeVariants::both;
  edit(next);
}

void ThemeEditorState::setAccentColour(std::optional<Argb> colour) { edit(ThemeStudio::withAccent(draft_, colour)); }

void ThemeEditorState::chooseAccent(const QString& key) {
  if (key == u"own") return setAccentColour(std::nullopt);
  for (PyloAccent accent : allAccents)
    if (key == accentName(accent)) return setAccentColour(accentColour(accent));
  if (key != u"custom" || !ports_.pickColour) return;
  ColourPickerAsk ask{L::of().commonAccent(), L::of().thmAccentSub(),
                      draft_.accent.value_or(ports_.settings.ownPickedAccentColor())};
  ask.picked = [this](Argb c) { setAccentColour(c); };
  askColour(std::move(ask));
}

void ThemeEditorState::askColour(ColourPickerAsk ask) {
  if (!ports_.pickColour) return;
  ask.picked = [alive = alive_, picked = std::move(ask.picked)](Argb c) {
    if (*alive && picked) picked(c);
  };
  if (picker_) picker_->deleteLater();
  picker_ = new ColourPickerState(std::move(ask), this);
  ports_.pickColour(picker_);
}

void ThemeEditorState::pickDarkPage() {
  ColourPickerAsk ask{L::of().thmDarkPage(), L::of().thmDarkPageSub(), draft_.dark.page, 0.24};
  ask.fits = [](Argb base) { return PyloColors::baseReads(base); };
  ask.picked = [this](Argb c) { edit(ThemeStudio::withDarkPage(draft_, c)); };
  askColour(std::move(ask));
}

void ThemeEditorState::pickLightPage() {
  ColourPickerAsk ask{L::of().thmLightPage(), L::of().thmLightPageSub(), draft_.light.page};
  ask.picked = [this](Argb c) { edit(ThemeStudio::withLightPage(draft_, c)); };
  askColour(std::move(ask));
}

void ThemeEditorState::pickFont(bool heading) {
  if (!ports_.fonts || !ports_.pickFont) return;
  FontPickerState::Ports ask{*ports_.fonts, ports_.pickFontFile};
  ask.choose = [this, alive = alive_, heading](const PyloFontRef& ref) {
    if (!*alive) return;
    edit(heading ? ThemeStudio::withFontRef(draft_, ref) : ThemeStudio::withFontRef(draft_, std::nullopt, ref));
    ports_.fonts->ensure(ref);
  };
  ask.toast = ports_.toast;
  if (fontPicker_) fontPicker_->deleteLater();
  fontPicker_ = new FontPickerState(std::move(ask), heading ? L::of().thmHeadings() : L::of().thmBody(), this);
  ports_.pickFont(fontPicker_);
}

QString ThemeEditorState::headingFont() const {
  const PyloTypeTokens& type = draft_.typography;
  if (type.brandFont) return type.brandFont->family;
  return type.brand == u"system" ? L::of().thmFaceSystem() : u"Outfit"_s;
}

QString ThemeEditorState::bodyFont() const {
  const PyloTypeTokens& type = draft_.typography;
  if (type.bodyFont) return type.bodyFont->family;
  return type.body == u"system" ? L::of().thmFaceSystem() : u"Outfit"_s;
}

void ThemeEditorState::setRoundness(double value) { edit(ThemeStudio::withRoundness(draft_, value)); }

void ThemeEditorState::setGlassBlur(double value) { edit(ThemeStudio::withGlass(draft_, value)); }

void ThemeEditorState::fixContrast() { edit(ThemeStudio::fix(draft_)); }

void ThemeEditorState::save(bool apply) {
  if (ThemeStudio::issuesOf(draft_).isEmpty() || !ports_.askFix) return withName(draft_, apply);
  ports_.askFix([this, alive = alive_, apply](std::optional<bool> fix) {
    if (!*alive || !fix) return;
    if (*fix) edit(ThemeStudio::fix(draft_));
    withName(draft_, apply);
  });
}

bool ThemeEditorState::holdBack() {
  if (!dirty() || !ports_.askDiscard) return false;
  ports_.askDiscard([this, alive = alive_](bool discard) {
    if (*alive && discard && ports_.close) ports_.close();
  });
  return true;
}

void ThemeEditorState::leave() {
  if (!holdBack() && ports_.close) ports_.close();
}

void ThemeEditorState::withName(PyloTheme theme, bool apply) {
  if (!isNew_ && !theme.name.trimmed().isEmpty()) return finishSave(std::move(theme), apply);
  if (!ports_.askName) return;
  const QString initial = theme.name.isEmpty() ? L::of().thmNewTitle() : theme.name;
  ports_.askName(initial, [this, alive = alive_, theme, apply](std::optional<QString> name) {
    if (!*alive || !name || name->trimmed().isEmpty()) return;
    finishSave(ThemeStudio::withName(theme, name->trimmed()), apply);
  });
}

void ThemeEditorState::finishSave(PyloTheme theme, bool apply) {
  ports_.settings.saveCustomTheme(theme);
  if (apply) ports_.settings.applyCustomTheme(theme.id);
  draft_ = theme;
  saved_ = theme;
  isNew_ = false;
  emit draftChanged();
  if (ports_.toast) ports_.toast(L::of().thmSaved(theme.name));
}

}  // namespace pylo
