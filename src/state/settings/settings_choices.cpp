#include "state/settings/settings_choices.h"

namespace pylo {
namespace {

constexpr std::array<const char*, 6> accentNames{"mono", "pylo", "amber", "teal", "rose", "lime"};
constexpr std::array<Argb, 6> accentColours{0xFFF2EDE4, 0xFFC8323F, 0xFFE9B452, 0xFF4ECCD3, 0xFFE48CC8, 0xFFADE173};

}  // namespace

PyloAppearance appearanceFromName(const QString& name) {
  if (name == QLatin1String("dark")) return PyloAppearance::dark;
  if (name == QLatin1String("light")) return PyloAppearance::light;
  return PyloAppearance::system;
}

QString appearanceName(PyloAppearance appearance) {
  switch (appearance) {
    case PyloAppearance::dark: return QStringLiteral("dark");
    case PyloAppearance::light: return QStringLiteral("light");
    case PyloAppearance::system: break;
  }
  return QStringLiteral("system");
}

PyloAccent accentFromName(const QString& name) {
  for (std::size_t i = 0; i < accentNames.size(); ++i)
    if (name == QLatin1String(accentNames[i])) return allAccents[i];
  return PyloAccent::pylo;
}

QString accentName(PyloAccent accent) { return QString::fromLatin1(accentNames[std::size_t(accent)]); }

Argb accentColour(PyloAccent accent) { return accentColours[std::size_t(accent)]; }

NowSidePane nowPaneFromName(const QString& name) {
  if (name == QLatin1String("queue")) return NowSidePane::queue;
  if (name == QLatin1String("lyrics")) return NowSidePane::lyrics;
  return NowSidePane::none;
}

QString nowPaneName(NowSidePane pane) {
  switch (pane) {
    case NowSidePane::queue: return QStringLiteral("queue");
    case NowSidePane::lyrics: return QStringLiteral("lyrics");
    case NowSidePane::none: break;
  }
  return {};
}

}  // namespace pylo
