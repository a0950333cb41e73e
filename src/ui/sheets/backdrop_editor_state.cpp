#include "ui/sheets/backdrop_editor_state.h"

#include <QColor>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include <QDebug>

#include "core/theme/pylo_colors.h"
#include "l10n/lookup.h"
#include "state/settings/settings_controller.h"
#include "ui/sheets/gradient_presets.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds saveWait{400};

struct SliderField {
  const char* id;
  double PhotoEffects::*member;
  double min;
  double max;
};

constexpr SliderField sliderFields[] = {
    {"blur", &PhotoEffects::blur, 0, 1},           {"mosaic", &PhotoEffects::mosaic, 0, 1},
    {"brightness", &PhotoEffects::brightness, -1, 1}, {"saturation", &PhotoEffects::saturation, 0, 2},
    {"tint", &PhotoEffects::tint, 0, 1},           {"grain", &PhotoEffects::grain, 0, 1},
    {"vignette", &PhotoEffects::vignette, 0, 1},
};

QString sliderLabel(const L& words, const QString& id) {
  if (id == u"blur") return words.bdBlur();
  if (id == u"mosaic") return words.bdMosaic();
  if (id == u"brightness") return words.bdBrightness();
  if (id == u"saturation") return words.bdSaturation();
  if (id == u"tint") return words.bdTint();
  if (id == u"grain") return words.bdGrain();
  return words.bdVignette();
}

QVariantList coloursOf(const BackdropGradient& g) {
  QVariantList list;
  for (Argb c : g.colours) list.append(QColor::fromRgba(c));
  return list;
}

}  // namespace

BackdropEditorState::BackdropEditorState(Ports ports, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), spec_(ports_.settings.backdrop()), look_(new PageBackdrop(this)) {
  showLook();
  if (spec_.source == BackdropSource::photo) preparePhoto();
}

BackdropEditorState::~BackdropEditorState() {
  *alive_ = false;
  flush();
  previewTimer_.reset();
}

std::optional<BackdropLook> BackdropEditorState::previewLook() const {
  switch (spec_.source) {
    case BackdropSource::gradient: return BackdropLook::ofGradient(spec_.gradient);
    case BackdropSource::none: return std::nullopt;
    case BackdropSource::photo: break;
  }
  const std::optional<QString> photo = ports_.settings.backgroundImagePath();
  if (!photo) return std::nullopt;
  return BackdropLook::ofPicture(*photo, spec_.photo, spec_.asBefore ? std::nullopt : previewTone_);
}

void BackdropEditorState::showLook() {
  const ScrimGround ground{PyloColors::bg(), PyloColors::text(), PyloColors::secondary(), PyloColors::backgroundScrim(),
                           PyloColors::highContrast()};
  look_->show(previewLook(), ground, ports_.motionAllowed);
}

void BackdropEditorState::forgetPreview() {
  previewTimer_.reset();
  ++previewRun_;
  decoded_.reset();
  decodedPath_.reset();
  previewTone_.reset();
  if (!previewImage_.isNull()) {
    previewImage_ = QImage();
    emit previewChanged();
  }
}

QCoro::Task<> BackdropEditorState::preparePhoto() {
  const std::optional<QString> photo = ports_.settings.backgroundImagePath();
  if (!photo) co_return;
  if (decodedPath_ != photo) {
    const std::shared_ptr<bool> alive = alive_;
    decodedPath_ = photo;
    Expected<RgbaPicture, QString> decoded = co_await ports_.decodePreview(*photo);
    if (!*alive || decodedPath_ != photo) co_return;
    if (!decoded) {
      qDebug().noquote() << u"Pylo: no preview of the background ("_s + decoded.error() + u')';
      co_return;
    }
    decoded_ = std::move(*decoded);
  }
  co_await bakePreview();
}

QCoro::Task<> BackdropEditorState::bakePreview() {
  previewTimer_.reset();
  if (!decoded_) co_return;
  const int run = ++previewRun_;
  const std::shared_ptr<bool> alive = alive_;
  Expected<PreviewBake, QString> baked =
      co_await ports_.bakePreview(*decoded_, spec_.photo, ports_.settings.pickedAccentColor());
  if (!*alive || run != previewRun_) co_return;
  if (!baked) {
    qDebug().noquote() << u"Pylo: no preview of the background ("_s + baked.error() + u')';
    co_return;
  }
  const RgbaPicture& picture = baked->picture;
  previewImage_ = QImage(reinterpret_cast<const uchar*>(picture.rgba.constData()), picture.width, picture.height,
                         qsizetype(picture.width) * 4, QImage::Format_RGBA8888)
                      .copy();
  previewTone_ = baked->tone;
  showLook();
  emit previewChanged();
}

QList<BackdropGradient> BackdropEditorState::presetGradients() { return gradientPresets(); }

QString BackdropEditorState::sliderText(const QString& id, double value) {
  const long percent = std::lround(std::abs(value) * 100);
  if (id == u"brightness") {
    if (value == 0) return u"0%"_s;
    return (value > 0 ? u"+"_s : u"\u2212"_s) + QString::number(percent) + u'%';
  }
  if (id == u"saturation" && value == 0) return L::of().bdBlackWhite();
  return QString::number(percent) + u'%';
}

bool BackdropEditorState::hasPhoto() const { return ports_.settings.backgroundImagePath().has_value(); }

QUrl BackdropEditorState::photo() const {
  const std::optional<QString> path = ports_.settings.backgroundImagePath();
  return path ? QUrl::fromLocalFile(*path) : QUrl();
}

QVariantList BackdropEditorState::presets() const {
  const L& words = L::of();
  const QList<BackdropGradient> all = presetGradients();
  QVariantList list;
  for (int i = 0; i < all.size(); ++i)
    list.append(QVariantMap{{u"index"_s, i},
                            {u"label"_s, gradientPresetLabel(words, i)},
                            {u"colours"_s, coloursOf(all[i])},
                            {u"kind"_s, int(all[i].kind)},
                            {u"angle"_s, all[i].angle},
                            {u"selected"_s, sameGradientLook(all[i], spec_.gradient)}});
  return list;
}

QVariantList BackdropEditorState::colours() const { return coloursOf(spec_.gradient); }

QString BackdropEditorState::kindName() const {
  switch (spec_.gradient.kind) {
    case BackdropGradientKind::linear: return u"linear"_s;
    case BackdropGradientKind::radial: return u"radial"_s;
    case BackdropGradientKind::mesh: break;
  }
  return u"mesh"_s;
}

QString BackdropEditorState::motionLine() const {
  return spec_.gradient.moving && !ports_.motionAllowed ? L::of().bdMotionHeld() : L::of().bdMotionSub();
}

QVariantList BackdropEditorState::sliders() const {
  const L& words = L::of();
  QVariantList list;
  for (const SliderField& f : sliderFields) {
    const QString id = QString::fromLatin1(f.id);
    const double value = spec_.photo.*f.member;
    list.append(QVariantMap{{u"id"_s, id}, {u"label"_s, sliderLabel(words, id)}, {u"value"_s, value},
                            {u"min"_s, f.min}, {u"max"_s, f.max}, {u"valueText"_s, sliderText(id, value)}});
  }
  return list;
}

void BackdropEditorState::change(BackdropSpec next) {
  next.asBefore = false;
  if (next == spec_) return;
  const bool needsBake = !next.photo.bakesLike(spec_.photo);
  spec_ = std::move(next);
  showLook();
  emit changed();
  saveTimer_ = ports_.timers.start(saveWait, [this] { flush(); });
  if (needsBake && spec_.source == BackdropSource::photo)
    previewTimer_ = ports_.timers.start(previewWait, [this] { bakePreview(); });
}

void BackdropEditorState::flush() {
  if (!saveTimer_) return;
  saveTimer_.reset();
  ports_.settings.setBackdrop(spec_);
}

void BackdropEditorState::setGradient(BackdropGradient gradient) {
  BackdropSpec next = spec_;
  next.gradient = std::move(gradient);
  change(next);
}

void BackdropEditorState::setEffects(PhotoEffects effects) {
  BackdropSpec next = spec_;
  next.photo = effects.clamped();
  change(next);
}

void BackdropEditorState::chooseSource(const QString& name) {
  BackdropSpec next = spec_;
  next.source = backdropSourceFromName(name);
  change(next);
  if (spec_.source == BackdropSource::photo && previewImage_.isNull()) preparePhoto();
}

void BackdropEditorState::applyPreset(int index) {
  const QList<BackdropGradient> all = presetGradients();
  if (index < 0 || index >= all.size()) return;
  BackdropGradient g = all[index];
  g.moving = spec_.gradient.moving;
  setGradient(g);
}

void BackdropEditorState::chooseKind(const QString& name) {
  BackdropGradient g = spec_.gradient;
  g.kind = name == u"linear" ? BackdropGradientKind::linear
           : name == u"radial" ? BackdropGradientKind::radial
                               : BackdropGradientKind::mesh;
  setGradient(g);
}

void BackdropEditorState::setAngle(double degrees) {
  BackdropGradient g = spec_.gradient;
  g.angle = std::clamp(double(std::lround(degrees)), 0.0, 360.0);
  setGradient(g);
}

void BackdropEditorState::toggleMoving() {
  BackdropGradient g = spec_.gradient;
  g.moving = !g.moving;
  setGradient(g);
}

void BackdropEditorState::editColour(int index) {
  if (index < 0 || index >= spec_.gradient.colours.size() || !ports_.pickColour) return;
  const L& words = L::of();
  ColourPickerAsk ask{words.bdColourN(index + 1), words.bdTitle(), spec_.gradient.colours[index]};
  ask.picked = [this, alive = alive_, index](Argb c) {
    if (!*alive || index >= spec_.gradient.colours.size()) return;
    BackdropGradient g = spec_.gradient;
    g.colours[index] = colour::opaque(c);
    setGradient(g);
  };
  if (picker_) picker_->deleteLater();
  picker_ = new ColourPickerState(std::move(ask), this);
  ports_.pickColour(picker_);
}

QString BackdropEditorState::colourName(int index) const { return L::of().bdColourN(index + 1); }

void BackdropEditorState::addColour() {
  if (spec_.gradient.colours.size() != 2) return;
  BackdropGradient g = spec_.gradient;
  g.colours.append(colour::opaque(colour::lerp(g.colours.first(), g.colours.last(), 0.5)));
  setGradient(g);
}

void BackdropEditorState::removeColour() {
  if (spec_.gradient.colours.size() != 3) return;
  BackdropGradient g = spec_.gradient;
  g.colours.removeLast();
  setGradient(g);
}

void BackdropEditorState::setSlider(const QString& id, double value) {
  PhotoEffects effects = spec_.photo;
  for (const SliderField& f : sliderFields)
    if (id == QLatin1String(f.id)) effects.*f.member = value;
  setEffects(effects);
}

void BackdropEditorState::resetEffects() { setEffects(PhotoEffects()); }

void BackdropEditorState::dragFocal(double dx, double dy, double width, double height) {
  if (width <= 0 || height <= 0) return;
  PhotoEffects effects = spec_.photo;
  effects.focalX = std::clamp(effects.focalX - dx / width * 2, -1.0, 1.0);
  effects.focalY = std::clamp(effects.focalY - dy / height * 2, -1.0, 1.0);
  setEffects(effects);
}

void BackdropEditorState::choosePhoto() {
  if (!ports_.choosePhotoFile) return;
  ports_.choosePhotoFile([this, alive = alive_](const QString& path) {
    if (!*alive || path.isEmpty()) return;
    flush();
    QCoro::Task<> taking = [](BackdropEditorState* self, std::shared_ptr<bool> alive, QString picked) -> QCoro::Task<> {
      SettingsController& settings = self->ports_.settings;
      const std::optional<BackdropPictureProblem> refused = co_await settings.setBackgroundImage(picked);
      if (!*alive) co_return;
      if (refused) {
        if (self->ports_.toast) self->ports_.toast(L::of().bdPhotoRefused());
        co_return;
      }
      self->spec_ = settings.backdrop();
      self->forgetPreview();
      self->showLook();
      emit self->changed();
      self->preparePhoto();
    }(this, alive_, path);
  });
}

void BackdropEditorState::removePhoto() {
  flush();
  QCoro::Task<> clearing = [](BackdropEditorState* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
    co_await self->ports_.settings.clearBackgroundImage();
    if (!*alive) co_return;
    self->spec_ = self->ports_.settings.backdrop();
    self->forgetPreview();
    self->showLook();
    emit self->changed();
  }(this, alive_);
}

}  // namespace pylo
