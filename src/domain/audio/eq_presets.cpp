#include "domain/audio/eq_presets.h"

namespace pylo {

const QList<EqPreset>& eqPresets() {
  static const QList<EqPreset> table = {
      {QStringLiteral("Flat"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {QStringLiteral("Acoustic"), {5, 5, 4, 1, 2, 2, 4, 4, 4, 2}},
      {QStringLiteral("Bass Booster"), {6, 5, 4, 3, 1, 0, 0, 0, 0, 0}},
      {QStringLiteral("Bass Reducer"), {-6, -5, -4, -3, -1, 0, 0, 0, 0, 0}},
      {QStringLiteral("Classical"), {5, 4, 3, 3, -2, -2, 0, 2, 3, 4}},
      {QStringLiteral("Deep"), {5, 4, 2, 1, 3, 3, 2, -2, -4, -5}},
      {QStringLiteral("Electronic"), {4, 4, 1, 0, -2, 2, 1, 1, 4, 5}},
      {QStringLiteral("Hip-Hop"), {5, 4, 2, 3, -1, -1, 2, 0, 2, 3}},
      {QStringLiteral("Jazz"), {4, 3, 2, 2, -2, -2, 0, 2, 3, 4}},
      {QStringLiteral("Latin"), {5, 3, 0, 0, -2, -2, -2, 0, 3, 5}},
      {QStringLiteral("Loudness"), {6, 4, 0, 0, -2, 0, -1, -5, 5, 1}},
      {QStringLiteral("Lounge"), {-3, -2, -1, 2, 4, 3, 0, -2, 2, 1}},
      {QStringLiteral("Piano"), {3, 2, 0, 3, 3, 2, 4, 5, 3, 4}},
      {QStringLiteral("Pop"), {-2, -1, 0, 2, 4, 4, 2, 0, -1, -2}},
      {QStringLiteral("R&B"), {3, 7, 6, 2, -3, -2, 2, 3, 3, 4}},
      {QStringLiteral("Rock"), {5, 4, 3, 2, -1, -1, 1, 3, 4, 5}},
      {QStringLiteral("Small Speakers"), {6, 5, 4, 3, 2, 0, -2, -3, -4, -5}},
      {QStringLiteral("Treble Booster"), {0, 0, 0, 0, 0, 2, 3, 4, 5, 6}},
  };
  return table;
}

std::optional<EqBands> eqPresetBands(const QString& id) {
  for (const EqPreset& preset : eqPresets())
    if (preset.id == id) return preset.bands;
  return std::nullopt;
}

const QList<QString>& eqBandLabels() {
  static const QList<QString> labels = {
      QStringLiteral("31"), QStringLiteral("62"), QStringLiteral("125"), QStringLiteral("250"), QStringLiteral("500"),
      QStringLiteral("1K"), QStringLiteral("2K"), QStringLiteral("4K"),   QStringLiteral("8K"),  QStringLiteral("16K")};
  return labels;
}

QString eqPresetInForce(const QString& storedId, const EqBands& bands) {
  static const QString custom = QStringLiteral("Custom");
  static const QString flat = QStringLiteral("Flat");
  if (storedId == custom) return custom;
  if (const std::optional<EqBands> values = eqPresetBands(storedId)) return *values == bands ? storedId : custom;
  return bands == EqBands{} ? flat : custom;
}

}  // namespace pylo
