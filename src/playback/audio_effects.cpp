#include "playback/audio_effects.h"

#include <QStringList>
#include <algorithm>

namespace pylo {
namespace {

QString number(double value) { return QString::number(value, 'g', 6); }

QString bandTarget(std::size_t index) { return QStringLiteral("equalizer@b%1").arg(index); }

double bassDb(const AudioEffects& e) { return e.bassBoost ? bassBoostDb : 0.0; }
double width(const AudioEffects& e) { return e.surround ? surroundWidth : 1.0; }
double gain(const AudioEffects& e) { return e.volumeBoost ? volumeBoostGain : 1.0; }

// Only what can raise a peak engages the limiter; untouched music passes it unchanged.
double ceiling(const AudioEffects& e) {
  const bool raises = e.bassBoost || e.surround || e.volumeBoost ||
                      std::any_of(e.bands.begin(), e.bands.end(), [](int g) { return g > 0; });
  return raises ? limiterCeiling : 1.0;
}

}  // namespace

QString effectsGraph(const AudioEffects& effects) {
  QStringList filters;
  for (std::size_t i = 0; i < eqCentresHz.size(); ++i)
    filters << bandTarget(i) + QStringLiteral("=f=%1:t=o:w=1:g=%2").arg(eqCentresHz[i]).arg(effects.bands[i]);
  filters << QStringLiteral("bass@shelf=f=100:t=s:w=0.5:g=") + number(bassDb(effects));
  // Clipping is left to the limiter.
  filters << QStringLiteral("extrastereo@wide=c=0:m=") + number(width(effects));
  filters << QStringLiteral("volume@gain=precision=float:volume=") + number(gain(effects));
  // Without its own levelling, which would raise quiet music to the ceiling.
  filters << QStringLiteral("alimiter@limit=level=0:attack=5:release=50:limit=") + number(ceiling(effects));
  // The limiter works in doubles; the outputs get floats, as from the pitch keeper before it.
  filters << QStringLiteral("aformat=sample_fmts=flt");
  return filters.join(QLatin1Char(','));
}

QList<EffectsCommand> effectsCommands(const AudioEffects& from, const AudioEffects& to) {
  QList<EffectsCommand> commands;
  for (std::size_t i = 0; i < eqCentresHz.size(); ++i)
    if (from.bands[i] != to.bands[i]) commands.append({bandTarget(i), QStringLiteral("g"), number(to.bands[i])});
  if (from.bassBoost != to.bassBoost)
    commands.append({QStringLiteral("bass@shelf"), QStringLiteral("g"), number(bassDb(to))});
  if (from.surround != to.surround)
    commands.append({QStringLiteral("extrastereo@wide"), QStringLiteral("m"), number(width(to))});
  if (from.volumeBoost != to.volumeBoost)
    commands.append({QStringLiteral("volume@gain"), QStringLiteral("volume"), number(gain(to))});
  if (ceiling(from) != ceiling(to))
    commands.append({QStringLiteral("alimiter@limit"), QStringLiteral("limit"), number(ceiling(to))});
  return commands;
}

}  // namespace pylo
