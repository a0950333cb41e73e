#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "core/theme/backdrop_gradient.h"
#include "core/theme/pylo_theme.h"

namespace pylo {

// The theme editor's sections, in editor order.
// "signals" is a Qt keyword, so that section is signalColours.
enum class ThemeSection {
  surfaces, words, accent, borders, washes, signalColours, perSurface, type, shape, glass, player, background
};

// The edits the theme editor applies to its draft; every one returns a new theme.
namespace ThemeStudio {

const QList<ThemeSection>& sections();
// The palette tokens (or overrides) a section owns; empty for the other sections.
QStringList tokensOf(ThemeSection section);

PyloTheme fresh(const QString& id, const QString& base = QStringLiteral("slate"));
const PyloTheme& baseOf(const PyloTheme& theme);
PyloTheme resetAll(const PyloTheme& theme);
PyloTheme resetSection(const PyloTheme& theme, ThemeSection section);
bool sectionIsBase(const PyloTheme& theme, ThemeSection section);
PyloTheme withBase(const PyloTheme& theme, const QString& id);

PyloTheme withName(const PyloTheme& theme, const QString& name);

std::optional<Argb> tokenOf(const PyloTheme& theme, Brightness brightness, const QString& name);
PyloTheme withToken(const PyloTheme& theme, Brightness brightness, const QString& name, std::optional<Argb> colour);
PyloTheme withLightPage(const PyloTheme& theme, Argb colour);
PyloTheme withDarkPage(const PyloTheme& theme, Argb colour);
PyloTheme withAccent(const PyloTheme& theme, std::optional<Argb> colour);
bool inkFits(Argb colour, bool light);
PyloTheme withInks(const PyloTheme& theme, std::optional<Argb> onLightFill, std::optional<Argb> onDarkFill);

PyloTheme withRoundness(const PyloTheme& theme, double factor);
double roundnessOf(const PyloTheme& theme);
PyloTheme withGlass(const PyloTheme& theme, double blur);
PyloTheme withFrost(const PyloTheme& theme, Brightness brightness, double value);
PyloTheme withGlow(const PyloTheme& theme, double alpha);
PyloTheme withGradient(const PyloTheme& theme, const std::optional<BackdropGradient>& gradient);
std::optional<BackdropGradient> gradientOf(const PyloTheme& theme);

// A role not given keeps its face and font reference; setting a face clears the role's reference.
PyloTheme withFaces(const PyloTheme& theme, const std::optional<QString>& heading,
                    const std::optional<QString>& body = std::nullopt);
// None keeps the role's reference: this cannot clear one.
PyloTheme withFontRef(const PyloTheme& theme, const std::optional<PyloFontRef>& heading,
                      const std::optional<PyloFontRef>& body = std::nullopt);
QList<PyloFontRef> fontRefsOf(const PyloTheme& theme);

QList<PyloThemeIssue> issuesOf(const PyloTheme& theme);
// Repairs the text; when issues remain, moves the grounds too and repairs again.
PyloTheme fix(const PyloTheme& theme);

}  // namespace ThemeStudio
}  // namespace pylo
