#include "state/library/pins_controller.h"

#include <algorithm>

#include "core/storage/preferences.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString kPins = u"homePins"_s;

}  // namespace

PinsController::PinsController(Preferences& preferences, QObject* parent) : QObject(parent), prefs_(preferences) {
  for (const QString& text : prefs_.getStringList(kPins).value_or(QStringList())) {
    if (std::optional<Pin> pin = Pin::decode(text)) pins_.append(*pin);
  }
}

int PinsController::indexOf(PinKind kind, const QString& id) const { return int(pins_.indexOf(Pin{kind, id})); }

bool PinsController::toggle(PinKind kind, const QString& id) {
  const Pin pin{kind, id};
  const bool wasPinned = pins_.contains(pin);
  if (wasPinned) {
    pins_.removeAll(pin);
  } else {
    pins_.append(pin);
    if (pins_.size() > kMaxPins) pins_.remove(0, pins_.size() - kMaxPins);
  }
  save();
  return !wasPinned;
}

void PinsController::pinAt(int index, PinKind kind, const QString& id) {
  const Pin pin{kind, id};
  if (pins_.contains(pin)) return;
  pins_.insert(std::clamp<qsizetype>(index, 0, pins_.size()), pin);
  if (pins_.size() > kMaxPins) pins_.resize(kMaxPins);
  save();
}

QStringList PinsController::songIds() const {
  QStringList ids;
  for (const Pin& pin : pins_) {
    if (pin.kind == PinKind::song) ids.append(pin.id);
  }
  return ids;
}

void PinsController::save() {
  QStringList texts;
  texts.reserve(pins_.size());
  for (const Pin& pin : pins_) texts.append(pin.encode());
  prefs_.setStringList(kPins, texts);
  emit changed();
}

}  // namespace pylo
