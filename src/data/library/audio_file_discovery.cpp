#include "data/library/audio_file_discovery.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

#include <boost/json.hpp>

#include "core/json/json_writer.h"
#include "core/stores/settings_store.h"
#include "core/stores/stored_json.h"
#include "core/text/stable_hash.h"
#include "data/library/music_folder_paths.h"

namespace pylo {

using namespace Qt::StringLiterals;

bool isAudioFileName(QStringView path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  if (dot < 0) return false;
  const QStringView ext = path.mid(dot + 1);
  if (ext.size() < 3 || ext.size() > 4) return false;
  static const QStringList kinds{u"mp3"_s, u"m4a"_s, u"mp4"_s, u"aac"_s,  u"flac"_s, u"wav"_s,
                                 u"ogg"_s, u"opus"_s, u"ape"_s, u"aiff"_s, u"aif"_s};
  for (const QString& kind : kinds) {
    if (ext.compare(kind, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

namespace {

// A folder is identified by its device and inode, so that links into folders already walked
// (or up the tree) do not loop.
struct FolderId {
  dev_t device;
  ino_t inode;
  bool operator==(const FolderId&) const = default;
};

size_t qHash(const FolderId& id, size_t seed = 0) { return ::qHash(quint64(id.inode) ^ (quint64(id.device) << 40), seed); }

std::optional<FolderId> folderIdOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  return FolderId{info.st_dev, info.st_ino};
}

bool reachable(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

}  // namespace

namespace {

// The modification time in ms since the epoch, none when the file cannot be read. Read without
// QDateTime: a local time for every file reads the time zone again each time.
std::optional<qint64> modifiedMs(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

// The times of the files, in their order, read a slice at a time on every core.
QList<std::optional<qint64>> modifiedTimes(const QStringList& paths) {
  constexpr qsizetype slice = 1024;
  QList<qsizetype> starts;
  for (qsizetype from = 0; from < paths.size(); from += slice) starts.append(from);
  const QList<QList<std::optional<qint64>>> parts = QtConcurrent::blockingMapped(starts, [&paths](qsizetype from) {
    QList<std::optional<qint64>> times;
    const qsizetype to = std::min(paths.size(), from + slice);
    times.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) times.append(modifiedMs(paths[i]));
    return times;
  });
  QList<std::optional<qint64>> out;
  out.reserve(paths.size());
  for (const QList<std::optional<qint64>>& part : parts) out.append(part);
  return out;
}

}  // namespace

namespace {

// Reads one folder straight from its directory: a file's kind comes from the entry itself, so
// only links (and file systems that do not say) cost a stat.
void readFolder(const QString& folder, const QSet<QString>& skip, QStringList& folders, QStringList& files) {
  const QByteArray encoded = QFile::encodeName(folder);
  DIR* dir = ::opendir(encoded.constData());
  if (!dir) return;
  const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
  while (const dirent* entry = ::readdir(dir)) {
    // ".", ".." and hidden entries.
    if (entry->d_name[0] == '.') continue;
    unsigned char type = entry->d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
      struct stat info {};
      const QByteArray target = encoded + '/' + entry->d_name;
      if (::stat(target.constData(), &info) != 0) continue;
      type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    if (type != DT_DIR && type != DT_REG) continue;
    const QString path = prefix + QFile::decodeName(entry->d_name);
    if (type == DT_DIR) {
      if (!skip.contains(path)) folders.append(path);
    } else if (isAudioFileName(path)) {
      files.append(path);
    }
  }
  ::closedir(dir);
}

}  // namespace

Discovery walkFolders(const QStringList& roots, const QSet<QString>& skip) {
  Discovery out;
  // Each folder is walked once (by its device and inode), so no path can come up twice.
  QSet<FolderId> walked;
  QStringList stack;
  QStringList found;
  for (const QString& root : roots) {
    if (!QFileInfo(root).isDir()) {
      out.missingRoots.append(root);
      continue;
    }
    stack.append(root);
  }
  while (!stack.isEmpty()) {
    const QString folder = stack.takeLast();
    const std::optional<FolderId> id = folderIdOf(folder);
    if (!id || walked.contains(*id)) continue;
    walked.insert(*id);
    readFolder(folder, skip, stack, found);
  }
  const QList<std::optional<qint64>> times = modifiedTimes(found);
  out.files.reserve(found.size());
  for (qsizetype i = 0; i < found.size(); ++i) {
    // A name in another encoding than UTF-8 decodes lossily and cannot be opened again.
    if (!times[i] && !reachable(found[i])) continue;
    out.files.append({found[i], times[i].value_or(0)});
  }
  return out;
}

QString discoveryPrint(const QList<DiscoveredAudio>& files) {
  constexpr quint64 limit = quint64(1) << 53;
  quint64 hashes = 0;
  quint64 times = 0;
  for (const DiscoveredAudio& file : files) {
    hashes = (hashes + fnv1a32(file.path)) % limit;
    times = (times + quint64(file.modified)) % limit;
  }
  return u"%1:%2:%3"_s.arg(files.size()).arg(hashes).arg(times);
}

QStringList musicFolderRoots(const QStringList& folders) {
  QStringList roots;
  for (const QString& folder : folders) {
    const std::optional<QString> root = cleanFolderPath(folder);
    if (!root) {
      qWarning().noquote() << u"Pylo: music folder skipped (not an absolute path)"_s;
      continue;
    }
    if (!roots.contains(*root)) roots.append(*root);
  }
  return roots;
}

QCoro::Task<DiscoveryResult> PickedFoldersDiscovery::discover() {
  const QStringList roots = musicFolderRoots(settings_.musicFolders());
  if (roots.isEmpty()) co_return DiscoveryResult(Discovery{});
  auto walk = [roots] { return walkFolders(roots); };
  DiscoveryResult found = co_await runOffUi(std::move(walk), u"music folders"_s);
  co_return found;
}

QCoro::Task<bool> PickedFoldersDiscovery::requestAccess() { co_return true; }

std::optional<PickedFolder> PickedFolder::fromJson(const QString& text) {
  const auto parsed = parseStoredJson(text);
  const auto* value = std::get_if<boost::json::value>(&parsed);
  if (!value || !value->is_object()) return std::nullopt;
  const boost::json::object& object = value->get_object();
  const std::optional<QString> uri = jsonTextMember(object, "uri");
  const std::optional<QString> path = jsonTextMember(object, "path");
  if (!uri || uri->isEmpty() || !path || path->isEmpty()) return std::nullopt;
  const std::optional<QString> clean = cleanFolderPath(*path);
  if (!clean) return std::nullopt;
  PickedFolder folder{*uri, *clean, jsonTextMember(object, "name").value_or(*clean), false};
  const boost::json::value* volume = object.if_contains("volume");
  folder.volume = volume && volume->is_bool() && volume->get_bool();
  return folder;
}

QString PickedFolder::toJson() const {
  boost::json::object object;
  object["uri"] = jsonString(uri);
  object["path"] = jsonString(path);
  object["name"] = jsonString(name);
  if (volume) object["volume"] = true;
  return QString::fromStdString(writeJson(object));
}

std::optional<QString> PickedFolder::label() const {
  if (volume) return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
  const QString last = path.mid(path.lastIndexOf(u'/') + 1);
  return last.isEmpty() ? name : last;
}

bool PickedFolder::covers(const QString& other) const {
  const std::optional<QString> clean = cleanFolderPath(other);
  if (!clean) return false;
  if (*clean == path) return true;
  const QString prefix = path.endsWith(u'/') ? path : path + u'/';
  return clean->startsWith(prefix);
}

}  // namespace pylo
