#include "ui/waveform/waveform_source.h"

#include <QPointer>

#include "data/audio/waveforms.h"
#include "state/wiring/app_services.h"

namespace pylo {

WaveformSource::WaveformSource(QQuickItem* parent) : ServicesItem(parent) {}

void WaveformSource::setTrackId(const QString& id) {
  if (id == trackId_) return;
  trackId_ = id;
  emit trackIdChanged();
  fetch();
}

void WaveformSource::bind(AppServices& services, QQmlEngine&) {
  services_ = &services;
  fetch();
}

void WaveformSource::fetch() {
  const quint64 asking = ++asked_;
  const TrackPtr track = services_ && !trackId_.isEmpty() ? services_->trackFor(trackId_) : nullptr;
  Waveforms& store = Waveforms::instance();
  const std::optional<QByteArray> known = store.peek(track);
  show(known.value_or(QByteArray()));
  if (known || !Waveforms::readable(track)) return;
  const QPointer<WaveformSource> alive(this);
  [](QPointer<WaveformSource> self, TrackPtr track, quint64 asking) -> QCoro::Task<> {
    const std::optional<QByteArray> shape = co_await Waveforms::instance().load(track);
    if (self && self->asked_ == asking && shape) self->show(*shape);
  }(alive, track, asking);
}

void WaveformSource::show(const QByteArray& shape) {
  if (shape == shape_ && shape.isSharedWith(shape_)) return;
  shape_ = shape;
  emit shapeChanged();
}

}  // namespace pylo
