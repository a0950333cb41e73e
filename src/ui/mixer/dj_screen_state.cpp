#include "ui/mixer/dj_screen_state.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <numbers>

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "state/mixer/mixer_controller.h"
#include "ui/mixer/platter_geometry.h"

namespace pylo {
namespace {

qint64 nowNs() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.nsecsElapsed();
}

QString clock(std::chrono::microseconds at) {
  return fmtDuration(std::chrono::duration_cast<std::chrono::milliseconds>(at));
}

bool onDevice(const Track& track) {
  return track.sourceId == QStringLiteral("local") && !track.ref.isEmpty() && !track.ref.startsWith(QStringLiteral("fsa:"));
}

}  // namespace

DeckView::DeckView(MixerController& mixer, bool deckA, QObject* parent)
    : QObject(parent), mixer_(mixer), deckA_(deckA) {}

bool DeckView::hasTrack() const { return bool(mixer_.deck(deckA_).track); }
QString DeckView::title() const { return hasTrack() ? mixer_.deck(deckA_).track->title : L::of().djNoTrack(); }
QString DeckView::artist() const { return hasTrack() ? mixer_.deck(deckA_).track->displayArtist() : QString(); }
QString DeckView::artPath() const {
  return hasTrack() ? mixer_.deck(deckA_).track->artPath.value_or(QString()) : QString();
}
QString DeckView::loadLabel() const { return hasTrack() ? L::of().pdChange() : L::of().djLoad(); }
QString DeckView::loadName() const { return L::of().djLoadDeck(letter()); }
bool DeckView::playing() const { return mixer_.deck(deckA_).playing; }
bool DeckView::held() const { return dragging_ || mixer_.scratching(deckA_); }
QString DeckView::playLabel() const {
  return playing() ? L::of().a11yDeckPause(letter()) : L::of().a11yDeckPlay(letter());
}
QString DeckView::cueLabel() const { return playing() ? L::of().djBackToCue() : L::of().djSetCue(); }
double DeckView::tempo() const { return mixer_.deck(deckA_).tempo; }
QString DeckView::pitchText() const { return pylo::pitchText(tempo()); }
QString DeckView::positionText() const { return clock(mixer_.deck(deckA_).position); }
QString DeckView::lengthText() const { return clock(mixer_.deck(deckA_).length); }
double DeckView::progress() const {
  return Platter::progress(mixer_.deck(deckA_).position, mixer_.deck(deckA_).length);
}
double DeckView::gain() const { return mixer_.gainFor(deckA_); }

void DeckView::togglePlay() {
  if (hasTrack()) mixer_.togglePlay(deckA_);
}
void DeckView::cue() {
  if (hasTrack()) mixer_.cue(deckA_);
}
void DeckView::setTempo(double tempo) { mixer_.setTempo(deckA_, tempo); }

void DeckView::setAngle(double angle) {
  if (angle == angle_) return;
  angle_ = angle;
  emit angleChanged();
}

void DeckView::grab(double x, double y, double width, double height) {
  grabAngle_ = Platter::angleOf({x, y}, {width, height});
  dragging_ = true;
  lastDragNs_ = nowNs();
  mixer_.scratchStart(deckA_);
  emit changed();
}

void DeckView::drag(double x, double y, double width, double height) {
  if (!dragging_) return;
  const double b = Platter::angleOf({x, y}, {width, height});
  const double c = Platter::wrapped(b - grabAngle_);
  grabAngle_ = b;
  const qint64 now = nowNs();
  const std::chrono::microseconds elapsed((now - lastDragNs_) / 1000);
  lastDragNs_ = now;
  setAngle(angle_ + c);
  mixer_.scratchMove(deckA_, Platter::scratchDelta(c), elapsed);
}

void DeckView::letGo() {
  if (!dragging_) return;
  dragging_ = false;
  mixer_.scratchEnd(deckA_);
  emit changed();
}

void DeckView::advance(double seconds, bool reducedMotion) {
  if (reducedMotion || dragging_ || !playing() || seconds <= 0) return;
  setAngle(angle_ + seconds / Platter::secondsPerTurn * 2 * std::numbers::pi * tempo());
}

void DeckView::mixerChanged(bool reducedMotion) {
  if (reducedMotion) setAngle(Platter::stillAngle(mixer_.deck(deckA_).position));
  emit changed();
}

DjScreenState::DjScreenState(MixerController& mixer, std::function<TrackList()> songs, QObject* parent)
    : QObject(parent),
      mixer_(&mixer),
      songs_(std::move(songs)),
      deckA_(new DeckView(mixer, true, this)),
      deckB_(new DeckView(mixer, false, this)) {
  frames_.setInterval(16);
  connect(&frames_, &QTimer::timeout, this, [this] {
    const qint64 now = nowNs();
    frame(double(now - lastFrameNs_) / 1e9);
    lastFrameNs_ = now;
  });
  connect(&mixer, &MixerController::changed, this, [this] {
    deckA_->mixerChanged(reducedMotion_);
    deckB_->mixerChanged(reducedMotion_);
    follow();
    emit changed();
  });
  QCoro::Task<> opening = mixer.open();
}

DjScreenState::~DjScreenState() {
  if (!mixer_) return;
  deckA_->letGo();
  deckB_->letGo();
  mixer_->watchSpectrum(false);
  QCoro::Task<> closing = mixer_->close();
}

bool DjScreenState::ready() const { return mixer_ && mixer_->ready(); }
bool DjScreenState::unavailable() const { return mixer_ && mixer_->unavailable(); }
double DjScreenState::crossfade() const { return mixer_ ? mixer_->crossfade() : 0.0; }
double DjScreenState::gainA() const { return mixer_ ? mixer_->gainFor(true) : 0.0; }
double DjScreenState::gainB() const { return mixer_ ? mixer_->gainFor(false) : 0.0; }

void DjScreenState::setReducedMotion(bool reduced) {
  if (reduced == reducedMotion_) return;
  reducedMotion_ = reduced;
  if (reduced) {
    frames_.stop();
    spectrum_.clear();
  }
  deckA_->mixerChanged(reduced);
  deckB_->mixerChanged(reduced);
  follow();
  emit reducedMotionChanged();
}

void DjScreenState::setCrossfade(double x) {
  if (mixer_) mixer_->setCrossfade(x);
}

QString DjScreenState::pickerTitle(bool deckA) const {
  return L::of().djLoadDeck(deckA ? QStringLiteral("A") : QStringLiteral("B"));
}

QVariantList DjScreenState::pickerRows() {
  picked_.clear();
  QVariantList rows;
  for (const TrackPtr& track : songs_ ? songs_() : TrackList()) {
    if (!track || !onDevice(*track)) continue;
    picked_.push_back(track);
    rows.append(QVariantMap{{QStringLiteral("title"), track->title},
                            {QStringLiteral("artist"), track->displayArtist()},
                            {QStringLiteral("artPath"), track->artPath.value_or(QString())}});
  }
  return rows;
}

void DjScreenState::loadPicked(bool deckA, int row) {
  if (!mixer_ || row < 0 || row >= picked_.size()) return;
  QCoro::Task<> loading = mixer_->load(deckA, picked_[row]);
}

double DjScreenState::columnWidth(double windowWidth, bool desktop) { return mixerColumnWidth(windowWidth, desktop); }

void DjScreenState::catalogueReplaced() {
  deckA_->mixerChanged(reducedMotion_);
  deckB_->mixerChanged(reducedMotion_);
  emit changed();
}

bool DjScreenState::moving() const {
  return mixer_ && mixer_->ready() && !reducedMotion_ && (mixer_->heard(true) > 0 || mixer_->heard(false) > 0);
}

void DjScreenState::follow() {
  if (!mixer_) return;
  if (mixer_->ready()) mixer_->watchSpectrum(!reducedMotion_);
  if (moving() && !frames_.isActive()) {
    lastFrameNs_ = nowNs();
    frames_.start();
  }
}

void DjScreenState::frame(double seconds) {
  deckA_->advance(seconds, reducedMotion_);
  deckB_->advance(seconds, reducedMotion_);
  if (moving()) {
    spectrum_.read(mixer_->spectrum(), float(mixer_->heard(true)), float(mixer_->heard(false)));
  } else if (!spectrum_.sink()) {
    frames_.stop();
  }
}

}  // namespace pylo
