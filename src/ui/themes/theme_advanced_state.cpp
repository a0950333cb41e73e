#include "ui/themes/theme_advanced_state.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QVariantMap>
#include <cmath>

#include "core/theme/pylo_paint.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/theme_fonts.h"
#include "l10n/lookup.h"
#include "ui/sheets/gradient_presets.h"
#include "ui/themes/theme_editor_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr double glowMax = 0.6;
constexpr double frostFromDark = 0.8;
constexpr double frostFromLight = 0.9;

QString sectionTitle(const L& words, ThemeSection section) {
  switch (section) {
    case ThemeSection::surfaces: return words.thmSecSurfaces();
    case ThemeSection::words: return words.thmSecWords();
    case ThemeSection::accent: return words.commonAccent();
    case ThemeSection::borders: return words.thmSecBorders();
    case ThemeSection::washes: return words.thmSecWashes();
    case ThemeSection::signalColours: return words.thmSecSignals();
    case ThemeSection::perSurface: return words.thmSecBars();
    case ThemeSection::type: return words.thmSecType();
    case ThemeSection::shape: return words.thmSecShape();
    case ThemeSection::glass: return words.thmSecGlass();
    case ThemeSection::player: return words.thmSecPlayer();
    case ThemeSection::background: break;
  }
  return words.bdTitle();
}

QString tokenLabel(const L& words, const QString& token) {
  using Label = QString (L::*)() const;
  static const QHash<QString, Label> labels = {
      {u"page"_s, &L::thmTPage},           {u"surface"_s, &L::thmTSurface},
      {u"surfaceHigh"_s, &L::thmTSurfaceHigh}, {u"dragSurface"_s, &L::thmTDrag},
      {u"ink"_s, &L::thmTInk},             {u"secondary"_s, &L::thmTSecondary},
      {u"tertiary"_s, &L::thmTTertiary},   {u"placeholder"_s, &L::thmTPlaceholder},
      {u"quaternary"_s, &L::thmTQuaternary}, {u"hairline"_s, &L::thmTHairline},
      {u"hairlineStrong"_s, &L::thmTHairlineStrong}, {u"edge"_s, &L::thmTEdge},
      {u"status"_s, &L::thmTStatus},       {u"away"_s, &L::thmTAway},
      {u"offline"_s, &L::thmTOffline},     {u"danger"_s, &L::thmTDanger},
      {u"dangerText"_s, &L::thmTDangerText}, {u"onDanger"_s, &L::thmTOnDanger},
      {u"barrier"_s, &L::thmTBarrier},     {u"navBar"_s, &L::thmTNavBar},
      {u"miniPlayer"_s, &L::thmTMiniPlayer}, {u"player"_s, &L::thmTPlayer},
      {u"card"_s, &L::thmTCard}};
  if (const auto found = labels.find(token); found != labels.end()) return (words.*found.value())();
  // The washes: "fill" and their strength.
  return words.thmTWash(token.mid(4).toInt());
}

QString faceLabel(const L& words, const QString& id) {
  if (id == u"system") return words.thmFaceSystem();
  for (const PyloFont& font : pyloFonts())
    if (font.id == id) return font.family;
  return id;
}

QString percent(double value) { return QString::number(std::lround(value * 100)) + u'%'; }

}  // namespace

ThemeAdvancedState::ThemeAdvancedState(ThemeEditorState& editor, QObject* parent)
    : QObject(parent), editor_(editor) {
  connect(&editor_, &ThemeEditorState::draftChanged, this, &ThemeAdvancedState::refresh);
  connect(&editor_, &ThemeEditorState::viewChanged, this, &ThemeAdvancedState::refresh);
}

void ThemeAdvancedState::refresh() {
  sections_.reset();
  emit changed();
}

const PyloTheme& ThemeAdvancedState::draft() const { return editor_.draftTheme(); }

QString ThemeAdvancedState::sectionName(ThemeSection section) {
  switch (section) {
    case ThemeSection::surfaces: return u"surfaces"_s;
    case ThemeSection::words: return u"words"_s;
    case ThemeSection::accent: return u"accent"_s;
    case ThemeSection::borders: return u"borders"_s;
    case ThemeSection::washes: return u"washes"_s;
    case ThemeSection::signalColours: return u"signals"_s;
    case ThemeSection::perSurface: return u"perSurface"_s;
    case ThemeSection::type: return u"type"_s;
    case ThemeSection::shape: return u"shape"_s;
    case ThemeSection::glass: return u"glass"_s;
    case ThemeSection::player: return u"player"_s;
    case ThemeSection::background: break;
  }
  return u"background"_s;
}

Argb ThemeAdvancedState::fallbackOf(const PyloTheme& theme, Brightness brightness, const QString& token) {
  const PyloPaint paint(PyloThemes::derive(theme), brightness);
  if (token == u"navBar") return paint.navBar();
  if (token == u"miniPlayer") return paint.miniPlayer();
  if (token == u"player") return paint.playerPage();
  return paint.card();
}

QString ThemeAdvancedState::glowTextOf(double alpha) { return percent(alpha / glowMax); }

QVariantList ThemeAdvancedState::tokenRows(ThemeSection section) const {
  const L& words = L::of();
  const Brightness brightness = editor_.editing();
  const bool overrides = section == ThemeSection::perSurface;
  QVariantList rows;
  for (const QString& token : ThemeStudio::tokensOf(section)) {
    const std::optional<Argb> colour = ThemeStudio::tokenOf(draft(), brightness, token);
    const Argb shown = colour ? *colour : fallbackOf(draft(), brightness, token);
    rows.append(QVariantMap{{u"name"_s, token},
                            {u"label"_s, tokenLabel(words, token)},
                            {u"colour"_s, QColor::fromRgba(shown)},
                            {u"detail"_s, colour ? PyloThemeCodec::colourHex(*colour) : words.thmTNotSet()},
                            {u"set"_s, colour.has_value()},
                            {u"clearable"_s, overrides && colour.has_value()}});
  }
  return rows;
}

QStringList ThemeAdvancedState::sectionNames() const {
  QStringList names;
  for (ThemeSection section : ThemeStudio::sections()) names.append(sectionName(section));
  return names;
}

QVariantList ThemeAdvancedState::sections() const {
  if (sections_) return *sections_;
  const L& words = L::of();
  QVariantList list;
  for (ThemeSection section : ThemeStudio::sections()) {
    list.append(QVariantMap{{u"name"_s, sectionName(section)},
                            {u"title"_s, sectionTitle(words, section)},
                            {u"resettable"_s, !ThemeStudio::sectionIsBase(draft(), section)},
                            {u"rows"_s, tokenRows(section)}});
  }
  sections_ = list;
  return list;
}

QVariantList ThemeAdvancedState::inks() const {
  const L& words = L::of();
  auto ink = [](const QString& key, const QString& label, Argb colour) {
    return QVariantMap{{u"key"_s, key},
                       {u"label"_s, label},
                       {u"colour"_s, QColor::fromRgba(colour)},
                       {u"detail"_s, PyloThemeCodec::colourHex(colour)}};
  };
  return {ink(u"light"_s, words.thmTOnLight(), draft().inkOnLightFill),
          ink(u"dark"_s, words.thmTOnDark(), draft().inkOnDarkFill)};
}

QVariantMap ThemeAdvancedState::faceChoice(bool heading) const {
  const L& words = L::of();
  const PyloTypeTokens& type = draft().typography;
  const std::optional<PyloFontRef>& ref = heading ? type.brandFont : type.bodyFont;
  QVariantList options;
  for (const QString& id : pyloOfferedFaces())
    options.append(QVariantMap{{u"id"_s, id}, {u"label"_s, faceLabel(words, id)}});
  QString missing;
  if (ref) {
    const QString family = heading ? editor_.headingFont() : editor_.bodyFont();
    options.append(QVariantMap{{u"id"_s, u"elsewhere"_s}, {u"label"_s, family}});
    const ThemeFonts* fonts = editor_.ports().fonts;
    if (fonts && fonts->isMissing(*ref))
      missing = ref->source == PyloFontSource::custom ? words.thmFontMissing(ref->family)
                                                      : words.thmFontOffline(ref->family);
  }
  return QVariantMap{{u"key"_s, heading ? u"heading"_s : u"body"_s},
                     {u"label"_s, heading ? words.thmHeadings() : words.thmBody()},
                     {u"options"_s, options},
                     {u"selected"_s, ref ? u"elsewhere"_s : (heading ? type.brand : type.body)},
                     {u"missing"_s, missing}};
}

QVariantList ThemeAdvancedState::faces() const { return {faceChoice(true), faceChoice(false)}; }

QString ThemeAdvancedState::density() const { return PyloThemeCodec::densityName(draft().density); }
QString ThemeAdvancedState::cardStyle() const { return PyloThemeCodec::cardStyleName(draft().cardStyle); }
double ThemeAdvancedState::glow() const { return draft().glowAlpha; }

double ThemeAdvancedState::frost() const {
  return editor_.editing() == Brightness::light ? draft().glass.tintLight : draft().glass.tintDark;
}

double ThemeAdvancedState::frostFrom() const {
  return editor_.editing() == Brightness::light ? frostFromLight : frostFromDark;
}

QString ThemeAdvancedState::frostText() const { return percent(frost()); }
QString ThemeAdvancedState::artShape() const { return PyloThemeCodec::artShapeName(draft().player.artShape); }
bool ThemeAdvancedState::artShadow() const { return draft().player.artShadow; }
bool ThemeAdvancedState::coverGlow() const { return draft().player.backdrop != PlayerBackdrop::page; }

QVariantList ThemeAdvancedState::backgrounds() const {
  const L& words = L::of();
  const std::optional<BackdropGradient> current = ThemeStudio::gradientOf(draft());
  QVariantList list{QVariantMap{{u"index"_s, -1}, {u"label"_s, words.bdNone()}, {u"selected"_s, !current}}};
  const QList<BackdropGradient>& presets = gradientPresets();
  for (qsizetype i = 0; i < presets.size(); ++i) {
    QVariantList colours;
    for (Argb c : presets[i].colours) colours.append(QColor::fromRgba(c));
    list.append(QVariantMap{{u"index"_s, int(i)},
                            {u"label"_s, gradientPresetLabel(words, i)},
                            {u"colours"_s, colours},
                            {u"selected"_s, current && sameGradientLook(*current, presets[i])}});
  }
  return list;
}

bool ThemeAdvancedState::hasGradient() const { return ThemeStudio::gradientOf(draft()).has_value(); }

bool ThemeAdvancedState::gradientMoving() const {
  const std::optional<BackdropGradient> current = ThemeStudio::gradientOf(draft());
  return current && current->moving;
}

void ThemeAdvancedState::resetSection(const QString& name) {
  for (ThemeSection section : ThemeStudio::sections())
    if (sectionName(section) == name) return editor_.edit(ThemeStudio::resetSection(draft(), section));
}

void ThemeAdvancedState::resetAll() {
  const auto& ask = editor_.ports().askResetAll;
  if (!ask) return;
  ask([self = QPointer<ThemeAdvancedState>(this)](bool confirmed) {
    if (self && confirmed) self->editor_.edit(ThemeStudio::resetAll(self->draft()));
  });
}

void ThemeAdvancedState::copyAsText() {
  const ThemeEditorState::Ports& ports = editor_.ports();
  if (!ports.copyText) return;
  ports.copyText(PyloThemeCodec::encode(draft()));
  if (ports.toast) ports.toast(L::of().thmCopied());
}

void ThemeAdvancedState::pickToken(const QString& name) {
  const Brightness brightness = editor_.editing();
  const std::optional<Argb> colour = ThemeStudio::tokenOf(draft(), brightness, name);
  if (!colour && !PyloPalette::overrideNames().contains(name)) return;
  const L& words = L::of();
  const Argb shown = colour ? *colour : fallbackOf(draft(), brightness, name);
  ColourPickerAsk ask{tokenLabel(words, name),
                      brightness == Brightness::light ? words.appearanceLight() : words.appearanceDark(),
                      colour::opaque(shown)};
  ask.picked = [this, brightness, name](Argb c) { editor_.edit(ThemeStudio::withToken(draft(), brightness, name, c)); };
  editor_.askColour(std::move(ask));
}

void ThemeAdvancedState::clearToken(const QString& name) {
  editor_.edit(ThemeStudio::withToken(draft(), editor_.editing(), name, std::nullopt));
}

void ThemeAdvancedState::pickInk(bool light) {
  const L& words = L::of();
  ColourPickerAsk ask{light ? words.thmTOnLight() : words.thmTOnDark(), words.commonAccent(),
                      light ? draft().inkOnLightFill : draft().inkOnDarkFill};
  ask.fits = [light](Argb c) { return ThemeStudio::inkFits(c, light); };
  ask.picked = [this, light](Argb c) {
    editor_.edit(light ? ThemeStudio::withInks(draft(), c, std::nullopt)
                       : ThemeStudio::withInks(draft(), std::nullopt, c));
  };
  editor_.askColour(std::move(ask));
}

void ThemeAdvancedState::chooseFace(bool heading, const QString& id) {
  if (id == u"elsewhere") return;
  editor_.edit(heading ? ThemeStudio::withFaces(draft(), id) : ThemeStudio::withFaces(draft(), std::nullopt, id));
}

void ThemeAdvancedState::chooseDensity(const QString& name) {
  PyloTheme next = draft();
  next.density = PyloThemeCodec::densityNamed(name).value_or(PyloDensity::normal);
  editor_.edit(next);
}

void ThemeAdvancedState::chooseCardStyle(const QString& name) {
  PyloTheme next = draft();
  next.cardStyle = PyloThemeCodec::cardStyleNamed(name).value_or(PyloCardStyle::flat);
  editor_.edit(next);
}

void ThemeAdvancedState::setGlow(double alpha) { editor_.edit(ThemeStudio::withGlow(draft(), alpha)); }

void ThemeAdvancedState::setFrost(double value) {
  editor_.edit(ThemeStudio::withFrost(draft(), editor_.editing(), value));
}

void ThemeAdvancedState::editLook(const PyloPlayerLook& look) {
  PyloTheme next = draft();
  next.player = look;
  editor_.edit(next);
}

void ThemeAdvancedState::chooseArtShape(const QString& name) {
  PyloPlayerLook look = draft().player;
  look.artShape = PyloThemeCodec::artShapeNamed(name).value_or(PlayerArtShape::rounded);
  editLook(look);
}

void ThemeAdvancedState::toggleArtShadow() {
  PyloPlayerLook look = draft().player;
  look.artShadow = !look.artShadow;
  editLook(look);
}

void ThemeAdvancedState::toggleCoverGlow() {
  PyloPlayerLook look = draft().player;
  look.backdrop = coverGlow() ? PlayerBackdrop::page : PlayerBackdrop::artTint;
  editLook(look);
}

void ThemeAdvancedState::chooseBackground(int index) {
  const QList<BackdropGradient>& presets = gradientPresets();
  if (index < 0) return editor_.edit(ThemeStudio::withGradient(draft(), std::nullopt));
  if (index >= presets.size()) return;
  BackdropGradient chosen = presets[index];
  chosen.moving = gradientMoving();
  editor_.edit(ThemeStudio::withGradient(draft(), chosen));
}

void ThemeAdvancedState::toggleMotion() {
  std::optional<BackdropGradient> current = ThemeStudio::gradientOf(draft());
  if (!current) return;
  current->moving = !current->moving;
  editor_.edit(ThemeStudio::withGradient(draft(), current));
}

}  // namespace pylo
