#include "ui/mixer/pad_sound_picker.h"

#include <QDBusConnection>

#include "core/system/portal_filter.h"
#include "core/system/portal_folder_chooser.h"

namespace pylo {

QStringList padSoundPatterns() {
  return {QStringLiteral("*.wav"), QStringLiteral("*.mp3"), QStringLiteral("*.ogg"), QStringLiteral("*.flac"),
          QStringLiteral("*.m4a"), QStringLiteral("*.aac")};
}

std::function<QCoro::Task<QString>()>& padSoundDialog() {
  static std::function<QCoro::Task<QString>()> dialog;
  return dialog;
}

QCoro::Task<QString> pickPadSound(QString typeLabel) {
  static int requests = 0;
  registerPortalFilterTypes();
  PortalFilter filter{typeLabel, {}};
  for (const QString& pattern : padSoundPatterns()) filter.patterns.append({0u, pattern});
  filter.patterns.append({1u, QStringLiteral("audio/*")});
  const QVariantMap options = openOneFileOptions(filter);
  const std::optional<QString> chosen =
      co_await askPortalFileChooser(QDBusConnection::sessionBus(), QStringLiteral("OpenFile"), QString(),
                                    QStringLiteral("pylo_pad_%1").arg(++requests), options, QStringLiteral("sound"));
  if (chosen) co_return *chosen;
  if (!padSoundDialog()) co_return QString();
  co_return co_await padSoundDialog()();
}

}  // namespace pylo
