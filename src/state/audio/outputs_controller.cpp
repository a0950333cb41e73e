#include "state/audio/outputs_controller.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/stores/settings_store.h"

namespace pylo {
namespace {

QString textOf(const QJsonValue& value) {
  if (value.isString()) return value.toString();
  if (value.isUndefined() || value.isNull()) return {};
  return value.toVariant().toString();
}

}  // namespace

std::optional<PickedOutput> PickedOutput::fromJson(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
  if (!document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  PickedOutput picked{textOf(object.value(QStringLiteral("key"))), textOf(object.value(QStringLiteral("name"))),
                      textOf(object.value(QStringLiteral("kind")))};
  if (picked.key.isEmpty()) return std::nullopt;
  return picked;
}

QString PickedOutput::toJson() const {
  const QJsonObject object{{QStringLiteral("key"), key}, {QStringLiteral("name"), name}, {QStringLiteral("kind"), kind}};
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

OutputsController::OutputsController(SettingsStore& settings, QObject* parent) : QObject(parent), settings_(settings) {}

void OutputsController::setSwitch(std::unique_ptr<OutputSwitch> outputSwitch) {
  switch_ = std::move(outputSwitch);
  if (switch_) switch_->outputsChanged = [this] { outputsCameOrWent(); };
}

std::optional<PickedOutput> OutputsController::picked() const {
  return PickedOutput::fromJson(settings_.audioOutputPick());
}

void OutputsController::refresh(bool fresh) {
  if (!switch_) return;
  if (fresh && (listed_ || !outputs_.isEmpty())) {
    outputs_.clear();
    listed_ = false;
    emit changed();
  }
  const std::optional<QList<AudioOutput>> outputs = switch_->list();
  if (!outputs) qWarning().noquote() << "Pylo: could not list the outputs (no answer)";
  outputs_ = outputs.value_or(QList<AudioOutput>());
  listed_ = true;
  emit changed();
}

OutputPickResult OutputsController::pick(const std::optional<AudioOutput>& output) {
  if (!switch_) return OutputPickResult::failed;
  const OutputPickResult result = switch_->select(output ? std::optional<QString>(output->key) : std::nullopt, false);
  if (result == OutputPickResult::ok) {
    restoreOwed_ = false;
    QCoro::Task<> saving = settings_.setAudioOutputPick(
        output ? std::optional<QString>(PickedOutput{output->key, output->name, output->kind}.toJson()) : std::nullopt);
    emit changed();
  } else if (result == OutputPickResult::absent) {
    refresh();
  }
  return result;
}

void OutputsController::restorePick() {
  restoreOwed_ = false;
  const std::optional<PickedOutput> saved = picked();
  if (!switch_ || !saved) return;
  switch (switch_->select(saved->key, true)) {
    case OutputPickResult::ok: return;
    // Chosen again when it comes back.
    case OutputPickResult::absent: restoreOwed_ = true; return;
    case OutputPickResult::failed:
      restoreOwed_ = true;
      qWarning().noquote() << "Pylo: the saved output could not be set";
      return;
  }
}

void OutputsController::reapply() {
  if (!switch_ || !picked()) return;
  if (!switch_->reapply()) qWarning().noquote() << "Pylo: could not set the output on a new player (no answer)";
}

void OutputsController::outputsCameOrWent() {
  refresh();
  if (restoreOwed_) restorePick();
}

}  // namespace pylo
