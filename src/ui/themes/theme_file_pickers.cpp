#include "ui/themes/theme_file_pickers.h"

#include <QDBusConnection>

#include "core/system/portal_filter.h"
#include "core/system/portal_folder_chooser.h"

namespace pylo {

QStringList themePickPatterns(ThemePickKind kind) {
  if (kind == ThemePickKind::font) return {QStringLiteral("*.ttf"), QStringLiteral("*.otf")};
  return {QStringLiteral("*.pylotheme"), QStringLiteral("*.json")};
}

std::function<QCoro::Task<QString>(ThemePickKind)>& themePickDialog() {
  static std::function<QCoro::Task<QString>(ThemePickKind)> dialog;
  return dialog;
}

QCoro::Task<QString> pickForThemes(ThemePickKind kind, QString typeLabel) {
  static int requests = 0;
  registerPortalFilterTypes();
  PortalFilter filter{typeLabel, {}};
  for (const QString& pattern : themePickPatterns(kind)) filter.patterns.append({0u, pattern});
  const QVariantMap options = openOneFileOptions(filter);
  const std::optional<QString> chosen =
      co_await askPortalFileChooser(QDBusConnection::sessionBus(), QStringLiteral("OpenFile"), QString(),
                                    QStringLiteral("pylo_theme_%1").arg(++requests), options,
                                    kind == ThemePickKind::font ? QStringLiteral("font") : QStringLiteral("theme"));
  if (chosen) co_return *chosen;
  if (!themePickDialog()) co_return QString();
  co_return co_await themePickDialog()(kind);
}

}  // namespace pylo
