#include "data/library/music_folder_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace pylo {

std::optional<QString> systemMusicFolder() {
  const std::optional<QString> music = cleanFolderPath(QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
  if (!music || sameFolder(*music, QDir::cleanPath(QDir::homePath()))) return std::nullopt;
  return music;
}

std::optional<QString> cleanFolderPath(const QString& text) {
  QString path = text;
  if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
    const QUrl url(text);
    if (!url.isValid() || !url.isLocalFile() || url.hasQuery() || url.hasFragment() || !url.host().isEmpty())
      return std::nullopt;
    path = url.toLocalFile();
  }
  if (!path.startsWith(u'/')) return std::nullopt;
  // Resolved part by part: ".." above the root stays at the root, as the file system has it.
  QStringList parts;
  for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
    if (part == u"..") {
      if (!parts.isEmpty()) parts.removeLast();
    } else if (part != u".") {
      parts.append(part);
    }
  }
  return u'/' + parts.join(u'/');
}

bool sameFolder(const QString& a, const QString& b) {
  if (a == b) return true;
  const QString realA = QFileInfo(a).canonicalFilePath();
  return !realA.isEmpty() && realA == QFileInfo(b).canonicalFilePath();
}

}  // namespace pylo
