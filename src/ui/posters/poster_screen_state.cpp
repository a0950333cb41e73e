#include "ui/posters/poster_screen_state.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include "core/storage/private_folder.h"
#include "core/system/image_chooser.h"
#include "data/backdrop/art_tints.h"
#include "data/product/product_site.h"
#include "l10n/lookup.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/library/tags_controller.h"
#include "state/listening/stats_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/share_out.h"
#include "ui/actions/share_picture.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<const char*, 3> kThemes{"paper", "ink", "tinted"};
constexpr std::array<const char*, 5> kAccents{"auto", "amber", "teal", "rose", "lime"};
constexpr std::array<const char*, 4> kSizes{"small", "standard", "large", "xl"};

template <std::size_t N>
int indexIn(const std::array<const char*, N>& names, const QString& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == QLatin1String(names[i])) return int(i);
  return -1;
}

QString hexOf(const QColor& colour) { return u"#"_s + colour.name(QColor::HexRgb).mid(1).toUpper(); }

QImage pictureAt(const std::optional<QString>& path) {
  if (!path || !QFileInfo(*path).isFile()) return {};
  return QImage(*path);
}

}  // namespace

double posterExportRatio(PosterSizePreset size) { return posterScale(size) * 2.5; }

PosterScreenState::PosterScreenState(PosterScreenInputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {
  pictures_.art = pictureAt(inputs_.spec.artPath);
  pictures_.photo = pictureAt(inputs_.spec.backgroundPhoto);
}

QString PosterScreenState::theme() const { return QString::fromLatin1(kThemes[size_t(inputs_.spec.theme)]); }
QString PosterScreenState::accent() const { return QString::fromLatin1(kAccents[size_t(inputs_.spec.accent)]); }
QString PosterScreenState::size() const { return QString::fromLatin1(kSizes[size_t(inputs_.spec.size)]); }

bool* PosterScreenState::flag(const QString& key) {
  SongPosterSpec& s = inputs_.spec;
  const std::pair<const char*, bool*> flags[] = {
      {"art", &s.showArt},         {"title", &s.showTitle},   {"year", &s.showYear},       {"number", &s.showNumber},
      {"name", &s.showName},       {"plays", &s.showPlays},   {"artist", &s.showArtist},   {"album", &s.showAlbum},
      {"genre", &s.showGenre},     {"duration", &s.showDuration}, {"format", &s.showFormat}, {"tags", &s.showTags},
      {"ticks", &s.showTicks},     {"spine", &s.showSpine},   {"catalog", &s.showCatalog}, {"qr", &s.showQr},
      {"frame", &s.showFrame}};
  for (const auto& [name, on] : flags)
    if (key == QLatin1String(name)) return on;
  return nullptr;
}

QVariantList PosterScreenState::elements() const {
  const L& l = L::of();
  const std::pair<const char*, QString> labels[] = {
      {"art", l.poArt()},       {"title", l.commonTitle()},     {"year", l.libYear()},     {"number", l.poNumber()},
      {"name", l.poName()},     {"plays", l.poPlays()},         {"artist", l.searchArtist()}, {"album", l.libAlbum()},
      {"genre", l.poGenre()},   {"duration", l.libDuration()},  {"format", l.poFormat()},  {"tags", l.fsTagsMenu()},
      {"ticks", l.poTicks()},   {"spine", l.poSpine()},         {"catalog", l.poCatalog()}, {"qr", u"QR"_s},
      {"frame", l.poFrame()}};
  QVariantList list;
  auto* self = const_cast<PosterScreenState*>(this);
  for (const auto& [key, label] : labels)
    list.append(QVariantMap{{u"key"_s, QString::fromLatin1(key)}, {u"label"_s, label},
                            {u"on"_s, *self->flag(QString::fromLatin1(key))}});
  return list;
}

QVariantMap PosterScreenState::overrides() const {
  const SongPosterSpec& s = inputs_.spec;
  return {{u"listenerName"_s, s.listenerName}, {u"genre"_s, s.genre},           {u"numberOverride"_s, s.numberOverride},
          {u"spineOverride"_s, s.spineOverride}, {u"catalogOverride"_s, s.catalogOverride}, {u"inkHex"_s, s.inkHex},
          {u"subHex"_s, s.subHex}};
}

void PosterScreenState::redraw() {
  ++revision_;
  emit changed();
}

void PosterScreenState::setTheme(const QString& name) {
  const int at = indexIn(kThemes, name);
  if (at < 0) return;
  inputs_.spec.theme = PosterTheme(at);
  inputs_.spec.customBackground.clear();
  redraw();
}

void PosterScreenState::setAccent(const QString& name) {
  const int at = indexIn(kAccents, name);
  if (at < 0) return;
  inputs_.spec.accent = PosterAccentChoice(at);
  inputs_.spec.customAccent.clear();
  redraw();
}

void PosterScreenState::setSize(const QString& name) {
  const int at = indexIn(kSizes, name);
  if (at < 0) return;
  inputs_.spec.size = PosterSizePreset(at);
  redraw();
}

void PosterScreenState::toggleElement(const QString& key) {
  if (bool* on = flag(key)) {
    *on = !*on;
    redraw();
  }
}

void PosterScreenState::setCustomBackground(const QColor& colour) {
  if (!colour.isValid()) return;
  inputs_.spec.customBackground = hexOf(colour);
  redraw();
}

void PosterScreenState::setCustomAccent(const QColor& colour) {
  if (!colour.isValid()) return;
  inputs_.spec.customAccent = hexOf(colour);
  redraw();
}

void PosterScreenState::setPhoto(const QString& path) {
  if (path.isEmpty()) return;
  inputs_.spec.backgroundPhoto = path;
  pictures_.photo = pictureAt(inputs_.spec.backgroundPhoto);
  redraw();
}

void PosterScreenState::clearPhoto() {
  inputs_.spec.backgroundPhoto.reset();
  pictures_.photo = QImage();
  redraw();
}

void PosterScreenState::setPhotoOpacity(double opacity) {
  const double clamped = std::clamp(opacity, 0.0, 1.0);
  if (qFuzzyCompare(clamped + 1, inputs_.spec.photoOpacity + 1)) return;
  inputs_.spec.photoOpacity = clamped;
  redraw();
}

void PosterScreenState::askColour(const QString& title, const QString& detail, Argb initial,
                                  void (PosterScreenState::*keep)(const QColor&)) {
  if (picker_) picker_->deleteLater();
  QPointer<PosterScreenState> self(this);
  picker_ = new ColourPickerState({title, detail, initial, 1, {}, std::nullopt, {},
                                   [self, keep](Argb picked) {
                                     if (self) (self.data()->*keep)(QColor::fromRgba(picked));
                                   }},
                                  this);
  emit colourPickerAsked(picker_);
}

void PosterScreenState::pickBackground() {
  askColour(L::of().poBackground(), L::of().poBackgroundSub(), derived().backgroundColor,
            &PosterScreenState::setCustomBackground);
}

void PosterScreenState::pickAccent() {
  askColour(L::of().poAccent(), L::of().poAccentSub(), derived().accentColor, &PosterScreenState::setCustomAccent);
}

void PosterScreenState::choosePhoto() {
  if (inputs_.choosePhoto) choosePhotoNow();
}

QCoro::Task<> PosterScreenState::choosePhotoNow() {
  QPointer<PosterScreenState> self(this);
  const QString path = co_await inputs_.choosePhoto();
  // The screen may have closed while the chooser was open.
  if (self) self->setPhoto(path);
}

void PosterScreenState::setTint(std::optional<Argb> tint) {
  if (tint == inputs_.tint) return;
  inputs_.tint = tint;
  redraw();
}

void PosterScreenState::applyOverrides(const QVariantMap& fields) {
  SongPosterSpec& s = inputs_.spec;
  const auto take = [&fields](const char* key, QString& into) {
    if (fields.contains(QLatin1String(key))) into = fields.value(QLatin1String(key)).toString().trimmed();
  };
  take("listenerName", s.listenerName);
  take("genre", s.genre);
  take("numberOverride", s.numberOverride);
  take("spineOverride", s.spineOverride);
  take("catalogOverride", s.catalogOverride);
  take("inkHex", s.inkHex);
  take("subHex", s.subHex);
  if (fields.contains(u"listenerName"_s) && inputs_.keepListenerName) inputs_.keepListenerName(s.listenerName);
  redraw();
}

QImage PosterScreenState::exportPicture() const {
  return renderSongPoster(inputs_.spec, derived(), pictures_, inputs_.displayLanguage,
                          posterExportRatio(inputs_.spec.size));
}

void PosterScreenState::share() {
  if (exporting_ || !inputs_.share) return;
  exporting_ = true;
  emit exportingChanged();
  exportNow();
}

QCoro::Task<> PosterScreenState::exportNow() {
  QPointer<PosterScreenState> self(this);
  const SongPosterSpec spec = inputs_.spec;
  const PosterDerived derived = this->derived();
  const PosterPictures pictures = pictures_;
  const QString language = inputs_.displayLanguage;
  const auto share = inputs_.share;
  const QString title = inputs_.trackTitle;
  // Drawn off the UI thread: a large poster takes a while.
  const QImage poster = co_await QtConcurrent::run([spec, derived, pictures, language] {
    return renderSongPoster(spec, derived, pictures, language, posterExportRatio(spec.size));
  });
  co_await share(poster, title + u" \u2014 Pylo"_s);
  if (!self) co_return;
  exporting_ = false;
  emit exportingChanged();
}

SongPosterItem::SongPosterItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void SongPosterItem::setPoster(PosterScreenState* poster) {
  if (poster_ == poster) return;
  if (poster_) disconnect(poster_, nullptr, this, nullptr);
  poster_ = poster;
  if (poster_) connect(poster_, &PosterScreenState::changed, this, [this] { update(); });
  emit posterChanged();
  update();
}

void SongPosterItem::paint(QPainter* painter) {
  if (!poster_) return;
  const double scale = std::min(width() / kPosterSize.width(), height() / kPosterSize.height());
  if (scale <= 0) return;
  painter->translate((width() - kPosterSize.width() * scale) / 2, (height() - kPosterSize.height() * scale) / 2);
  painter->scale(scale, scale);
  paintSongPoster(*painter, poster_->spec(), poster_->derived(), poster_->pictures(), poster_->displayLanguage());
}

PosterScreenView::PosterScreenView(QQuickItem* parent) : ServicesItem(parent) {}
PosterScreenView::~PosterScreenView() = default;

namespace {

QCoro::Task<std::optional<QString>> sharePoster(ActionScope scope, QImage poster, QString text) {
  const Expected<QString, QString> path =
      writePicture(poster, privateTempFolder(), u"pylo_poster_%1.png"_s.arg(QDateTime::currentMSecsSinceEpoch()));
  std::optional<Failure> failure;
  if (!path) {
    failure = Failure{u"FileSystemException"_s, {}, path.error()};
  } else if (scope.shown()) {
    const Expected<ShareResult, Failure> sent = co_await shareOut(scope, {text, {ShareFile{*path, u"image/png"_s}}});
    if (!sent) failure = sent.error();
  }
  if (!failure) co_return std::nullopt;
  co_return failure->text;
}

QCoro::Task<QString> choosePicture(QPointer<QQmlEngine> engine) {
  ImageChooser* chooser = engine ? EngineObjects::find<ImageChooser>(engine.data()) : nullptr;
  if (!chooser) co_return QString();
  co_return co_await chooser->chooseImage();
}

std::optional<Argb> coverTintOf(ArtTintResolver* resolver, const std::optional<QString>& art) {
  if (!resolver || !art || art->isEmpty()) return std::nullopt;
  const std::optional<TintPair> pair = resolver->colorsFor(*art);
  if (!pair) return std::nullopt;
  return pair->tint;
}

}  // namespace

void PosterScreenView::bind(AppServices& services, QQmlEngine& engine) {
  const TrackPtr track = services.trackFor(trackId_);
  if (!track) return;
  const L& l = L::of();
  const qint64* plays = services.stats().playCounts().find(track->id);
  PosterScreenInputs inputs;
  inputs.spec = SongPosterSpec::fromTrack(*track, track->artUrl, plays ? *plays : 0,
                                          services.stores().tags ? services.stores().tags->tagsOf(track->id) : QStringList(),
                                          services.settings().posterUsername());
  inputs.spec.playsWord = l.poPlaysWord(inputs.spec.plays);
  inputs.spec.artistLabel = l.searchArtist();
  inputs.spec.albumLabel = l.libAlbum();
  inputs.spec.genreLabel = l.poGenre();
  inputs.spec.durationLabel = l.libDuration();
  inputs.spec.formatLabel = l.poFormat();
  inputs.spec.tagsLabel = l.fsTagsMenu();
  inputs.site = productSite();
  inputs.displayLanguage = services.language().locale().language.isEmpty() ? u"en"_s : services.language().locale().language;
  inputs.trackTitle = track->title;
  SettingsController* settings = &services.settings();
  inputs.keepListenerName = [settings](const QString& name) { settings->setPosterUsername(name); };
  const ActionScope scope{&services, &engine, this};
  QPointer<PosterScreenView> view(this);
  inputs.share = [scope, view](QImage poster, QString text) -> QCoro::Task<std::optional<QString>> {
    const std::optional<QString> failed = co_await sharePoster(scope, poster, text);
    if (failed && scope.shown())
      if (KitDialogs* dialogs = kitDialogsOf(scope))
        dialogs->failure(L::of().errExportPoster(), Failure{u"PosterExport"_s, {}, *failed}, std::nullopt, {}, {},
                         [view] {
                           if (view && view->poster()) view->poster()->share();
                         });
    co_return failed;
  };
  inputs.choosePhoto = [engine = QPointer<QQmlEngine>(&engine)] { return choosePicture(engine); };
  ArtTintResolver* tints = services.stores().artTints.get();
  inputs.tint = coverTintOf(tints, inputs.spec.artPath);
  state_ = std::make_unique<PosterScreenState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  if (tints)
    connect(tints, &ArtTintResolver::changed, state_.get(), [state = state_.get(), tints] {
      state->setTint(coverTintOf(tints, state->spec().artPath));
    });
  emit stateChanged();
}

}  // namespace pylo
