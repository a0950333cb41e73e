#include "ui/settings/loudness_preamp_row_state.h"

#include <cmath>

#include "l10n/messages.h"
#include "state/library/marks_controller.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

namespace {

int wholeDb(double db) { return int(std::lround(db)); }

}  // namespace

QString preampNumberText(int db) {
  if (db > 0) return u'+' + QString::number(db);
  if (db < 0) return QChar(0x2212) + QString::number(-db);
  return QStringLiteral("0");
}

LoudnessPreampRowState::LoudnessPreampRowState(MarksController& marks, KitTexts& texts, QObject* parent)
    : QObject(parent), marks_(marks), shown_(wholeDb(marks.preampDb())) {
  connect(&marks_, &MarksController::changed, this, &LoudnessPreampRowState::follow);
  connect(&texts, &KitTexts::catalogueChanged, this, &LoudnessPreampRowState::valueChanged);
}

QString LoudnessPreampRowState::valueText() const { return L::of().setPreampDb(preampNumberText(shown_)); }

void LoudnessPreampRowState::lower() { marks_.setPreampDb(shown_ - 1); }

void LoudnessPreampRowState::raise() { marks_.setPreampDb(shown_ + 1); }

void LoudnessPreampRowState::follow() {
  const int now = wholeDb(marks_.preampDb());
  if (now == shown_) return;
  shown_ = now;
  emit valueChanged();
}

}  // namespace pylo
