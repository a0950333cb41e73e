#include "core/startup/linux_data_import.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString trimmedSlash(QString path) {
  if (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}

bool rewrites(const QString& path) {
  const QString lower = path.toLower();
  return lower.endsWith(u".json"_s) || lower.endsWith(u".txt"_s) || lower.endsWith(u".m3u"_s) ||
         lower.endsWith(u".m3u8"_s);
}

// Written to a ".new" sibling and renamed over the target, so a stopped copy leaves no half file.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* failure) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (failure) *failure = path + u": "_s + file.errorString();
    return false;
  }
  return true;
}

bool copyOne(const QString& from, const QString& to, const QString& sourceRoot, const QString& targetRoot,
             QString* failure) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) {
    if (failure) *failure = from + u": "_s + in.errorString();
    return false;
  }
  QByteArray bytes = in.readAll();
  if (rewrites(from) && bytes.size() <= LinuxDataImport::rewriteLimit) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (!decoder.hasError()) bytes = rewritePaths(text, sourceRoot, targetRoot).toUtf8();
  }
  return writeAtomically(to, bytes, failure);
}

}  // namespace

std::optional<LinuxDataImport> LinuxDataImport::find(const QHash<QString, QString>& environment, InstallKind kind,
                                                     const QString& targetPath) {
  const QString home = environment.value(u"HOME"_s);
  if (home.isEmpty()) return std::nullopt;
  const QString id = QString::fromLatin1(applicationId);
  LinuxDataImport import;
  import.target = targetPath;
  switch (kind) {
    case InstallKind::flatpak: {
      const QString hostData = environment.value(u"HOST_XDG_DATA_HOME"_s);
      import.source = (hostData.isEmpty() ? home + u"/.local/share"_s : hostData) + u'/' + id;
      import.sourceKind = LinuxDataSource::package;
      break;
    }
    case InstallKind::appImage: case InstallKind::deb: case InstallKind::tarball:
      import.source = home + u"/.var/app/"_s + id + u"/data/"_s + id;
      import.sourceKind = LinuxDataSource::flatpak;
      break;
    default:
      return std::nullopt;
  }
  if (trimmedSlash(import.source) == trimmedSlash(import.target)) return std::nullopt;
  return import;
}

bool LinuxDataImport::due() const {
  const QDir here(target);
  if (here.exists(QString::fromLatin1(preferencesFile)) || here.exists(QString::fromLatin1(marker))) return false;
  return QDir(source).exists(QString::fromLatin1(preferencesFile));
}

std::optional<int> LinuxDataImport::copy(const std::function<bool()>& stop, QString* failure) const {
  if (!QDir().mkpath(target)) {
    if (failure) *failure = target + u": cannot be made"_s;
    return std::nullopt;
  }
  const QString root = trimmedSlash(source);
  const QString targetRoot = trimmedSlash(target);
  QString preferences;
  int copied = 0;
  QDirIterator walk(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (walk.hasNext()) {
    const QString path = walk.next();
    const QString rel = path.mid(root.size() + 1);
    if (rel == QLatin1String(marker)) continue;
    if (rel == QLatin1String(preferencesFile)) {
      preferences = path;
      continue;
    }
    if (stop && stop()) return copied;
    if (!copyOne(path, targetRoot + u'/' + rel, root, targetRoot, failure)) return std::nullopt;
    ++copied;
  }
  if (stop && stop()) return copied;
  if (!preferences.isEmpty()) {
    if (!copyOne(preferences, targetRoot + u'/' + QLatin1String(preferencesFile), root, targetRoot, failure))
      return std::nullopt;
    ++copied;
  }
  if (stop && stop()) return copied;
  // Only a finished copy is recorded; an interrupted one is offered again.
  if (!writeAtomically(targetRoot + u'/' + QLatin1String(marker), (u"imported from "_s + source + u'\n').toUtf8(),
                       failure))
    return std::nullopt;
  return copied;
}

bool LinuxDataImport::decline() const {
  return QDir().mkpath(target) &&
         writeAtomically(trimmedSlash(target) + u'/' + QLatin1String(marker), "declined\n", nullptr);
}

QString rewritePaths(const QString& text, const QString& from, const QString& to) {
  if (from.isEmpty() || from == to) return text;
  QString out;
  qsizetype at = 0;
  while (true) {
    const qsizetype found = text.indexOf(from, at);
    if (found < 0) break;
    const qsizetype after = found + from.size();
    const bool whole = after == text.size() || text[after] == u'/' || text[after] == u'"' || text[after] == u'\'' ||
                       text[after] == u'\\' || text[after].isSpace();
    out += QStringView(text).mid(at, found - at);
    out += whole ? to : from;
    at = after;
  }
  out += QStringView(text).mid(at);
  return out;
}

}  // namespace pylo
