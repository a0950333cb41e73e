#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/workers.h"

namespace pylo {

class SettingsStore;

struct DiscoveredAudio {
  QString path;
  qint64 modified = 0;  // ms since the epoch; 0 when it cannot be read

  bool operator==(const DiscoveredAudio&) const = default;
};

// What one walk found: the audio files, and the roots that were not there at all (an
// unplugged drive, an offline share), whose songs are not gone.
struct Discovery {
  QList<DiscoveredAudio> files;
  QStringList missingRoots;
};

// The 11 audio extensions, compared in lower case.
bool isAudioFileName(QStringView path);

// Walks the roots for audio files: hidden entries (a leading ".") skipped, `skip` folders not
// entered, links followed but every real folder walked once, every path reported once.
Discovery walkFolders(const QStringList& roots, const QSet<QString>& skip = {});

// The walk's roots from the "musicFolders" setting: clean absolute paths, each once; entries
// that are not absolute paths are left out, so that no root resolves against the working folder.
QStringList musicFolderRoots(const QStringList& folders);

// A change fingerprint of a found list, compared only within one run.
QString discoveryPrint(const QList<DiscoveredAudio>& files);

using DiscoveryResult = Expected<Discovery, WorkerError>;

// Where the local source gets its files from.
class AudioFileDiscovery {
 public:
  virtual ~AudioFileDiscovery() = default;
  virtual QCoro::Task<DiscoveryResult> discover() = 0;
  virtual QCoro::Task<bool> requestAccess() = 0;
};

// The desktop discovery: walks the folders of the "musicFolders" setting off the UI thread.
class PickedFoldersDiscovery : public AudioFileDiscovery {
 public:
  explicit PickedFoldersDiscovery(const SettingsStore& settings) : settings_(settings) {}

  QCoro::Task<DiscoveryResult> discover() override;
  QCoro::Task<bool> requestAccess() override;

 private:
  const SettingsStore& settings_;
};

// A folder picked through the system's folder access; one JSON text per folder in
// "pickedMusicFolders".
struct PickedFolder {
  QString uri;
  QString path;
  QString name;
  bool volume = false;

  // None unless "uri" and "path" are non-empty texts and the path is absolute; the path is
  // kept clean (see cleanFolderPath).
  static std::optional<PickedFolder> fromJson(const QString& text);
  QString toJson() const;
  std::optional<QString> label() const;
  // Whether the path is this folder or lies below it, compared once its "." and ".." parts are
  // resolved: "/a/b/../c" is not below "/a/b".
  bool covers(const QString& other) const;
};

}  // namespace pylo
