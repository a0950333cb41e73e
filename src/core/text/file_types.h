#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace pylo {

// One file-dialog filter: a label, the file extensions, the MIME types and the Apple uniform
// type identifiers (read only by Apple hosts).
struct FileTypeGroup {
  QString label;
  QStringList extensions;
  QStringList mimeTypes;
  QStringList appleTypes;

  // The Qt dialogs' form: "Label (*.a *.b)".
  QString nameFilter() const;
};

// The file types offered by the open and save dialogs.
struct PyloFileTypes {
  static FileTypeGroup backups(const QString& label);
  static FileTypeGroup playlists(const QString& label);
  static FileTypeGroup themes(const QString& label);
  static FileTypeGroup lyrics(const QString& label);
  static FileTypeGroup opml();
  static FileTypeGroup opmlSave();
  static FileTypeGroup fonts(const QString& label);
  static FileTypeGroup padSounds(const QString& label);

  // Whether the path ends in one of the lyrics extensions, in any case.
  static bool hasExtension(QStringView path);
};

}  // namespace pylo
