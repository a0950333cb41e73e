#include "ui/outputs/output_picker_state.h"

#include <QVariantMap>

#include "l10n/messages.h"
#include "state/audio/outputs_controller.h"

namespace pylo {
namespace {

QVariantMap row(const QString& choice, const QString& label, const QString& subtitle, const QString& icon,
                bool selected, bool enabled) {
  return {{QStringLiteral("choice"), choice},     {QStringLiteral("label"), label},
          {QStringLiteral("subtitle"), subtitle}, {QStringLiteral("icon"), icon},
          {QStringLiteral("selected"), selected}, {QStringLiteral("enabled"), enabled}};
}

}  // namespace

QString outputName(const QString& kind, const QString& name) {
  if (!name.isEmpty()) return name;
  if (kind == QStringLiteral("bluetooth")) return L::of().outBluetoothName();
  if (kind == QStringLiteral("wired")) return L::of().outWiredName();
  return L::of().outOutputName();
}

QString playOnLabel(const std::optional<PickedOutput>& picked) {
  return picked ? outputName(picked->kind, picked->name) : L::of().outAutomatic();
}

QString outputIcon(const QString& kind) {
  if (kind == QStringLiteral("bluetooth")) return QStringLiteral("glyphs/bluetooth.svg");
  if (kind == QStringLiteral("wired")) return QStringLiteral("glyphs/ml_headphones.svg");
  return QStringLiteral("glyphs/speaker.svg");
}

OutputPickerState::OutputPickerState(OutputsController& outputs, QObject* parent) : QObject(parent), outputs_(outputs) {
  connect(&outputs_, &OutputsController::changed, this, &OutputPickerState::changed);
}

QVariantList OutputPickerState::rows() const {
  const std::optional<PickedOutput> picked = outputs_.picked();
  const QList<AudioOutput>& listed = outputs_.outputs();
  QVariantList rows;
  rows.append(row(QStringLiteral("auto"), L::of().outAutomatic(), {}, QStringLiteral("glyphs/output_auto.svg"),
                  !picked, true));
  const bool pickedListed =
      picked && std::any_of(listed.begin(), listed.end(), [&](const AudioOutput& o) { return o.key == picked->key; });
  if (picked && !pickedListed)
    rows.append(row(QStringLiteral("saved"), outputName(picked->kind, picked->name),
                    outputs_.listed() ? L::of().outNotConnected() : QString(), outputIcon(picked->kind), true, false));
  for (qsizetype i = 0; i < listed.size(); ++i) {
    const AudioOutput& output = listed[i];
    rows.append(row(QString::number(i), outputName(output.kind, output.name), {}, outputIcon(output.kind),
                    picked && picked->key == output.key, true));
  }
  return rows;
}

bool OutputPickerState::listing() const { return !outputs_.listed(); }

QString OutputPickerState::playOn() const { return playOnLabel(outputs_.picked()); }

void OutputPickerState::refresh() { outputs_.refresh(true); }

QString OutputPickerState::choose(const QString& choice) {
  std::optional<AudioOutput> output;
  if (choice != QStringLiteral("auto")) {
    bool ok = false;
    const int index = choice.toInt(&ok);
    if (!ok || index < 0 || index >= outputs_.outputs().size()) return {};
    output = outputs_.outputs()[index];
  }
  switch (outputs_.pick(output)) {
    case OutputPickResult::ok: return {};
    case OutputPickResult::absent: return L::of().outGone();
    case OutputPickResult::failed: return output ? L::of().outPickFailed() : L::of().outAutomaticFailed();
  }
  return {};
}

}  // namespace pylo
